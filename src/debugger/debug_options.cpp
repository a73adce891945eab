/*
 * Runs a set of named debug options: actions to start, numbers and switches to read and write, and
 * tuning values pushed into the running level's objects. Callers use Options, Find, Get, Set and
 * Run with a name; tables map that name to a member function or a tuning row. Tuning values live
 * in _values, and _known marks which of them may be written to objects. FollowRunningLevel has to
 * run before either is touched, since it forgets the marks when the level has changed.
 */
#include "src/debugger/debug_options.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/prefs/preferences.h"
#include "src/debugger/dev_tools_access.h"
#include "src/game/cars/traffic_car_behaviour.h"
#include "src/game/level/vantaro_level_behaviour.h"
#include "src/game/lot/lot_car_behaviour.h"
#include "src/game/lot/road_join_detector.h"
#include "src/game/player/economy.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/logger/kel_logger.h"
#include "src/packages/ad/kel_ad_controller.h"
#include "src/packages/review/kel_in_app_review_controller.h"
#include "src/playerdata/kel_player_data_manager.h"

namespace vantaro {
namespace {

constexpr std::string_view kOverall = "Overall";
constexpr std::string_view kCrashlytics = "Firebase Crashlytics";
constexpr std::string_view kPreferences = "Preferences";

struct DebugActionRow {
  std::string_view name;
  std::string_view category;
  bool (DebugOptions::*run)();
};

// Run finds an action by name, while Options takes them by category in the order given here. A new
// action needs a row here to be listed or run.
constexpr DebugActionRow kDebugActions[] = {
    {"ResetPreferencesAndQuit", kOverall, &DebugOptions::ResetPreferencesAndQuit},
    {"ShowInAppReview", kOverall, &DebugOptions::ShowInAppReview},
    {"WinLevel", kOverall, &DebugOptions::WinLevel},
    {"FailLevel", kOverall, &DebugOptions::FailLevel},
    {"SkipLevel", kOverall, &DebugOptions::SkipLevel},
    {"AddCoins", kOverall, &DebugOptions::AddCoins},
    {"AddKey", kOverall, &DebugOptions::AddKey},
    {"FreeHamburgersLifetime", kCrashlytics, &DebugOptions::FreeHamburgersLifetime},
    {"SavePrefs", kPreferences, &DebugOptions::SavePrefs},
    {"LoadPrefs", kPreferences, &DebugOptions::LoadPrefs},
};

struct DebugIntRow {
  std::string_view name;
  int (DebugOptions::*get)() const;
  void (DebugOptions::*set)(int);
};

// Get and Set call through these member pointers, so a new number option needs its row here and no
// change in either method.
constexpr DebugIntRow kDebugInts[] = {
    {"LevelNumber", &DebugOptions::LevelNumber, &DebugOptions::SetLevelNumber},
    {"PlayerCoin", &DebugOptions::PlayerCoin, &DebugOptions::SetPlayerCoin},
    {"PlayerKey", &DebugOptions::PlayerKey, &DebugOptions::SetPlayerKey},
};

struct DebugBoolRow {
  std::string_view name;
  bool (DebugOptions::*get)() const;
  void (DebugOptions::*set)(bool);
};

constexpr DebugBoolRow kDebugBools[] = {
    {"AdsRemoved", &DebugOptions::AdsRemoved, &DebugOptions::SetAdsRemoved},
};

constexpr std::string_view kLevelsListName = "LevelsList";

// Tells which settings struct a row belongs to from the type of its member pointer alone: a row
// whose field is a member of LotCarDebugValues matches that struct and no other. No value is read.
template <class Record>
bool InRecord(const DebugTuningRow& row) {
  return std::visit([]<class T, class R>(T R::*) { return std::is_same_v<R, Record>; }, row.field);
}

bool OnLotCars(const DebugTuningRow& row) { return InRecord<LotCarDebugValues>(row); }
bool OnTrafficCars(const DebugTuningRow& row) { return InRecord<TrafficCarDebugValues>(row); }
// A row must also be marked onLevel. The remaining rows of this struct are not carried by a
// detector, so they are neither marked known from one nor written to one.
bool OnJoinDetectors(const DebugTuningRow& row) {
  return InRecord<RoadJoinDetectorSettings>(row) && row.onLevel;
}

LotCarDebugValues FromLotCar(const LotCarDebugSettings& settings) {
  // Filled by position, here and in ToLotCar, so the order must follow the fields of the struct
  // returned. Swapping two of these numbers would still compile.
  return {settings.acceleration, settings.maxForwardSpeed, settings.backwardSpeed,
          settings.followingDistance};
}
LotCarDebugSettings ToLotCar(const LotCarDebugValues& values) {
  return {values.lotCarAcceleration, values.lotCarMaxForwardSpeed, values.lotCarBackwardSpeed,
          values.lotCarFollowingDistance};
}

// Only the values a detector carries; the others keep what `values` held.
void ReadJoinDetector(const RoadJoinDebugSettings& settings, RoadJoinDetectorSettings& values) {
  values.lotCarJoiningTrafficLimit = settings.joinDistanceLimit;
  values.carRotationOnJoinRoadYAxis = settings.joinYAxisRotationAmount;
  values.joinIndicatorSpawnAmount = settings.joinIndicatorSpawnAmount;
  values.joinIndicatorSpawnInterval = settings.joinIndicatorSpawnInterval;
  values.joinIndicatorAnimationTime = settings.joinIndicatorAnimationTime;
  values.joinIndicatorAnimationSize = settings.joinIndicatorAnimationSize;
  values.joinIndicatorScaleTime = settings.joinIndicatorScaleTime;
  values.joinIndicatorEnabled = settings.joinIndicatorEnabled;
  values.increaseValueOnCombo = settings.increaseValueOnCombo;
  values.changeLotCarBodyToTrafficCarBodyColorOnJoin =
      settings.changeLotCarBodyToTrafficCarBodyColorOnJoin;
  values.comboEnabled = settings.comboEnabled;
}
// The reverse of ReadJoinDetector, but by position instead of by name. A setting added to one has
// to be added to the other, or it is lost when ApplyToLevel reads a detector and writes it back.
RoadJoinDebugSettings ToJoinDetector(const RoadJoinDetectorSettings& values) {
  return {values.lotCarJoiningTrafficLimit,
          values.carRotationOnJoinRoadYAxis,
          values.joinIndicatorSpawnAmount,
          values.joinIndicatorSpawnInterval,
          values.joinIndicatorAnimationTime,
          values.joinIndicatorAnimationSize,
          values.joinIndicatorScaleTime,
          values.joinIndicatorEnabled,
          values.increaseValueOnCombo,
          values.changeLotCarBodyToTrafficCarBodyColorOnJoin,
          values.comboEnabled};
}

// Returns null for a name that is not a tuning value; callers use that to tell tuning rows from
// the rest. The pointer leads into the table itself, as IndexOf needs.
const DebugTuningRow* FindTuning(std::string_view name) {
  for (const DebugTuningRow& row : kDebugTuningRows) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

std::size_t IndexOf(const DebugTuningRow& row) {
  // The index is the row's distance from the table's start, so the third row gives 2. The
  // reference must be to the table's own element; a copy of a row would give a meaningless number.
  return static_cast<std::size_t>(&row - std::begin(kDebugTuningRows));
}

engine::Runtime* RunningRuntime() {
  return engine::Runtime::HasCurrent() ? &engine::Runtime::Current() : nullptr;
}

// Guards the actions that delete preferences or throw on purpose. A refusal is logged, so a caller
// that gets false can find the reason there.
bool AllowedOrSaid(std::string_view action) {
  if (DevToolsAccess::Enabled()) return true;
  LogWarning(fmt::format("Debug options: {} runs only in a development build or with --dev-tools",
                         action));
  return false;
}

}  // namespace

DebugOptions& DebugOptions::Current() {
  static DebugOptions current;
  return current;
}

const std::vector<DebugOptionInfo>& DebugOptions::Options() {
  // Built on the first call and unchanged afterwards, which keeps the pointers handed out by Find
  // valid.
  static const std::vector<DebugOptionInfo> options = [] {
    std::vector<DebugOptionInfo> list;
    const auto actionsOf = [&list](std::string_view category) {
      for (const DebugActionRow& row : kDebugActions) {
        if (row.category == category)
          list.push_back({row.name, row.category, DebugOptionKind::Action, false});
      }
    };
    // The order of these steps is the order of the list: general actions, numbers, switches and
    // the level list, then the tuning values, then the crash and preference actions.
    actionsOf(kOverall);
    for (const DebugIntRow& row : kDebugInts)
      list.push_back({row.name, kOverall, DebugOptionKind::Int, true});
    for (const DebugBoolRow& row : kDebugBools)
      list.push_back({row.name, kOverall, DebugOptionKind::Bool, true});
    list.push_back({kLevelsListName, kOverall, DebugOptionKind::Text, false});
    // Goes through the tuning table once per category, so the rows come out grouped even if the
    // table mixes them. A row of some other category would not be listed, though Get and Set would
    // still find it.
    for (std::string_view category : {kLotCarSettingsCategory, kJoinIndicatorCategory}) {
      for (const DebugTuningRow& row : kDebugTuningRows) {
        if (row.category == category) list.push_back({row.name, category, TuningKind(row), true});
      }
    }
    actionsOf(kCrashlytics);
    actionsOf(kPreferences);
    return list;
  }();
  return options;
}

const DebugOptionInfo* DebugOptions::Find(std::string_view name) {
  const std::vector<DebugOptionInfo>& options = Options();
  const auto found =
      std::find_if(options.begin(), options.end(),
                   [name](const DebugOptionInfo& info) { return info.name == name; });
  return found == options.end() ? nullptr : &*found;
}

std::optional<DebugValue> DebugOptions::Get(std::string_view name) {
  for (const DebugIntRow& row : kDebugInts) {
    if (row.name == name) return (this->*row.get)();
  }
  for (const DebugBoolRow& row : kDebugBools) {
    if (row.name == name) return (this->*row.get)();
  }
  if (name == kLevelsListName) return LevelsList();
  if (const DebugTuningRow* row = FindTuning(name)) {
    // Reads the level first, so the answer is what its objects use now and not what was stored
    // earlier.
    Refresh();
    return TuningValue(*row, _values);
  }
  // Reached by an unknown name and by the name of an action, since actions have no value.
  return std::nullopt;
}

void DebugOptions::Refresh() {
  // The order matters: the marks of a level that is gone are cleared first, then the new level's
  // values are read and marked. Reversed, the fresh marks would be wiped.
  FollowRunningLevel();
  RefreshFromLevel();
}

std::optional<DebugValue> DebugOptions::Peek(std::string_view name) {
  // Skips Refresh and with it the search for objects, so a tuning value may be as old as the last
  // refresh. Other names go through Get and are read afresh.
  if (const DebugTuningRow* row = FindTuning(name)) return TuningValue(*row, _values);
  return Get(name);
}

bool DebugOptions::Set(std::string_view name, const DebugValue& value) {
  for (const DebugIntRow& row : kDebugInts) {
    if (row.name != name) continue;
    // Null when the value holds another type: setting PlayerCoin with a bool returns false and
    // changes nothing.
    const int* number = std::get_if<int>(&value);
    if (!number) return false;
    (this->*row.set)(*number);
    return true;
  }
  for (const DebugBoolRow& row : kDebugBools) {
    if (row.name != name) continue;
    const bool* on = std::get_if<bool>(&value);
    if (!on) return false;
    (this->*row.set)(*on);
    return true;
  }
  const DebugTuningRow* row = FindTuning(name);
  if (!row) return false;
  // Has to come before the value is marked known. Run later, a change of level would clear the new
  // mark, and ApplyToLevel would skip the value just set.
  FollowRunningLevel();
  // A value the row does not accept ends here, before it is marked known, applied or announced.
  if (!SetTuningValue(*row, _values, value)) return false;
  _known[IndexOf(*row)] = true;
  ApplyToLevel();
  Changed(row->name);
  return true;
}

// Passes on the action's own result, so false means either an unknown name or an action that could
// not be done.
bool DebugOptions::Run(std::string_view name) {
  for (const DebugActionRow& row : kDebugActions) {
    if (row.name == name) return (this->*row.run)();
  }
  return false;
}

// Overall.

bool DebugOptions::ResetPreferencesAndQuit() {
  if (!AllowedOrSaid("ResetPreferencesAndQuit")) return false;
  engine::PreferenceStore* store = engine::Preferences::Current();
  // Quits only once the deletion has succeeded; with no store, or a failed deletion, the game goes
  // on.
  if (!store || !store->DeleteAll()) {
    LogError("Debug options: the stored preferences could not be deleted");
    return false;
  }
  LogWarning("Debug options: every stored preference was deleted; quitting");
  // Without a runtime there is nothing to quit, but the preferences are gone, so the result is
  // still true.
  if (engine::Runtime* runtime = RunningRuntime()) runtime->RequestQuit();
  return true;
}

bool DebugOptions::ShowInAppReview() {
  KelInAppReviewController* review = KelInAppReviewController::Instance();
  // Both a missing controller and one not yet initialised are turned away before the review is
  // forced.
  if (!review || !review->IsInitialized()) {
    LogWarning("Debug options: no review dialog to show (the review service has not started)");
    return false;
  }
  review->ForceStartInAppReview();
  return true;
}

VantaroLevelBehaviour* DebugOptions::PlayingLevelOrSaid(std::string_view action) const {
  engine::Runtime* runtime = RunningRuntime();
  // Shared by the win, fail and skip actions. It returns a level only if that level has started
  // and has neither ended nor been completed; otherwise it logs why and returns null. The action
  // word is put into the messages, as in "no running level to win".
  VantaroLevelBehaviour* level = runtime ? runtime->FindFirst<VantaroLevelBehaviour>() : nullptr;
  if (!level || level->HasLevelEnded() || level->IsCompleted()) {
    LogWarning(fmt::format("Debug options: no running level to {}", action));
    return nullptr;
  }
  // Before its start nobody listens for the level's end yet: ending it then would leave the
  // game with a finished level and no end screen.
  if (!level->HasStarted()) {
    LogWarning(fmt::format("Debug options: the level has not started yet; cannot {} it", action));
    return nullptr;
  }
  return level;
}

bool DebugOptions::WinLevel() {
  VantaroLevelBehaviour* level = PlayingLevelOrSaid("win");
  if (!level) return false;
  LogBasic("Debug options: the running level is won");
  // The path a challenge's goal takes: it ends any level as won, whatever lot is current.
  level->OnChallengeCompleted();
  return true;
}

bool DebugOptions::FailLevel() {
  VantaroLevelBehaviour* level = PlayingLevelOrSaid("fail");
  if (!level) return false;
  LogBasic("Debug options: the running level is lost");
  // The path a challenge car lost on its way takes: it ends any level as lost.
  level->OnChallengeFailed(std::string(FailReason));
  return true;
}

bool DebugOptions::SkipLevel() {
  VantaroLevelBehaviour* level = PlayingLevelOrSaid("skip");
  if (!level) return false;
  LogBasic(fmt::format("Debug options: level {} skipped", KelGameController::CurrentLevelValue()));
  level->Complete(true);
  return true;
}

bool DebugOptions::AddCoins() { return Credit(Currency::Coins, AddedCoins); }

bool DebugOptions::AddKey() { return Credit(Currency::Keys, AddedKeys); }

bool DebugOptions::Credit(Currency currency, int amount) {
  VantaroPlayerData* player = PlayerRecord::Current();
  if (!player) {
    LogWarning(fmt::format("Debug options: no player record to add {} to", CurrencyName(currency)));
    return false;
  }
  // Goes through Economy with the DebugOptions reason rather than writing to the record, so these
  // credits carry their own label. Listeners are then told which number option has a new value.
  Economy(*player).Credit(currency, amount, EconomyReason::DebugOptions);
  Changed(currency == Currency::Coins ? "PlayerCoin" : "PlayerKey");
  return true;
}

int DebugOptions::LevelNumber() const { return KelGameController::StoredLevelValue(); }

void DebugOptions::SetLevelNumber(int levelNumber) {
  // Keeps the number between 1 and MostLevelNumber: 0 or -5 becomes 1. The warning below appears
  // only if the number had to be altered.
  const int kept = std::clamp(levelNumber, 1, KelGameController::MostLevelNumber);
  if (kept != levelNumber) {
    LogWarning(
        fmt::format("Debug options: LevelNumber {} is out of range; set to {}", levelNumber, kept));
  }
  KelPlayerDataManager::SetIntPlayerPref(KelGameController::CurrentLevelKey, kept);
  // The number set is the one played next, not a later one the game had moved on to.
  if (KelGameController* cycle = KelGameController::Instance()) cycle->SetLevelNumberInPlay(0);
  Changed("LevelNumber");
}

int DebugOptions::PlayerCoin() const {
  const VantaroPlayerData* player = PlayerRecord::Current();
  // With no player record this gives 0, which looks the same as an empty balance. PlayerKey does
  // likewise.
  return player ? player->MoneyAmount() : 0;
}

void DebugOptions::SetPlayerCoin(int coins) { SetBalance(Currency::Coins, coins, "PlayerCoin"); }

int DebugOptions::PlayerKey() const {
  const VantaroPlayerData* player = PlayerRecord::Current();
  return player ? player->GetKeyCount() : 0;
}

void DebugOptions::SetPlayerKey(int keys) { SetBalance(Currency::Keys, keys, "PlayerKey"); }

void DebugOptions::SetBalance(Currency currency, int target, std::string_view optionName) {
  VantaroPlayerData* player = PlayerRecord::Current();
  if (!player) {
    LogWarning(
        fmt::format("Debug options: no player record to set the {} of", CurrencyName(currency)));
    return;
  }
  // Negative targets become 0, so -20 empties the balance.
  const int kept = std::max(target, 0);
  if (kept != target) {
    LogWarning(fmt::format("Debug options: {} {} is below 0; set to {}", optionName, target, kept));
  }
  Economy economy(*player);
  // The target is reached by crediting or spending the difference. From 300, a target of 500
  // credits 200 and a target of 100 spends 200. If both are equal neither call is made, yet
  // Changed is still raised.
  const int balance = economy.Balance(currency);
  if (kept > balance) economy.Credit(currency, kept - balance, EconomyReason::DebugOptions);
  if (kept < balance) economy.TrySpend(currency, balance - kept, EconomyReason::DebugOptions);
  Changed(optionName);
}

bool DebugOptions::AdsRemoved() const {
  const KelAdController* ads = KelAdController::Instance();
  // Without an ad controller this reads as false, that is, ads not removed.
  return ads && ads->AdsRemoved();
}

void DebugOptions::SetAdsRemoved(bool removed) {
  KelAdController* ads = KelAdController::Instance();
  if (!ads) {
    LogWarning("Debug options: no ad controller to switch the ads of");
    return;
  }
  ads->SetAdsRemoved(removed);
  LogBasic(removed ? "Debug options: ads off for this run" : "Debug options: ads on again");
  Changed("AdsRemoved");
}

std::string DebugOptions::LevelsList() const {
  std::string text;
  const KelGameController* cycle = KelGameController::Instance();
  if (!cycle) return text;
  // Lines are numbered from 1 in list order, as in "Level 1: name", each ending in a line break.
  // Without a controller the text is empty.
  int number = 1;
  for (const std::string& name : cycle->LevelList()) {
    text += fmt::format("Level {0}: {1}\n", number++, name);
  }
  return text;
}

bool DebugOptions::FreeHamburgersLifetime() {
  if (!AllowedOrSaid("FreeHamburgersLifetime")) return false;
  LogBasic("Throwing exception for crashlytics.");
  // No value is returned past the check above: the exception leaves through Run, which does not
  // catch it, and so reaches whoever started the action.
  throw std::runtime_error(std::string(CrashTestMessage));
}

// Preferences.

bool DebugOptions::SavePrefs() {
  // Takes in the level's current values before saving. Settings for which no object is found are
  // saved as _values last held them.
  Refresh();
  KelPlayerDataManager::SetStringPlayerPref(PrefKey, DebugPreferencesToJson(_values));
  LogBasic("Debug options: tuning values saved");
  return true;
}

bool DebugOptions::LoadPrefs() {
  const std::string saved = KelPlayerDataManager::GetStringPlayerPref(PrefKey);
  if (saved.empty()) {
    LogBasic("Debug options: no tuning values saved; nothing changed");
    return false;
  }
  std::string problem;
  std::optional<DebugPreferences> loaded = DebugPreferencesFromJson(saved, problem);
  // The text is parsed into a separate object, so a failure leaves _values and the marks as they
  // were.
  if (!loaded) {
    LogError(fmt::format("Debug options: the saved tuning values do not read ({}); nothing changed",
                         problem));
    return false;
  }
  // Notes the current level before everything is marked known. Otherwise the next call to find a
  // new level would clear the marks of the values just loaded.
  FollowRunningLevel();
  _values = *loaded;
  // Loaded values count as known without having been read from an object, so ApplyToLevel writes
  // the full set and not just what was touched earlier.
  _known.fill(true);
  ApplyToLevel();
  for (const DebugTuningRow& row : kDebugTuningRows) Changed(row.name);
  LogBasic("Debug options: tuning values loaded");
  return true;
}

// The running level.

void DebugOptions::FollowRunningLevel() {
  // With no runtime the controller is not asked, and the running level counts as none.
  KelGameController* cycle = RunningRuntime() ? KelGameController::Instance() : nullptr;
  KelLevelBehaviourBase* running = cycle ? cycle->CurrentLevel() : nullptr;
  // While the level is the same the marks stay, so values set one after another add up. On a
  // change only the marks are cleared; _values keeps its numbers, but they are not written to the
  // new level until known again.
  if (_level.Get() == running) return;
  _level = running;
  _known.fill(false);
}

// The predicate picks the rows of one kind of object, so reading a lot car marks the lot car
// values and leaves the others as they are.
void DebugOptions::MarkKnown(bool (*belongs)(const DebugTuningRow&)) {
  for (const DebugTuningRow& row : kDebugTuningRows) {
    if (belongs(row)) _known[IndexOf(row)] = true;
  }
}

void DebugOptions::RefreshFromLevel() {
  engine::Runtime* runtime = RunningRuntime();
  if (!runtime) return;
  // The first object found of each kind stands for its whole kind. A kind with no object in the
  // level keeps its stored values and marks.
  if (const LotCarBehaviour* car = runtime->FindFirst<LotCarBehaviour>()) {
    _values.lotCarDebugValues = FromLotCar(car->GetDebugSettings());
    MarkKnown(OnLotCars);
  }
  if (const TrafficCarBehaviour* car = runtime->FindFirst<TrafficCarBehaviour>()) {
    _values.trafficCarDebugValues.crashForce = car->GetDebugSettings().crashForce;
    MarkKnown(OnTrafficCars);
  }
  if (const RoadJoinDetector* detector = runtime->FindFirst<RoadJoinDetector>()) {
    ReadJoinDetector(detector->GetDebugSettings(), _values.roadJoinDetectorSettings);
    MarkKnown(OnJoinDetectors);
  }
}

void DebugOptions::ApplyToLevel() {
  engine::Runtime* runtime = RunningRuntime();
  if (!runtime) return;
  // An object's own values, with the known ones laid over them; false when none is known.
  const auto knownOver = [this](DebugPreferences& own, bool (*belongs)(const DebugTuningRow&)) {
    bool any = false;
    for (const DebugTuningRow& row : kDebugTuningRows) {
      // Skips the rows of other objects and the values not known, so those stay as the object had
      // them.
      if (!belongs(row) || !_known[IndexOf(row)]) continue;
      CopyTuningField(row, _values, own);
      any = true;
    }
    return any;
  };
  // Each car starts from its own settings. If only its acceleration is known, it gets that number
  // and keeps its own speeds and following distance. The two loops after this one work the same
  // way.
  for (LotCarBehaviour* car : runtime->FindAll<LotCarBehaviour>(true)) {
    DebugPreferences own;
    own.lotCarDebugValues = FromLotCar(car->GetDebugSettings());
    // Ends the loop instead of skipping one car: the marks do not depend on the car, so if nothing
    // is known for this one, nothing is for the rest.
    if (!knownOver(own, OnLotCars)) break;
    car->SetDebugSettings(ToLotCar(own.lotCarDebugValues));
  }
  for (TrafficCarBehaviour* car : runtime->FindAll<TrafficCarBehaviour>(true)) {
    DebugPreferences own;
    own.trafficCarDebugValues.crashForce = car->GetDebugSettings().crashForce;
    if (!knownOver(own, OnTrafficCars)) break;
    car->SetDebugSettings({own.trafficCarDebugValues.crashForce});
  }
  for (RoadJoinDetector* detector : runtime->FindAll<RoadJoinDetector>(true)) {
    DebugPreferences own;
    ReadJoinDetector(detector->GetDebugSettings(), own.roadJoinDetectorSettings);
    if (!knownOver(own, OnJoinDetectors)) break;
    detector->SetDebugSettings(ToJoinDetector(own.roadJoinDetectorSettings));
  }
}

}  // namespace vantaro
