/*
 * Gives each remote key one named constant, so that the default table and the code reading values
 * share a single spelling. Lookups compare the text exactly, letter case included, so changing a
 * string here cuts the key off from values still sent under the old one. The constants are inline,
 * so source files including them share one object per key.
 */
#pragma once
// The remote keys, as the service knows them.
#include <string_view>

namespace vantaro::RemoteKeys {

inline constexpr std::string_view kLevelOrder = "level_order";
inline constexpr std::string_view kInputType = "input_type";
inline constexpr std::string_view kFirstInterstitialLevel = "first_interstitial_level";
inline constexpr std::string_view kFirstRateUsLevel = "first_rate_us_level";
// The unit is part of the key text, and the value is a list: the default "0,15" holds two
// intervals.
inline constexpr std::string_view kInterstitialIntervals = "interstitial_intervals_in_seconds";
inline constexpr std::string_view kInterstitialIntervalsAfterLose =
    "interstitial_intervals_after_lose_in_seconds";
inline constexpr std::string_view kEnvironmentChangeLevels = "environment_change_levels";
inline constexpr std::string_view kCarUnlockCoinAmounts = "car_unlock_coin_amounts";
// The getter keeps the low 8 bits only, so 259 would read as 3, the same as the default.
inline constexpr std::string_view kComboType = "combo_type";
inline constexpr std::string_view kComboFillAmountPerComboPieceCollect =
    "combo_fill_amount_per_combo_piece_collect";
inline constexpr std::string_view kSoundOnOff = "sound_on_off";
// The three space sizes have separate keys, so a remote value can change one and leave the others
// at their defaults.
inline constexpr std::string_view kComboItemSpawnChanceInSingleSpace =
    "combo_item_spawn_chance_in_single_space";
inline constexpr std::string_view kComboItemSpawnChanceInDoubleSpace =
    "combo_item_spawn_chance_in_double_space";
inline constexpr std::string_view kComboItemSpawnChanceInTripleSpace =
    "combo_item_spawn_chance_in_triple_space";
inline constexpr std::string_view kComboItemSpawnChanceChangeInterval =
    "combo_item_spawn_chance_change_interval";
inline constexpr std::string_view kComboCooldownTime = "combo_cooldown_time";
inline constexpr std::string_view kComboFinishesTheLevel = "combo_finishes_the_level";
inline constexpr std::string_view kUniqueLevelSpeeds = "unique_level_speeds";
inline constexpr std::string_view kLotCarSpeedMultiplierDuringCombo =
    "lot_car_speed_multiplier_during_combo";
inline constexpr std::string_view kEmptySpaceDistributionType = "empty_space_distribution_type";
inline constexpr std::string_view kOverrideCarCount = "override_car_count";
inline constexpr std::string_view kInitialCarName = "initial_car_name";
inline constexpr std::string_view kLeaderboardType = "leaderboard_type";
inline constexpr std::string_view kLeftCarProgressVersion = "left_car_progress_version";
inline constexpr std::string_view kMissionSystemType = "mission_system_type";

}  // namespace vantaro::RemoteKeys
