#pragma once
// The speeds a lot car's rules propose in one physics step, and the one that wins: the
// smallest, taken as a stop when it is a crawl, and doubled when it backs off.
#include <array>

namespace vantaro {

class SpeedProposals {
 public:
  // One touching car, one zone or stop proposal and one per forward probe.
  static constexpr int kCapacity = 16;
  static constexpr int kMaxRayPoints = kCapacity - 1;
  static constexpr float kCrawl = 0.1f;  // below this a proposal means "stand still"

  void Clear() { _lastWriteIndex = -1; }
  // False when the buffer is full (the proposal is dropped).
  bool Propose(float speed) {
    if (_lastWriteIndex + 1 >= kCapacity) return false;
    _speeds[++_lastWriteIndex] = speed;
    return true;
  }
  int Count() const { return _lastWriteIndex + 1; }

  // Without a proposal the car keeps `currentSpeed`.
  float Resolve(float currentSpeed) const {
    if (_lastWriteIndex < 0) return currentSpeed;
    float smallest = _speeds[0];
    for (int i = 1; i <= _lastWriteIndex; ++i)
      smallest = _speeds[i] < smallest ? _speeds[i] : smallest;
    if (smallest > -kCrawl && smallest < kCrawl) return 0;
    return smallest < 0 ? smallest * 2 : smallest;
  }

 private:
  std::array<float, kCapacity> _speeds{};
  int _lastWriteIndex = -1;
};

}  // namespace vantaro
