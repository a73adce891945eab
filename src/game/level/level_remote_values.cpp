/*
 * Answers a level's questions about remote tuning from the controller when there is one. Otherwise
 * it goes by the built-in default text for the same key, where a list or number that is missing or
 * does not parse ends as an empty list or 0.
 */
#include "src/game/level/level_remote_values.h"

#include "src/packages/remoteconfig/remote_data_access_controller.h"
#include "src/packages/remoteconfig/remote_keys.h"
#include "src/packages/remoteconfig/remote_value_text.h"

namespace vantaro {
namespace {

// The empty fallback is static because the function returns a reference, which must outlive the
// call.
const std::string& DefaultText(std::string_view key) {
  static const std::string kNone;
  const auto& defaults = RemoteDataAccessController::DefaultRemoteValuesDictionary();
  auto it = defaults.find(key);
  return it == defaults.end() ? kNone : it->second;
}

}  // namespace

std::string LevelRemoteValues::InputType() {
  if (const auto* remote = RemoteDataAccessController::Instance()) return remote->GetInputType();
  return DefaultText(RemoteKeys::kInputType);
}

std::vector<float> LevelRemoteValues::UniqueLevelSpeeds() {
  if (const auto* remote = RemoteDataAccessController::Instance()) {
    return remote->GetUniqueLevelSpeeds();
  }
  return RemoteValueText::ParseList<float>(DefaultText(RemoteKeys::kUniqueLevelSpeeds),
                                           &RemoteValueText::ParseFloat)
      .value_or(std::vector<float>{});
}

int LevelRemoteValues::MissionSystemType() {
  if (const auto* remote = RemoteDataAccessController::Instance()) {
    return remote->GetMissionSystemType();
  }
  return RemoteValueText::ParseInt(DefaultText(RemoteKeys::kMissionSystemType)).value_or(0);
}

// Has no built-in fallback: without a controller it returns false and leaves carCounts untouched,
// and the level keeps the counts of its own record.
bool LevelRemoteValues::TryGetCarCountOfLevel(const std::string& levelName,
                                              std::vector<int>& carCounts) {
  const auto* remote = RemoteDataAccessController::Instance();
  return remote && remote->TryGetCarCountOfLevel(levelName, carCounts);
}

}  // namespace vantaro
