/*
 * Answers from the live controller when there is one and otherwise from the table of built-in
 * defaults, whose numbers and flags are parsed here from text, with a last fallback for text that
 * does not parse. The controller is looked up again on each call and nothing is cached, so an
 * answer can change once a controller appears or goes away.
 */
#include "src/game/lot/lot_remote_tuning.h"

#include "src/packages/remoteconfig/remote_data_access_controller.h"
#include "src/packages/remoteconfig/remote_keys.h"
#include "src/packages/remoteconfig/remote_value_text.h"

namespace vantaro::LotRemoteTuning {
namespace {

const RemoteDataAccessController* Remote() { return RemoteDataAccessController::Instance(); }

std::string BuiltIn(std::string_view key) {
  const RemoteConfigDefaults& defaults =
      RemoteDataAccessController::DefaultRemoteValuesDictionary();
  // A key that is not in the table gives empty text instead of an error, and GetInputType hands
  // that text on as it is.
  auto it = defaults.find(key);
  return it == defaults.end() ? std::string() : it->second;
}

}  // namespace

std::string GetInputType() {
  if (const auto* remote = Remote()) return remote->GetInputType();
  return BuiltIn(RemoteKeys::kInputType);
}

bool GetComboFinishesTheLevel() {
  if (const auto* remote = Remote()) return remote->GetComboFinishesTheLevel();
  return RemoteValueText::ParseBool(BuiltIn(RemoteKeys::kComboFinishesTheLevel)).value_or(false);
}

float GetLotCarSpeedMultiplierDuringCombo() {
  if (const auto* remote = Remote()) return remote->GetLotCarSpeedMultiplierDuringCombo();
  return RemoteValueText::ParseFloat(BuiltIn(RemoteKeys::kLotCarSpeedMultiplierDuringCombo))
      .value_or(1);
}

ComboType GetComboType() {
  if (const auto* remote = Remote()) return static_cast<ComboType>(remote->GetComboType());
  const int value = RemoteValueText::ParseInt(BuiltIn(RemoteKeys::kComboType)).value_or(0);
  // The cast to 8 bits wraps instead of clamping, and no check is made that the result names a
  // ComboType: 257 becomes 1 and -1 becomes 255.
  return static_cast<ComboType>(static_cast<std::uint8_t>(value));
}

// Above 0 by its key's rule (remote_value_rules.h): a time not above 0 would divide the bar by
// zero or drain it backwards, and is refused there with a warning.
float GetComboCooldownTime() {
  if (const auto* remote = Remote()) return remote->GetComboCooldownTime();
  return RemoteValueText::ParseFloat(BuiltIn(RemoteKeys::kComboCooldownTime)).value_or(1000);
}

std::uint8_t GetLeaderboardType() {
  if (const auto* remote = Remote()) return remote->GetLeaderboardType();
  const int value = RemoteValueText::ParseInt(BuiltIn(RemoteKeys::kLeaderboardType)).value_or(0);
  return static_cast<std::uint8_t>(value);
}

}  // namespace vantaro::LotRemoteTuning
