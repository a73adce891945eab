#pragma once
// Everything the player owns and has achieved, in the preference store under fixed keys. Most
// values are read from the store on every access and written at once on every change; the coin
// amount, the combo progress (read every frame while a combo counts down), the owned themes and
// cars and the theme progress are held in memory from creation, and written at once too.
//
// The game manager makes exactly one, at its own creation, and calls
// SetInitialUnlockedCarIfFirstOpen before the first level so the car list is valid.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace vantaro {

class VantaroPlayerData {
 public:
  // The car names of the progress order (the shop's cars earned by progress), read when needed.
  using CarProgressOrder = std::function<std::vector<std::string>()>;

  static constexpr std::string_view MoneyPlayerPrefKey = "moneyAmount";
  static constexpr int MoneyPlayerPrefDefaultValue = 0;
  static constexpr std::string_view UnlockedLevelThemeSetsPlayerPrefKey = "purchasedLevelThemeSets";
  static constexpr std::string_view UnlockedLevelThemeSetsPlayerPrefDefaultValue = "missouri_theme";
  static constexpr std::string_view SelectedThemeSetKey = "selectedThemeSet";
  static constexpr std::string_view SelectedThemeSetDefaultValue = "missouri_theme";
  static constexpr std::string_view UnlockedCarsKey = "UnlockedCars";
  static constexpr std::string_view CurrentCarProgressKey = "CurrentCarProgress";
  static constexpr std::string_view CarInProgressKey = "CarInProgress";
  static constexpr std::string_view AllCarsDoneValue = "AllDone";
  static constexpr std::string_view SelectedCarKey = "SelectedCar";
  static constexpr std::string_view PurchasedCarCountKey = "PurchasedCarCount";
  static constexpr std::string_view CurrentComboProgressKey = "CurrentComboProgress";
  static constexpr std::string_view KeyCountKey = "KeyCount";
  static constexpr std::string_view LeaderboardScoreKey = "LeaderboardScore";
  static constexpr std::string_view LeaderboardRankKey = "LeaderboardRank";
  static constexpr int LeaderboardRankDefaultValue = 35316;
  static constexpr std::string_view PlayerNameKey = "PlayerName";
  static constexpr std::string_view LeftCarCountInThisVersionKey = "LeftCarCountInThisVersion";
  static constexpr std::string_view LeftCarProgressVersionKey = "LeftCarProgressVersion";
  static constexpr std::string_view LeftCarCountOfLastLevelKey = "LeftCarCountOfLastLevel";
  static constexpr std::string_view FirstOpenKey = "FirstOpen";
  static constexpr std::string_view ThemeProgressLevelKey = "themeProgressLevelKey";
  static constexpr std::string_view NextThemeNameKey = "nextThemeNameKey";
  static constexpr std::string_view NextThemeNameDefaultValue = "City";

  // themeCatalogKeys: the theme catalog's keys in its key order.
  VantaroPlayerData(std::vector<std::string> themeCatalogKeys, CarProgressOrder carProgressOrder);
  VantaroPlayerData(const VantaroPlayerData&) = delete;
  VantaroPlayerData& operator=(const VantaroPlayerData&) = delete;

  // Raised with the new coin amount after every change.
  engine::Event<int> MoneyAmountChanged;

  bool PlayerHasWonLatestLevel = true;
  int ThemeProgressLevel = 0;
  std::string NextThemeName;  // the first theme not yet opened; empty when all are open
  std::string SelectedThemeKey;

  bool IsFirstOpen() const { return _isFirstOpen; }
  const std::vector<std::string>& UnlockedLevelThemeSets() const { return _unlockedLevelThemeSets; }
  const std::vector<std::string>& NotOpenedThemes() const { return _notOpenedThemes; }
  const std::vector<std::string>& UnlockedCarNames() const { return _unlockedCarNames; }

  // Money and keys; they change only through the Economy (economy.h).
  int MoneyAmount() const { return _moneyAmount; }
  int GetMoneyAmount() const;  // the stored value
  int GetKeyCount() const;

  // Cars; a car is given only through the Economy.
  bool IsCarUnlocked(std::string_view carName) const;
  void SetInitialUnlockedCarIfFirstOpen(const std::string& carName);
  std::string GetNameOfSelectedLotCar() const;
  void SetNameOfSelectedLotCar(const std::string& carName);
  void IncreasePurchasedCarCount();
  int PurchasedCarCount() const;

  // Car in progress. False (and carName empty) when every car is done or none can be named.
  bool TryGetCarInProgressName(std::string& carName) const;
  void AddCarUnlockProgress(int amount);
  int GetCarUnlockProgress() const;
  void ClearCarUnlockProgress();
  // Unlocks the car in progress, puts the next locked one in progress ("AllDone" when none is
  // left) and returns the unlocked name; empty, changing nothing, when no car is in progress.
  std::string UnlockCarInProgressAndSwitchToNext();
  // Puts the next locked car in progress without unlocking; progress is cleared.
  void SkipCarInProgressAndSwitchToNext();

  // Themes.
  void ChangeTheme(const std::string& themeKey);
  void SaveUnlockedLevelThemeSet(const std::string& saveKey);
  bool AllThemesUnlocked() const { return _notOpenedThemes.empty(); }

  // Combo gauge.
  void IncreaseComboProgress(int amount);
  void ResetComboProgress();
  int GetComboProgress() const;

  // Leaderboard and name.
  void AddLeaderboardScore(int amount);
  int GetLeaderboardScore() const;
  void SetLeaderboardRank(int rank);
  int GetLeaderboardRank() const;
  void SetPlayerName(const std::string& name);
  std::string GetPlayerName() const;

  // Left-car progress.
  void IncreaseLeftCarProgressCountOfThisVersion(int amount);
  void ResetLeftCarProgressCountOfThisVersion();
  int GetLeftCarProgressCountOfThisVersion() const;
  void IncreaseLeftCarProgressVersion();
  int GetLeftCarProgressVersion() const;
  void SetLeftCarCountOfLastLevel(int count);
  int GetLeftCarCountOfLastLevel() const;

 private:
  friend class Economy;
  // Stored at once; a money change raises MoneyAmountChanged.
  void SetMoneyAmount(int newMoney);
  void SetKeyCount(int count);
  void AddNewUnlockedCar(const std::string& carName);  // no duplicate check

  // The names of the progress order not owned yet, in that order.
  std::vector<std::string> CarProgressCandidates() const;
  // The candidate after current, wrapping; none when no candidate other than current is left.
  static std::string NextCandidateAfter(const std::vector<std::string>& candidates,
                                        const std::string& current);

  CarProgressOrder _carProgressOrder;
  bool _isFirstOpen = false;
  int _moneyAmount = 0;
  int _comboProgress = 0;
  std::vector<std::string> _unlockedLevelThemeSets;
  std::vector<std::string> _notOpenedThemes;
  std::vector<std::string> _unlockedCarNames;
};

}  // namespace vantaro
