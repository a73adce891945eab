#pragma once
// A frame's key is its class name ("GameOverPanel"): the controller finds frames by it and a
// parameters record names the frame it is for by it. One rule for both sides.
#include <string>
#include <typeinfo>

namespace vantaro {

// The class name without its namespaces.
std::string FrameKeyOf(const std::type_info& frameClass);

template <class TFrame>
std::string FrameKeyOf() {
  return FrameKeyOf(typeid(TFrame));
}

}  // namespace vantaro
