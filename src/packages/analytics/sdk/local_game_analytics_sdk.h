#pragma once
// The usage analytics SDK played locally. The real one gathers sessions and device data by
// itself once started; the game sends it nothing. Here starting is all there is: it notes
// that it started, and with which kind of keys, never the keys themselves.
#include <string_view>

#include "engine/core/runtime.h"

namespace vantaro {

class LocalGameAnalyticsSdk final : public engine::Service {
 public:
  explicit LocalGameAnalyticsSdk(engine::Runtime&) {}

  void Initialize(std::string_view gameKey, std::string_view secretKey);
  bool IsStarted() const { return _started; }

 private:
  bool _started = false;
};

}  // namespace vantaro
