#pragma once
// The tuning of one level, and the per-layout list that holds it. A level record is always
// handed out as a copy: the level that plays it may adjust its copy (a remote car count) without
// touching the catalog.
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/field_list.h"
#include "engine/core/math.h"
#include "src/game/data/enumerations.h"

namespace vantaro {

// (count, lower cumulative bound) pairs with ascending bounds; a run length is drawn from it.
// (1, 0), (2, 0.5), (4, 0.8) gives 1 half of the time, 2 three times in ten, 4 twice in ten.
using DistributionVector = std::vector<engine::Vec2>;

struct LevelData {
  // Designer fields, in the order they are written.
  LevelSpeedMode SpeedChangeMode = LevelSpeedMode::Default;
  std::string LevelName;      // the key a level name of the level order finds (exact)
  std::vector<int> CarCount;  // lot cars of each lot, by lot index
  float MinSpeed = 0;
  float MinSpeedDuration = 0;
  float MaxSpeed = 0;
  float MaxSpeedDuration = 0;
  float ComboFillAmountPerCarJoin = 0;
  bool IsBicycle = false;
  bool IsReverse = false;
  bool IsFlipCam = false;
  std::string SpawnSequenceText;  // "1-0-0-1": car, gap, gap, car, repeating
  float TrafficFlowSpeed = 0;     // path distance per second of everything on the road
  float AccelerationAmount = 0;
  float MaxMovementSpeed = 0;  // lot car forward speed
  float MaxMoveBackSpeed = 0;  // lot car backward speed
  float CoinSpawnProbability = 0;
  DistributionVector EmptySpaceDistribution;
  DistributionVector CarDistribution;

  // Copied in from the layout when the record is looked up; designers never fill them.
  const engine::Vec3& ReverseLevelCameraOverridePosition() const {
    return _reverseLevelCameraOverridePosition;
  }
  void SetReverseLevelCameraOverridePosition(const engine::Vec3& value) {
    _reverseLevelCameraOverridePosition = value;
  }
  const engine::Vec3& ReverseLevelCameraOverrideRotation() const {
    return _reverseLevelCameraOverrideRotation;
  }
  void SetReverseLevelCameraOverrideRotation(const engine::Vec3& value) {
    _reverseLevelCameraOverrideRotation = value;
  }
  bool IsLooped() const { return _isLooped; }
  void SetIsLooped(bool value) { _isLooped = value; }
  const std::vector<float>& StopDistanceBackwards() const { return _stopDistanceBackwards; }
  void SetStopDistanceBackwards(std::vector<float> value) {
    _stopDistanceBackwards = std::move(value);
  }
  const std::vector<float>& StopDistanceBackwardsBicycle() const {
    return _stopDistanceBackwardsBicycle;
  }
  void SetStopDistanceBackwardsBicycle(std::vector<float> value) {
    _stopDistanceBackwardsBicycle = std::move(value);
  }
  const std::vector<float>& StopDistanceBackwardsReverse() const {
    return _stopDistanceBackwardsReverse;
  }
  void SetStopDistanceBackwardsReverse(std::vector<float> value) {
    _stopDistanceBackwardsReverse = std::move(value);
  }
  const std::vector<float>& StopDistanceBackwardsBicycleReverse() const {
    return _stopDistanceBackwardsBicycleReverse;
  }
  void SetStopDistanceBackwardsBicycleReverse(std::vector<float> value) {
    _stopDistanceBackwardsBicycleReverse = std::move(value);
  }
  const std::vector<float>& RoadJoinDistanceBackwards() const { return _roadJoinDistanceBackwards; }
  void SetRoadJoinDistanceBackwards(std::vector<float> value) {
    _roadJoinDistanceBackwards = std::move(value);
  }
  const std::vector<float>& RoadJoinDistanceBackwardsReverse() const {
    return _roadJoinDistanceBackwardsReverse;
  }
  void SetRoadJoinDistanceBackwardsReverse(std::vector<float> value) {
    _roadJoinDistanceBackwardsReverse = std::move(value);
  }

