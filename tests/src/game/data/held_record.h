#pragma once
// A record made in a test, held as if it had been loaded by name.
#include <memory>
#include <utility>

#include "engine/assets/asset.h"

namespace vantaro::testing {

template <class T>
engine::Asset<T> Held(T record = {}) {
  return engine::Asset<T>("test record", std::make_shared<T>(std::move(record)));
}

}  // namespace vantaro::testing
