#pragma once
// The game's remote tuning: one getter per remote key, each read afresh on every call and
// parsed by the key's rule (remote_value_text.h). Before remote values are in force, every key
// reads its built-in default.
//
// Remote data never stops the game: a remote value that does not parse (an error), or parses to
// one the game cannot run with (a warning; remote_value_rules.h), is told once naming the key
// and the value, and the getter gives the key's built-in default instead.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "src/packages/remoteconfig/sdk/remote_config_service.h"
#include "src/utils/singleton_component.h"

namespace vantaro {

class RemoteDataAccessController : public SingletonComponent<RemoteDataAccessController> {
 public:
  // Every key with its built-in default, as text.
  static const RemoteConfigDefaults& DefaultRemoteValuesDictionary();

  // Follows the remote configuration's updates and starts it (once).
  void Initialize();

  // Raised after every update of the remote configuration, once the overrides are rebuilt.
  engine::Event<> RemoteValuesUpdated;

  std::vector<std::string> GetLevels() const;
  std::string GetInputType() const;
  int GetFirstInterstitialLevel() const;
  int GetFirstRateUsLevel() const;
  std::vector<int> GetInterstitialSequence() const;
  std::vector<int> GetInterstitialLoseSequence() const;
  std::vector<int> GetEnvironmentChangeLevels() const;
  std::vector<int> GetCarUnlockCoinAmounts() const;
  // The low 8 bits of the value, as a ComboType.
  std::uint8_t GetComboType() const;
  float GetComboFillAmountPerComboPieceCollect() const;
  bool GetSoundOnOff() const;
  std::vector<float> GetComboItemSpawnChancesInSingleSpace() const;
  std::vector<float> GetComboItemSpawnChancesInDoubleSpace() const;
  std::vector<float> GetComboItemSpawnChancesInTripleSpace() const;
  int GetComboItemSpawnChanceChangeInterval() const;
  float GetComboCooldownTime() const;
  bool GetComboFinishesTheLevel() const;
  std::vector<float> GetUniqueLevelSpeeds() const;
  float GetLotCarSpeedMultiplierDuringCombo() const;
  // The low 8 bits of the value, as an EmptySpaceDistributionType.
  std::uint8_t GetEmptySpaceDistributionType() const;
  std::string GetInitialCarName() const;
  // The low 8 bits of the value, as a LeaderboardType.
  std::uint8_t GetLeaderboardType() const;
  int GetLeftCarProgressVersion() const;
  int GetMissionSystemType() const;

  // The lot car counts the remote overrides give the level, one per lot.
  bool TryGetCarCountOfLevel(const std::string& levelName, std::vector<int>& carCounts) const;

  // The same rules for any key. A key without a built-in default reads as empty or zero.
  std::string GetStringValue(std::string_view key) const;
  bool GetBoolValue(std::string_view key) const;
  int GetIntValue(std::string_view key) const;
  float GetFloatValue(std::string_view key) const;
  std::vector<std::string> GetStringArrayValue(std::string_view key) const;
  std::vector<int> GetIntArrayValue(std::string_view key) const;
  std::vector<float> GetFloatArrayValue(std::string_view key) const;

 protected:
  void OnDestroy() override;

 private:
  void OnValuesUpdated();
  void RebuildCarCountOverrides();
  void TellBadValues() const;
  // The key's text: the built-in default until remote values are in force.
  std::optional<std::string> ReadText(std::string_view key) const;
  template <class T, class Parse>
  T Read(std::string_view key, Parse parse) const;
  // True the first time a key's bad text is met, so each is told once.
  bool FirstTimeToldOf(std::string_view key, std::string_view text) const;

  bool _subscribed = false;
  // Never cleared: a later update replaces the levels it names and keeps the others.
  std::map<std::string, std::vector<int>, std::less<>> _overrideCarCountDict;
  mutable std::set<std::pair<std::string, std::string>> _toldOf;  // (key, bad text)
};

}  // namespace vantaro
