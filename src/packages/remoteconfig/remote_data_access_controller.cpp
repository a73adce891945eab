/*
 * Serves tuning values by key: takes the key's text from the remote configuration or the built-in
 * table, parses it to the type asked for and holds it to the key's rule. Initialize subscribes to
 * the remote controller and then starts it. Each update rebuilds the car count overrides, runs the
 * typed getters so that bad values are logged, and then notifies this class's own listeners. The
 * typed getters all end in Read, which turns to the built-in text when parsing or the rule fails.
 * Parsed values are not cached; the override map, the set of values already logged and the
 * subscription flag are what stays between calls.
 */
#include "src/packages/remoteconfig/remote_data_access_controller.h"

#include <fmt/format.h>

#include "engine/assets/component_registry.h"
#include "engine/core/escaped_text.h"
#include "src/logger/kel_logger.h"
#include "src/packages/remoteconfig/car_count_override_text.h"
#include "src/packages/remoteconfig/kel_remote_config_controller.h"
#include "src/packages/remoteconfig/remote_keys.h"
#include "src/packages/remoteconfig/remote_value_rules.h"
#include "src/packages/remoteconfig/remote_value_text.h"

namespace vantaro {

// Registers the type under this name while statics are constructed; the object exists for its
// constructor alone.
static const engine::RegisterComponent<RemoteDataAccessController>
    kRemoteDataAccessControllerComponent{"RemoteDataAccessController"};

namespace {

using namespace RemoteKeys;
namespace Text = RemoteValueText;

// Accepts whatever the text holds, so a string value can fall back to its default only through its
// rule, not through parsing.
std::optional<std::string> AsText(std::string_view text) { return std::string(text); }
std::optional<std::vector<std::string>> AsTextList(std::string_view text) {
  // Has no failure case of its own; unusable entries are left to the key's rule.
  return Text::Split(text, ',');
}
std::optional<std::vector<int>> AsIntList(std::string_view text) {
  // None from ParseList makes Read replace the whole list with the default, so remote and built-in
  // entries are not mixed.
  return Text::ParseList<int>(text, &Text::ParseInt);
}
std::optional<std::vector<float>> AsFloatList(std::string_view text) {
  return Text::ParseList<float>(text, &Text::ParseFloat);
}
// Enumerations travel as ints and keep their low 8 bits: 259 reads as 3.
std::optional<std::uint8_t> AsLowByte(std::string_view text) {
  // Text that is no int gives none and counts as a parse failure, while a number too large for a
  // byte is cut and then judged by the rule. For GetComboType 259 becomes 3 and is accepted; 260
  // becomes 4, past the last name, and is refused.
  const std::optional<int> value = Text::ParseInt(text);
  if (!value) return std::nullopt;
  return static_cast<std::uint8_t>(*value);
}

}  // namespace

void RemoteDataAccessController::Initialize() {
  KelRemoteConfigController* remote = KelRemoteConfigController::Instance();
  if (!remote) {
    KelLogger::Log(
        "RemoteDataAccessController: no KelRemoteConfigController; the built-in "
        "values stay",
        KelLogger::LogType::Error);
    // _subscribed is still false here, so a later call can subscribe once the controller exists.
    return;
  }
  // The flag keeps repeated calls from subscribing again and tells OnDestroy whether there is
  // anything to undo.
  if (!_subscribed) {
    remote->ValuesUpdated.Subscribe(this, &RemoteDataAccessController::OnValuesUpdated);
    _subscribed = true;
  }
  // Comes after the subscription, so that an update raised during this very call already reaches
  // OnValuesUpdated.
  remote->Initialize();
}

void RemoteDataAccessController::OnDestroy() {
  if (!_subscribed) return;
  // At teardown the remote controller may be gone first; then only the flag needs resetting.
  if (KelRemoteConfigController* remote = KelRemoteConfigController::Instance()) {
    remote->ValuesUpdated.UnSubscribe(this, &RemoteDataAccessController::OnValuesUpdated);
  }
  _subscribed = false;
}

void RemoteDataAccessController::OnValuesUpdated() {
  // The overrides must be rebuilt before the event is raised, since a listener may call
  // TryGetCarCountOfLevel at once.
  RebuildCarCountOverrides();
  TellBadValues();
  RemoteValuesUpdated.Raise();
}

// Every key read once as the values arrive, so a bad one is told then, not only when (or if)
// the part of the game that uses it first asks.
void RemoteDataAccessController::TellBadValues() const {
  // The results are dropped: the calls matter for the logging inside Read. A new key needs a line
  // here to be checked on arrival. The car count override is not listed because
  // RebuildCarCountOverrides reads it as raw text.
  GetLevels();
  GetInputType();
  GetFirstInterstitialLevel();
  GetFirstRateUsLevel();
  GetInterstitialSequence();
  GetInterstitialLoseSequence();
  GetEnvironmentChangeLevels();
  GetCarUnlockCoinAmounts();
  GetComboType();
  GetComboFillAmountPerComboPieceCollect();
  GetSoundOnOff();
  GetComboItemSpawnChancesInSingleSpace();
  GetComboItemSpawnChancesInDoubleSpace();
  GetComboItemSpawnChancesInTripleSpace();
  GetComboItemSpawnChanceChangeInterval();
  GetComboCooldownTime();
  GetComboFinishesTheLevel();
  GetUniqueLevelSpeeds();
  GetLotCarSpeedMultiplierDuringCombo();
  GetEmptySpaceDistributionType();
  GetInitialCarName();
  GetLeaderboardType();
  GetLeftCarProgressVersion();
  GetMissionSystemType();
}

void RemoteDataAccessController::RebuildCarCountOverrides() {
  const std::optional<std::string> text = ReadText(kOverrideCarCount);
  // Missing or empty text leaves the map as it was, so overrides from an earlier update stay in
  // force.
  if (!text || text->empty()) return;
  for (CarCountOverride& entry : ParseCarCountOverrides(*text)) {
    // The counts are moved out because the parsed entry is not used again. If the text names a
    // level twice, the later entry wins.
    _overrideCarCountDict[entry.levelName] = std::move(entry.carCounts);
  }
}

bool RemoteDataAccessController::TryGetCarCountOfLevel(const std::string& levelName,
                                                       std::vector<int>& carCounts) const {
  auto it = _overrideCarCountDict.find(levelName);
  // On false, carCounts is left untouched, so the caller's vector keeps what it held.
  if (it == _overrideCarCountDict.end()) return false;
  carCounts = it->second;
  return true;
}

std::optional<std::string> RemoteDataAccessController::ReadText(std::string_view key) const {
  const KelRemoteConfigController* remote = KelRemoteConfigController::Instance();
  if (remote && remote->CurrentState() == KelRemoteConfigControllerState::UsingRemoteValues) {
    // The service's answer is passed on even for a key the built-in table lacks, so none can come
    // only from the lookup below.
    return remote->GetStringValue(key);
  }
  const RemoteConfigDefaults& defaults = DefaultRemoteValuesDictionary();
  if (auto it = defaults.find(key); it != defaults.end()) return it->second;
  return std::nullopt;
}

bool RemoteDataAccessController::FirstTimeToldOf(std::string_view key,
                                                 std::string_view text) const {
  // The insertion is the test: it succeeds only for a new pair. Another bad text for the same key
  // is a new pair and is told again.
  return _toldOf.emplace(std::string(key), std::string(text)).second;
}

// The path shared by the typed getters. T decides which Refusal overload judges the value, so it
// has to match the type the key's rule is written for. The same parse function serves both the
// remote and the built-in text.
template <class T, class Parse>
T RemoteDataAccessController::Read(std::string_view key, Parse parse) const {
  const std::optional<std::string> text = ReadText(key);
  std::optional<std::string> refusal;
  if (text) {
    if (std::optional<T> value = parse(*text)) {
      // Stays none when the value is accepted; otherwise it holds the reason, which is kept for
      // the warning below.
      refusal = RemoteValueRules::Refusal(key, *value);
      if (!refusal) return *value;
    }
  }
  const RemoteConfigDefaults& defaults = DefaultRemoteValuesDictionary();
  // From here on the text was missing, did not parse or was refused, and only the built-in default
  // can answer.
  auto builtIn = defaults.find(key);
  // Getters run on every use: each bad value is told once, not once a frame.
  const bool tell = FirstTimeToldOf(key, text.value_or(""));
  if (builtIn == defaults.end()) {
    if (tell) {
      KelLogger::Log(fmt::format("Remote key \"{0}\" is unknown and has no built-in default",
                                 engine::EscapedText(key)),
                     KelLogger::LogType::Error);
    }
    return T{};
  }
  // A refusal is set only after a successful parse, so it implies that text has a value and
  // separates the two messages.
  if (tell && refusal) {
    KelLogger::Log(fmt::format("Remote value \"{1}\" of key \"{0}\" refused ({2}); the built-in "
                               "default \"{3}\" is used",
                               key, engine::EscapedText(*text), *refusal, builtIn->second),
                   KelLogger::LogType::Warning);
  } else if (tell) {
    KelLogger::Log(fmt::format("Remote value \"{1}\" of key \"{0}\" does not parse; the built-in "
                               "default \"{2}\" is used",
                               key, engine::EscapedText(text.value_or("")), builtIn->second),
                   KelLogger::LogType::Error);
  }
  // The built-in text is parsed but not put to the rules; should it not parse, the result is an
  // empty or zero T.
  return parse(builtIn->second).value_or(T{});
}

// The typed getters of the table.
std::vector<std::string> RemoteDataAccessController::GetLevels() const {
  return GetStringArrayValue(kLevelOrder);
}
std::string RemoteDataAccessController::GetInputType() const { return GetStringValue(kInputType); }
int RemoteDataAccessController::GetFirstInterstitialLevel() const {
  return GetIntValue(kFirstInterstitialLevel);
}
int RemoteDataAccessController::GetFirstRateUsLevel() const {
  return GetIntValue(kFirstRateUsLevel);
}
std::vector<int> RemoteDataAccessController::GetInterstitialSequence() const {
  return GetIntArrayValue(kInterstitialIntervals);
}
std::vector<int> RemoteDataAccessController::GetInterstitialLoseSequence() const {
  return GetIntArrayValue(kInterstitialIntervalsAfterLose);
}
std::vector<int> RemoteDataAccessController::GetEnvironmentChangeLevels() const {
  // The rule wants at least two strictly rising levels: 3,7 is returned, while 3,3 or a lone 5
  // gives the built-in list.
  return GetIntArrayValue(kEnvironmentChangeLevels);
}
std::vector<int> RemoteDataAccessController::GetCarUnlockCoinAmounts() const {
  return GetIntArrayValue(kCarUnlockCoinAmounts);
}
std::uint8_t RemoteDataAccessController::GetComboType() const {
  // Read as a byte rather than through GetIntValue, because the rule for enumerations is checked
  // against std::uint8_t only.
  return Read<std::uint8_t>(kComboType, AsLowByte);
}
float RemoteDataAccessController::GetComboFillAmountPerComboPieceCollect() const {
  return GetFloatValue(kComboFillAmountPerComboPieceCollect);
}
bool RemoteDataAccessController::GetSoundOnOff() const { return GetBoolValue(kSoundOnOff); }
std::vector<float> RemoteDataAccessController::GetComboItemSpawnChancesInSingleSpace() const {
  // Each chance must lie from 0 to 100; a single 120 sends the whole list back to the default.
  return GetFloatArrayValue(kComboItemSpawnChanceInSingleSpace);
}
std::vector<float> RemoteDataAccessController::GetComboItemSpawnChancesInDoubleSpace() const {
  return GetFloatArrayValue(kComboItemSpawnChanceInDoubleSpace);
}
std::vector<float> RemoteDataAccessController::GetComboItemSpawnChancesInTripleSpace() const {
  return GetFloatArrayValue(kComboItemSpawnChanceInTripleSpace);
}
int RemoteDataAccessController::GetComboItemSpawnChanceChangeInterval() const {
  return GetIntValue(kComboItemSpawnChanceChangeInterval);
}
float RemoteDataAccessController::GetComboCooldownTime() const {
  return GetFloatValue(kComboCooldownTime);
}
bool RemoteDataAccessController::GetComboFinishesTheLevel() const {
  return GetBoolValue(kComboFinishesTheLevel);
}
std::vector<float> RemoteDataAccessController::GetUniqueLevelSpeeds() const {
  return GetFloatArrayValue(kUniqueLevelSpeeds);
}
float RemoteDataAccessController::GetLotCarSpeedMultiplierDuringCombo() const {
  // Zero is refused and 10 is the highest value accepted.
  return GetFloatValue(kLotCarSpeedMultiplierDuringCombo);
}
std::uint8_t RemoteDataAccessController::GetEmptySpaceDistributionType() const {
  return Read<std::uint8_t>(kEmptySpaceDistributionType, AsLowByte);
}
std::string RemoteDataAccessController::GetInitialCarName() const {
  return GetStringValue(kInitialCarName);
}
std::uint8_t RemoteDataAccessController::GetLeaderboardType() const {
  return Read<std::uint8_t>(kLeaderboardType, AsLowByte);
}
int RemoteDataAccessController::GetLeftCarProgressVersion() const {
  return GetIntValue(kLeftCarProgressVersion);
}
int RemoteDataAccessController::GetMissionSystemType() const {
  // The key has no rule, so any int that parses is returned.
  return GetIntValue(kMissionSystemType);
}

// The same rules by key.
std::string RemoteDataAccessController::GetStringValue(std::string_view key) const {
  // Here the caller picks the type as well as the key: a value read as another type than its
  // rule's is parsed but not checked against the range.
  return Read<std::string>(key, AsText);
}
bool RemoteDataAccessController::GetBoolValue(std::string_view key) const {
  // No rule applies to a bool, so only text that does not parse leads to the default.
  return Read<bool>(key, Text::ParseBool);
}
int RemoteDataAccessController::GetIntValue(std::string_view key) const {
  return Read<int>(key, Text::ParseInt);
}
float RemoteDataAccessController::GetFloatValue(std::string_view key) const {
  return Read<float>(key, Text::ParseFloat);
}
std::vector<std::string> RemoteDataAccessController::GetStringArrayValue(
    std::string_view key) const {
  return Read<std::vector<std::string>>(key, AsTextList);
}
std::vector<int> RemoteDataAccessController::GetIntArrayValue(std::string_view key) const {
  return Read<std::vector<int>>(key, AsIntList);
}
std::vector<float> RemoteDataAccessController::GetFloatArrayValue(std::string_view key) const {
  return Read<std::vector<float>>(key, AsFloatList);
}

}  // namespace vantaro
