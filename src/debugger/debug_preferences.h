#pragma once
// The tuning values the debug options save and load, as the JSON records stored under
// "DebugOptionsPrefKey" (the field names are the stored ones).
#include <optional>
#include <string>

namespace vantaro {

struct TrafficCarDebugValues {
  float crashForce = 0;
};

struct LotCarDebugValues {
  float lotCarAcceleration = 0;
  float lotCarMaxForwardSpeed = 0;
  float lotCarBackwardSpeed = 0;
  float lotCarFollowingDistance = 0;
};

struct RoadJoinDetectorSettings {
  float lotCarJoiningTrafficLimit = 0;
  float perfectFitAllowedErrorPercentage = 0;
  float carRotationOnJoinRoadZAxis = 0;
  float carRotationOnJoinRoadYAxis = 0;
  int joinIndicatorSpawnAmount = 0;
  float joinIndicatorSpawnInterval = 0;
  float joinIndicatorAnimationTime = 0;
  float joinIndicatorAnimationSize = 0;
  float joinIndicatorScaleTime = 0;
  float increaseValueOnCombo = 0;
  bool joinIndicatorEnabled = false;
  bool changeLotCarBodyToTrafficCarBodyColorOnJoin = false;
  bool comboEnabled = false;
};

struct DebugPreferences {
  TrafficCarDebugValues trafficCarDebugValues;
  LotCarDebugValues lotCarDebugValues;
  RoadJoinDetectorSettings roadJoinDetectorSettings;
};

std::string DebugPreferencesToJson(const DebugPreferences& preferences);
// None, with `problem` set, when the text is not a JSON object of these records; a field left
// out keeps its default.
std::optional<DebugPreferences> DebugPreferencesFromJson(const std::string& text,
                                                         std::string& problem);

}  // namespace vantaro
