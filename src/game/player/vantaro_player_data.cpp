/*
 * Loads the progress record from the preference store and writes each change back under its own
 * key. The constructor fills the held copies except the owned cars, which
 * SetInitialUnlockedCarIfFirstOpen loads; until then ownership tests see only cars added since
 * construction. Choosing the car in progress rests on those tests, so it needs that call first
 * too. Unlocking and skipping find the current car and its successor through the same helpers, so
 * they agree on the order.
 */
#include "src/game/player/vantaro_player_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/random.h"
#include "src/game/player/economy.h"
#include "src/logger/kel_logger.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "src/utils/comma_separated_list.h"
#include "src/utils/saturating_arithmetic.h"

namespace vantaro {

namespace {

using Prefs = KelPlayerDataManager;

int StoredInt(std::string_view key, int defaultValue = 0) {
  return Prefs::GetIntPlayerPref(key, defaultValue);
}

// Counters and balances grow by saturating sums: a wrapped int would turn a large balance
// negative (and signed overflow is undefined).
void AddToStoredInt(std::string_view key, long long delta) {
  Prefs::SetIntPlayerPref(key, SaturatingAdd(StoredInt(key), delta));
}

}  // namespace

VantaroPlayerData::VantaroPlayerData(std::vector<std::string> themeCatalogKeys,
                                     CarProgressOrder carProgressOrder)
    : _carProgressOrder(std::move(carProgressOrder)) {
  ThemeProgressLevel = StoredInt(ThemeProgressLevelKey);

  // The stored flag is cleared at once while the held one stays true, so the whole first run
  // counts as the first open and the next run does not.
  _isFirstOpen = Prefs::GetBooleanPlayerPref(FirstOpenKey, true);
  if (_isFirstOpen) Prefs::SetBooleanPlayerPref(FirstOpenKey, false);

  _moneyAmount = StoredInt(MoneyPlayerPrefKey, MoneyPlayerPrefDefaultValue);
  _comboProgress = StoredInt(CurrentComboProgressKey);
  _unlockedLevelThemeSets = CommaSeparatedList::Split(
      Prefs::GetStringPlayerPref(UnlockedLevelThemeSetsPlayerPrefKey,
                                 std::string(UnlockedLevelThemeSetsPlayerPrefDefaultValue)));
  SelectedThemeKey =
      Prefs::GetStringPlayerPref(SelectedThemeSetKey, std::string(SelectedThemeSetDefaultValue));

  // What is left keeps the catalog's order. The keys can be moved out because the vector is the
  // constructor's own copy.
  for (std::string& key : themeCatalogKeys) {
    if (std::ranges::find(_unlockedLevelThemeSets, key) == _unlockedLevelThemeSets.end()) {
      _notOpenedThemes.push_back(std::move(key));
    }
  }
  // The designer-chosen theme comes first; the ones before it go round to the end.
  const std::string nextTheme =
      Prefs::GetStringPlayerPref(NextThemeNameKey, std::string(NextThemeNameDefaultValue));
  // With Snow, Desert, City, Beach left and City chosen, the list becomes City, Beach, Snow,
  // Desert. A chosen theme that is already open or not in the catalog is not found, and the
  // catalog order stands.
  if (auto first = std::ranges::find(_notOpenedThemes, nextTheme);
      first != _notOpenedThemes.end()) {
    std::rotate(_notOpenedThemes.begin(), first, _notOpenedThemes.end());
  }
  if (!_notOpenedThemes.empty()) NextThemeName = _notOpenedThemes.front();

  // The drawn name is stored right away, so later runs find it and keep it.
  if (GetPlayerName().empty()) {
    SetPlayerName(fmt::format("user{0}", engine::GlobalRandom().Range(1000000, 9999999)));
  }
}

// Money.

void VantaroPlayerData::SetMoneyAmount(int newMoney) {
  // The event comes last, so a listener that reads the held or the stored amount gets the new one.
  // It is raised even when the amount is the same as before.
  _moneyAmount = newMoney;
  Prefs::SetIntPlayerPref(MoneyPlayerPrefKey, _moneyAmount);
  MoneyAmountChanged.Raise(_moneyAmount);
}

int VantaroPlayerData::GetMoneyAmount() const {
  return StoredInt(MoneyPlayerPrefKey, MoneyPlayerPrefDefaultValue);
}

// Keys.

void VantaroPlayerData::SetKeyCount(int count) { Prefs::SetIntPlayerPref(KeyCountKey, count); }
// Keys have no held copy and no change event: whoever shows them has to read them again after a
// change.
int VantaroPlayerData::GetKeyCount() const { return StoredInt(KeyCountKey); }

// Cars.

bool VantaroPlayerData::IsCarUnlocked(std::string_view carName) const {
  return std::ranges::find(_unlockedCarNames, carName) != _unlockedCarNames.end();
}

void VantaroPlayerData::AddNewUnlockedCar(const std::string& carName) {
  // The name must hold no comma, since the stored list is split at commas when it is loaded.
  _unlockedCarNames.push_back(carName);
  // The stored text is extended rather than rebuilt from the held list: before that list is
  // loaded, a rebuild would drop the cars stored earlier.
  const std::string stored = Prefs::GetStringPlayerPref(UnlockedCarsKey);
  // Appending ",name" to an empty list would store a nameless first car.
  Prefs::SetStringPlayerPref(UnlockedCarsKey, stored.empty() ? carName : stored + "," + carName);
}

void VantaroPlayerData::SetInitialUnlockedCarIfFirstOpen(const std::string& carName) {
  std::string stored = Prefs::GetStringPlayerPref(UnlockedCarsKey);
  // Not only on the first open: a first run killed between storing "FirstOpen" and this call
  // leaves no car at all, and the next run must still give the initial car.
  if (stored.empty()) {
    Economy(*this).UnlockCar(carName, EconomyReason::InitialCar);
    // Read again because UnlockCar has just changed the stored text, and the held list is built
    // from it below.
    stored = Prefs::GetStringPlayerPref(UnlockedCarsKey);
  }
  // During the first run the selection follows the latest remote initial car.
  if (_isFirstOpen || GetNameOfSelectedLotCar().empty()) SetNameOfSelectedLotCar(carName);
  // Replaces the held list instead of adding to it, so an initial car that UnlockCar has just
  // appended does not appear twice.
  _unlockedCarNames = CommaSeparatedList::Split(stored);
}

std::string VantaroPlayerData::GetNameOfSelectedLotCar() const {
  return Prefs::GetStringPlayerPref(SelectedCarKey);
}
void VantaroPlayerData::SetNameOfSelectedLotCar(const std::string& carName) {
  Prefs::SetStringPlayerPref(SelectedCarKey, carName);
}
void VantaroPlayerData::IncreasePurchasedCarCount() { AddToStoredInt(PurchasedCarCountKey, 1); }
int VantaroPlayerData::PurchasedCarCount() const { return StoredInt(PurchasedCarCountKey); }

// Car in progress.

bool VantaroPlayerData::TryGetCarInProgressName(std::string& carName) const {
  carName.clear();
  const std::string stored = Prefs::GetStringPlayerPref(CarInProgressKey);
  if (stored == AllCarsDoneValue) return false;
  std::string name = stored;
  // Nothing has been put in progress yet, so the first car of the progress order is taken. The
  // choice is not stored here; the key is written when a car is unlocked or skipped.
  if (name.empty()) {
    const std::vector<std::string> order =
        _carProgressOrder ? _carProgressOrder() : std::vector<std::string>{};
    if (order.empty()) return false;  // no progress order: nothing can be earned
    name = order.front();
  }
  // A car the player owns already (bought, won in a chest, given at the start) is never the one
  // in progress: the next one not owned is.
  if (IsCarUnlocked(name)) {
    // An owned car is not among the candidates, so this gives the first locked car of the order:
    // with red, blue, green and only blue owned, a stored blue gives red. An empty result means
    // the player owns the whole order.
    name = NextCandidateAfter(CarProgressCandidates(), name);
    if (name.empty()) return false;
  }
  carName = std::move(name);
  return true;
}

void VantaroPlayerData::AddCarUnlockProgress(int amount) {
  // Only adds to the sum and compares it with no goal; the caller decides when the progress is
  // complete.
  AddToStoredInt(CurrentCarProgressKey, amount);
}
int VantaroPlayerData::GetCarUnlockProgress() const { return StoredInt(CurrentCarProgressKey); }
void VantaroPlayerData::ClearCarUnlockProgress() {
  Prefs::SetIntPlayerPref(CurrentCarProgressKey, 0);
}

std::vector<std::string> VantaroPlayerData::CarProgressCandidates() const {
  std::vector<std::string> candidates;
  if (!_carProgressOrder) return candidates;
  for (std::string& name : _carProgressOrder()) {
    if (!IsCarUnlocked(name)) candidates.push_back(std::move(name));
  }
  return candidates;
}

std::string VantaroPlayerData::NextCandidateAfter(const std::vector<std::string>& candidates,
                                                  const std::string& current) {
  // Without this test a lone current car would be its own successor, as (0 + 1) % 1 is 0.
  const bool othersLeft =
      std::ranges::any_of(candidates, [&](const std::string& name) { return name != current; });
  if (!othersLeft) return {};
  // With red, blue, green and green as current, (2 + 1) % 3 wraps to 0 and gives red.
  const auto at = std::ranges::find(candidates, current);
  // A current car that is no longer a candidate (bought meanwhile) hands over to the first.
  const std::size_t next =
      at == candidates.end()
          ? 0
          : (static_cast<std::size_t>(at - candidates.begin()) + 1) % candidates.size();
  return candidates[next];
}

std::string VantaroPlayerData::UnlockCarInProgressAndSwitchToNext() {
  std::string current;
  if (!TryGetCarInProgressName(current)) return {};
  // Found before the unlock, while the current car is still a candidate. With red, blue, green and
  // blue in progress this gives green; after the unlock blue would be gone from the list and the
  // search would fall back to red.
  const std::string next = NextCandidateAfter(CarProgressCandidates(), current);
  ClearCarUnlockProgress();
  // The name is a locked car at this point, since TryGetCarInProgressName passes over owned ones,
  // so the car is really given.
  Economy(*this).UnlockCar(current, EconomyReason::CarProgress);
  Prefs::SetStringPlayerPref(CarInProgressKey, next.empty() ? std::string(AllCarsDoneValue) : next);
  return current;
}

void VantaroPlayerData::SkipCarInProgressAndSwitchToNext() {
  std::string current;
  if (!TryGetCarInProgressName(current)) return;
  const std::vector<std::string> candidates = CarProgressCandidates();
  std::string next = NextCandidateAfter(candidates, current);
  if (next.empty()) {
    // Only the current car is left to earn, so it stays; with nothing left, all is done.
    const bool currentIsLocked = std::ranges::find(candidates, current) != candidates.end();
    // The current car can be missing from the candidates when its stored name is not in the
    // progress order.
    next = currentIsLocked ? current : std::string(AllCarsDoneValue);
  }
  // Progress goes back to 0 even when the same car stays in progress.
  ClearCarUnlockProgress();
  Prefs::SetStringPlayerPref(CarInProgressKey, next);
}

// Themes.

void VantaroPlayerData::ChangeTheme(const std::string& themeKey) {
  Prefs::SetStringPlayerPref(SelectedThemeSetKey, themeKey);
  SelectedThemeKey = themeKey;
}

void VantaroPlayerData::SaveUnlockedLevelThemeSet(const std::string& saveKey) {
  if (std::ranges::find(_unlockedLevelThemeSets, saveKey) != _unlockedLevelThemeSets.end()) {
    KelLogger::Log("TRYING TO SAVE THE LEVEL THEME SET KEY MORE THAN ONE TIME!!!!",
                   KelLogger::LogType::Error);
    return;
  }
  // The held list already has the default theme when nothing was stored, so storing the whole list
  // keeps it: the first save of City writes "missouri_theme,City".
  _unlockedLevelThemeSets.push_back(saveKey);
  Prefs::SetStringPlayerPref(UnlockedLevelThemeSetsPlayerPrefKey,
                             CommaSeparatedList::Join(_unlockedLevelThemeSets));
}

// Combo gauge.

void VantaroPlayerData::IncreaseComboProgress(int amount) {
  // The sum starts from the held value, which the constructor loaded and each change here stores,
  // so both stay equal.
  _comboProgress = SaturatingAdd(_comboProgress, amount);
  Prefs::SetIntPlayerPref(CurrentComboProgressKey, _comboProgress);
}
void VantaroPlayerData::ResetComboProgress() {
  _comboProgress = 0;
  Prefs::SetIntPlayerPref(CurrentComboProgressKey, 0);
}
int VantaroPlayerData::GetComboProgress() const { return _comboProgress; }

// Leaderboard and name.

void VantaroPlayerData::AddLeaderboardScore(int amount) {
  AddToStoredInt(LeaderboardScoreKey, amount);
}
int VantaroPlayerData::GetLeaderboardScore() const { return StoredInt(LeaderboardScoreKey); }
void VantaroPlayerData::SetLeaderboardRank(int rank) {
  Prefs::SetIntPlayerPref(LeaderboardRankKey, rank);
}
// A player with no stored rank gets the default, 35316.
int VantaroPlayerData::GetLeaderboardRank() const {
  return StoredInt(LeaderboardRankKey, LeaderboardRankDefaultValue);
}
// An empty name counts as none: the next time the record is made, the constructor draws a new one.
void VantaroPlayerData::SetPlayerName(const std::string& name) {
  Prefs::SetStringPlayerPref(PlayerNameKey, name);
}
std::string VantaroPlayerData::GetPlayerName() const {
  return Prefs::GetStringPlayerPref(PlayerNameKey);
}

// Left-car progress.

void VantaroPlayerData::IncreaseLeftCarProgressCountOfThisVersion(int amount) {
  AddToStoredInt(LeftCarCountInThisVersionKey, amount);
}
// Clears the count alone; the version has its own key and moves on through
// IncreaseLeftCarProgressVersion.
void VantaroPlayerData::ResetLeftCarProgressCountOfThisVersion() {
  Prefs::SetIntPlayerPref(LeftCarCountInThisVersionKey, 0);
}
int VantaroPlayerData::GetLeftCarProgressCountOfThisVersion() const {
  return StoredInt(LeftCarCountInThisVersionKey);
}
void VantaroPlayerData::IncreaseLeftCarProgressVersion() {
  AddToStoredInt(LeftCarProgressVersionKey, 1);
}
int VantaroPlayerData::GetLeftCarProgressVersion() const {
  return StoredInt(LeftCarProgressVersionKey);
}
// Replaces the last level's count, unlike the running count above, which is added to.
void VantaroPlayerData::SetLeftCarCountOfLastLevel(int count) {
  Prefs::SetIntPlayerPref(LeftCarCountOfLastLevelKey, count);
}
int VantaroPlayerData::GetLeftCarCountOfLastLevel() const {
  return StoredInt(LeftCarCountOfLastLevelKey);
}

}  // namespace vantaro
