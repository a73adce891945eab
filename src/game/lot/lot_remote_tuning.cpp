#include "src/game/lot/lot_remote_tuning.h"

#include <cmath>

#include <fmt/format.h>

#include "src/logger/kel_logger.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"
#include "src/packages/remoteconfig/remote_keys.h"
#include "src/packages/remoteconfig/remote_value_text.h"

namespace vantaro::LotRemoteTuning {
namespace {

const RemoteDataAccessController* Remote() { return RemoteDataAccessController::Instance(); }

std::string BuiltIn(std::string_view key) {
  const RemoteConfigDefaults& defaults = RemoteDataAccessController::DefaultRemoteValuesDictionary();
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
  return static_cast<ComboType>(static_cast<std::uint8_t>(value));
}

float GetComboCooldownTime() {
  const float builtIn = RemoteValueText::ParseFloat(BuiltIn(RemoteKeys::kComboCooldownTime)).value_or(1000);
  const auto* remote = Remote();
  if (!remote) return builtIn;
  const float value = remote->GetComboCooldownTime();
  if (value > 0 && std::isfinite(value)) return value;
  KelLogger::Log(fmt::format("Remote {} {} is not above 0; the default {} is used", RemoteKeys::kComboCooldownTime,
                             value, builtIn),
                 KelLogger::LogType::Warning);
  return builtIn;
}

std::uint8_t GetLeaderboardType() {
  if (const auto* remote = Remote()) return remote->GetLeaderboardType();
  const int value = RemoteValueText::ParseInt(BuiltIn(RemoteKeys::kLeaderboardType)).value_or(0);
  return static_cast<std::uint8_t>(value);
}

}  // namespace vantaro::LotRemoteTuning
