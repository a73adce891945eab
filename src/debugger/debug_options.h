#pragma once
// The game's own cheats and live tuning values, grouped by category, for the debug console
// (the ImGui window in a window run, `vantaro debug` headless). One instance, `Current()`.
//
//   DebugOptions::Current().SetLevelNumber(7);          // the next level loaded is level 7
//   DebugOptions::Current().Set("ComboEnabled", false);  // on every lot of the running level
//   DebugOptions::Current().Run("AddCoins");              // 100 coins, through the Economy
//
// Reading a tuning value first refreshes it from the running level (the first lot car, traffic
// car and road join detector found). Writing one applies the tuning values to every lot car,
// traffic car and road join detector of the running level, but only those values that were
// read from or set on that level: a value never seen there is not pushed onto it as a zero.
// With no level loaded a tuning value reads as last known and a write is only kept.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "src/debugger/debug_preferences.h"
#include "src/debugger/debug_tuning_rows.h"
#include "src/debugger/debug_value.h"
#include "src/game/player/economy_reasons.h"

namespace vantaro {

class KelLevelBehaviourBase;
class VantaroLevelBehaviour;

struct DebugOptionInfo {
  std::string_view name;
  std::string_view category;
  DebugOptionKind kind;
  bool writable;
};

class DebugOptions {
 public:
  static constexpr std::string_view PrefKey = "DebugOptionsPrefKey";
  static constexpr std::string_view CrashTestMessage = "YAY HAMBURGERS! (Crash Test Exception)";
  static constexpr std::string_view FailReason = "failed through the debug options";
  static constexpr int AddedCoins = 100;
  static constexpr int AddedKeys = 1;

  static DebugOptions& Current();

  // Sender and the name of the option that changed.
  engine::Event<DebugOptions*, std::string_view> PropertyChanged;

  // Every option, by category ("Overall", "Lot Car Settings", "Join Indicator", "Firebase
  // Crashlytics", "Preferences").
  static const std::vector<DebugOptionInfo>& Options();
  static const DebugOptionInfo* Find(std::string_view name);

  // By name, as the console and the command line reach them. None / false when there is no
  // such option, it is an action (Get) or read-only (Set), or the value is not of its kind.
  std::optional<DebugValue> Get(std::string_view name);
  bool Set(std::string_view name, const DebugValue& value);
  // False when there is no such action or it refused to run (said in the log).
  bool Run(std::string_view name);

  // Overall. The two that wipe progress or crash run only when DevToolsAccess allows.
  bool ResetPreferencesAndQuit();
  bool ShowInAppReview();
  // Wins the running level the way its last lot or its challenge goal would.
  bool WinLevel();
  // Loses it the way a crash would (the fail panel follows), with FailReason.
  bool FailLevel();
  // Moves on to the next level at once, as the fail panel's skip does: the next level number
  // is stored and the next level loads, without the end effects or their coins.
  bool SkipLevel();
  // AddedCoins / AddedKeys more, through the Economy.
  bool AddCoins();
  bool AddKey();
  int LevelNumber() const;
  // At least 1; a lower number is raised to 1 with a warning.
  void SetLevelNumber(int levelNumber);
  int PlayerCoin() const;
  // At least 0 (a lower amount is raised with a warning); the difference goes through the
  // Economy.
  void SetPlayerCoin(int coins);
  int PlayerKey() const;
  // As PlayerCoin, for the keys.
  void SetPlayerKey(int keys);
  // Every ad format off for the rest of the run (as --no-ads), or on again; false without an
  // ad controller.
  bool AdsRemoved() const;
  void SetAdsRemoved(bool removed);
  std::string LevelsList() const;

  // Firebase Crashlytics: throws the crash test's error (never returns normally when allowed).
  bool FreeHamburgersLifetime();

  // Preferences.
  bool SavePrefs();
  // With nothing saved (or a record that does not read) nothing changes, and the log says so.
  bool LoadPrefs();

  // For a screen that shows every option each frame: one refresh from the running level, then
  // each value as it stands (Peek reads no level).
  void Refresh();
  std::optional<DebugValue> Peek(std::string_view name);

 private:
  // Forgets what was known of a level that is no longer the running one.
  void FollowRunningLevel();
  void RefreshFromLevel();
  void ApplyToLevel();
  void MarkKnown(bool (*belongs)(const DebugTuningRow&));
  void Changed(std::string_view name) { PropertyChanged.Raise(this, name); }
  // The running game level that has not ended yet; none (said in the log) otherwise.
  VantaroLevelBehaviour* PlayingLevelOrSaid(std::string_view action) const;
  // The player's balance made `target` (at least 0) through the Economy.
  void SetBalance(Currency currency, int target, std::string_view optionName);
  bool Credit(Currency currency, int amount);

  DebugPreferences _values;
  // Per tuning row: read from or set on the running level.
  std::array<bool, kDebugTuningCount> _known{};
  engine::Ref<KelLevelBehaviourBase> _level;
};

}  // namespace vantaro
