#pragma once
// The level values that lots, lot cars and road join detectors read, under the names the game's
// level record uses, with the level kinds and combo kinds they tell apart. A stand-in until the
// content records (LevelData, LevelType, ComboType, RoadJoinScoreConfig) are in the tree; then
// these names become aliases of those.
#include <cstdint>
#include <utility>
#include <vector>

namespace vantaro {

enum class LotLevelType : std::int32_t { Default = 0, Bonus = 1, Challenge = 2 };

enum class LotComboType : std::uint8_t {
  Off = 0,
  EnterRoad = 1,
  CollectItem = 2,
  CollectItemAndClickButton = 3,
};

struct LotLevelData {
  std::vector<int> CarCount;   // lot cars of each lot, by lot index
  float MaxMovementSpeed = 0;  // lot car forward speed
  float MaxMoveBackSpeed = 0;  // lot car backward speed
  float ComboFillAmountPerCarJoin = 0;
  bool IsBicycle = false;
  bool IsReverse = false;

  bool IsLooped() const { return _isLooped; }
  void SetIsLooped(bool value) { _isLooped = value; }
  // Distances back from the end of a lot's exit path, by lot index.
  const std::vector<float>& StopDistanceBackwards() const { return _stopDistanceBackwards; }
  void SetStopDistanceBackwards(std::vector<float> v) { _stopDistanceBackwards = std::move(v); }
  const std::vector<float>& StopDistanceBackwardsBicycle() const { return _stopDistanceBackwardsBicycle; }
  void SetStopDistanceBackwardsBicycle(std::vector<float> v) { _stopDistanceBackwardsBicycle = std::move(v); }
  const std::vector<float>& StopDistanceBackwardsReverse() const { return _stopDistanceBackwardsReverse; }
  void SetStopDistanceBackwardsReverse(std::vector<float> v) { _stopDistanceBackwardsReverse = std::move(v); }
  const std::vector<float>& StopDistanceBackwardsBicycleReverse() const {
    return _stopDistanceBackwardsBicycleReverse;
  }
  void SetStopDistanceBackwardsBicycleReverse(std::vector<float> v) {
    _stopDistanceBackwardsBicycleReverse = std::move(v);
  }
  const std::vector<float>& RoadJoinDistanceBackwards() const { return _roadJoinDistanceBackwards; }
  void SetRoadJoinDistanceBackwards(std::vector<float> v) { _roadJoinDistanceBackwards = std::move(v); }
  const std::vector<float>& RoadJoinDistanceBackwardsReverse() const {
    return _roadJoinDistanceBackwardsReverse;
  }
  void SetRoadJoinDistanceBackwardsReverse(std::vector<float> v) {
    _roadJoinDistanceBackwardsReverse = std::move(v);
  }

  // A record somebody filled in.
  bool IsInitialized() const {
    return !CarCount.empty() || MaxMovementSpeed != 0 || MaxMoveBackSpeed != 0 ||
           ComboFillAmountPerCarJoin != 0 || _isLooped;
  }

 private:
  bool _isLooped = false;
  std::vector<float> _stopDistanceBackwards;
  std::vector<float> _stopDistanceBackwardsBicycle;
  std::vector<float> _stopDistanceBackwardsReverse;
  std::vector<float> _stopDistanceBackwardsBicycleReverse;
  std::vector<float> _roadJoinDistanceBackwards;
  std::vector<float> _roadJoinDistanceBackwardsReverse;
};

// Points for merges that follow each other quickly.
struct LotJoinScoreConfig {
  // Points for the 1st, 2nd, 3rd... merge of a run; the last entry applies from then on.
  std::vector<int> ConsecutiveCarJoinScores{10, 20, 30, 50};
  // The longest gap between two merges that still continues the run.
  float MaxSecondsToAcceptJoinAsConsecutiveJoin = 2;
};

}  // namespace vantaro
