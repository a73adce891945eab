/*
 * Turns the debug tuning records into JSON text and back. The macros generate the per-record
 * conversions, and both functions work through the conversion of the outer record, which nests the
 * other three. Field names double as JSON keys, so renaming one makes text saved earlier lose that
 * value.
 */
#include "src/debugger/debug_preferences.h"

#include <nlohmann/json.hpp>

namespace vantaro {

// With the default variant, a missing key reads as the member's initial value, so `{}` gives all
// zeros and false.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TrafficCarDebugValues, crashForce)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LotCarDebugValues, lotCarAcceleration,
                                                lotCarMaxForwardSpeed, lotCarBackwardSpeed,
                                                lotCarFollowingDistance)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(
    RoadJoinDetectorSettings, lotCarJoiningTrafficLimit, perfectFitAllowedErrorPercentage,
    carRotationOnJoinRoadZAxis, carRotationOnJoinRoadYAxis, joinIndicatorSpawnAmount,
    joinIndicatorSpawnInterval, joinIndicatorAnimationTime, joinIndicatorAnimationSize,
    joinIndicatorScaleTime, increaseValueOnCombo, joinIndicatorEnabled,
    changeLotCarBodyToTrafficCarBodyColorOnJoin, comboEnabled)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DebugPreferences, trafficCarDebugValues,
                                                lotCarDebugValues, roadJoinDetectorSettings)

std::string DebugPreferencesToJson(const DebugPreferences& preferences) {
  return nlohmann::json(preferences).dump();
}

std::optional<DebugPreferences> DebugPreferencesFromJson(const std::string& text,
                                                         std::string& problem) {
  try {
    const nlohmann::json json = nlohmann::json::parse(text);
    // Text such as `[1]` parses without throwing, so it has to be turned away here.
    if (!json.is_object()) {
      problem = "not a JSON object";
      return std::nullopt;
    }
    // A key present with the wrong type, such as a string for crashForce, throws here and rejects
    // the whole record.
    return json.get<DebugPreferences>();
  } catch (const nlohmann::json::exception& error) {
    problem = error.what();
    return std::nullopt;
  }
}

}  // namespace vantaro
