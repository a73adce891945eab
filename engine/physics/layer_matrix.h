#pragma once
// Which of the 32 layers collide with which: a symmetric matrix of bits, all on by default.
#include <array>
#include <bit>
#include <cstdint>

namespace engine {

inline constexpr int kLayerCount = 32;
inline constexpr std::uint32_t LayerBit(int layer) { return 1u << layer; }
inline constexpr bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

class LayerMatrix {
 public:
  LayerMatrix() { _rows.fill(~0u); }

  void Set(int a, int b, bool collide) {
    if (collide) {
      _rows[a] |= LayerBit(b);
      _rows[b] |= LayerBit(a);
    } else {
      _rows[a] &= ~LayerBit(b);
      _rows[b] &= ~LayerBit(a);
    }
  }
  bool Get(int a, int b) const { return (_rows[a] & LayerBit(b)) != 0; }

  // True when some layer among `aLayers` collides with some layer among `bLayers` (both sets
  // as bits): a compound body holds colliders of several layers.
  bool Meet(std::uint32_t aLayers, std::uint32_t bLayers) const {
    for (; aLayers != 0; aLayers &= aLayers - 1) {
      if (_rows[std::countr_zero(aLayers)] & bLayers) return true;
    }
    return false;
  }

 private:
  std::array<std::uint32_t, kLayerCount> _rows;
};

}  // namespace engine