  static void Describe(engine::FieldList<LevelData>& fields) {
    fields.Add("SpeedChangeMode", &LevelData::SpeedChangeMode)
        .Add("LevelName", &LevelData::LevelName)
        .Add("CarCount", &LevelData::CarCount)
        .Add("MinSpeed", &LevelData::MinSpeed)
        .Add("MinSpeedDuration", &LevelData::MinSpeedDuration)
        .Add("MaxSpeed", &LevelData::MaxSpeed)
        .Add("MaxSpeedDuration", &LevelData::MaxSpeedDuration)
        .Add("ComboFillAmountPerCarJoin", &LevelData::ComboFillAmountPerCarJoin)
        .Add("IsBicycle", &LevelData::IsBicycle)
        .Add("IsReverse", &LevelData::IsReverse)
        .Add("IsFlipCam", &LevelData::IsFlipCam)
        .Add("SpawnSequenceText", &LevelData::SpawnSequenceText)
        .Add("TrafficFlowSpeed", &LevelData::TrafficFlowSpeed)
        .Add("AccelerationAmount", &LevelData::AccelerationAmount)
        .Add("MaxMovementSpeed", &LevelData::MaxMovementSpeed)
        .Add("MaxMoveBackSpeed", &LevelData::MaxMoveBackSpeed)
        .Add("CoinSpawnProbability", &LevelData::CoinSpawnProbability)
        .Add("EmptySpaceDistribution", &LevelData::EmptySpaceDistribution)
        .Add("CarDistribution", &LevelData::CarDistribution);
  }

  // A record nobody filled in: every tuning value empty or zero and the road not looped. The
  // three flags, the distances and the camera override do not count.
  bool IsUnInitialized() const;
  bool IsInitialized() const { return !IsUnInitialized(); }

 private:
  engine::Vec3 _reverseLevelCameraOverridePosition{0};
  engine::Vec3 _reverseLevelCameraOverrideRotation{0};
  bool _isLooped = false;
  std::vector<float> _stopDistanceBackwards;
  std::vector<float> _stopDistanceBackwardsBicycle;
  std::vector<float> _stopDistanceBackwardsReverse;
  std::vector<float> _stopDistanceBackwardsBicycleReverse;
  std::vector<float> _roadJoinDistanceBackwards;
  std::vector<float> _roadJoinDistanceBackwardsReverse;
};

// One layout (an arrangement of lots and roads) and the levels played on it. The distance
// arrays are indexed by lot index; a lot picks the array by the level's reverse and bicycle
// flags. A stop distance is measured back from the end of a lot's exit path to where the front
// car waits; a road-join distance back from the same end to where the car counts as joining.
struct LayoutLevelDataList {
  std::vector<LevelData> Levels;
  std::vector<float> StopDistanceBackwards;
  std::vector<float> StopDistanceBackwardsBicycle;
  std::vector<float> RoadJoinDistanceBackwards;
  std::vector<float> StopDistanceBackwardsReverse;
  std::vector<float> StopDistanceBackwardsBicycleReverse;
  std::vector<float> RoadJoinDistanceBackwardsReverse;
  bool IsLooped = false;
  engine::Vec3 ReverseLevelCameraOverridePosition{0};  // ignored when zero
  engine::Vec3 ReverseLevelCameraOverrideRotation{0};  // Euler degrees; ignored when zero

  static void Describe(engine::FieldList<LayoutLevelDataList>& fields) {
    using L = LayoutLevelDataList;
    fields.Add("Levels", &L::Levels)
        .Add("StopDistanceBackwards", &L::StopDistanceBackwards)
        .Add("StopDistanceBackwardsBicycle", &L::StopDistanceBackwardsBicycle)
        .Add("RoadJoinDistanceBackwards", &L::RoadJoinDistanceBackwards)
        .Add("StopDistanceBackwardsReverse", &L::StopDistanceBackwardsReverse)
        .Add("StopDistanceBackwardsBicycleReverse", &L::StopDistanceBackwardsBicycleReverse)
        .Add("RoadJoinDistanceBackwardsReverse", &L::RoadJoinDistanceBackwardsReverse)
        .Add("IsLooped", &L::IsLooped)
        .Add("ReverseLevelCameraOverridePosition", &L::ReverseLevelCameraOverridePosition)
        .Add("ReverseLevelCameraOverrideRotation", &L::ReverseLevelCameraOverrideRotation);
  }
};

}  // namespace vantaro
