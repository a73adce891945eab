/*
 * Keeps event names and parameter keys as compile-time constants, so the code that sends an event
 * and the code that reads it back use the same text. The controller sends several of them
 * directly, and AnalyticsFileSummary matches the level task texts when it builds its funnel.
 * Changing a text also cuts the summary off from lines already written with the old one.
 */
#pragma once
// The game's analytics vocabulary as the event back end receives it: event names and
// parameter keys. Texts are the back end's own; a data engineer's queries name them.
#include <string_view>

namespace vantaro::AnalyticsVocabulary {

// The level cycle.
inline constexpr std::string_view LevelTaskEvent = "LevelTaskEvent";
inline constexpr std::string_view ItemId = "item_id";  // the back end's standard item parameter
inline constexpr std::string_view LevelTaskStatus = "LevelTaskStatus";
// The summary needs an integer under this key; with any other type the event is counted but stays
// out of the funnel.
inline constexpr std::string_view LevelTaskIndex = "LevelTaskIndex";
inline constexpr std::string_view LevelTaskTime = "LevelTaskTime";
inline constexpr std::string_view LevelTaskOutcome = "LevelTaskOutcome";
inline constexpr std::string_view LevelTaskOutcomeReason = "LevelTaskOutcomeReason";
// The one outcome the summary counts as a win; a completion with another value is still a
// completion.
inline constexpr std::string_view Successful = "Successful";
inline constexpr std::string_view Failed = "Failed";
// Matched exactly, including case, to count a start; CompleteStatus does the same for completions.
inline constexpr std::string_view StartStatus = "Start";
inline constexpr std::string_view CompleteStatus = "Complete";

// Ads.
inline constexpr std::string_view AdImpression = "ad_impression";
inline constexpr std::string_view AdType = "Ad_Type";
inline constexpr std::string_view RewardedSource = "RV_Source";
inline constexpr std::string_view AdRevenue = "ad_revenue";
inline constexpr std::string_view Network = "Network";
inline constexpr std::string_view Placement = "Placement";
inline constexpr std::string_view Revenue = "Revenue";
inline constexpr std::string_view Unit = "Unit";
inline constexpr std::string_view AdapterName = "AdapterName";
inline constexpr std::string_view KelAdType = "KelAdType";

// Progress.
inline constexpr std::string_view LevelReached = "level_reached";
inline constexpr std::string_view LevelNumber = "LevelNumber";
// Sent without parameters, and its spelling differs from "level_reached", so the two need separate
// queries.
inline constexpr std::string_view Level20Reached = "Level20reached";

// Custom events of the other parts of the game.
inline constexpr std::string_view CoinCollected = "CoinCollected";
inline constexpr std::string_view ComboItemCollected = "ComboItemCollected";
inline constexpr std::string_view KeyCollected = "KeyCollected";
inline constexpr std::string_view ProgressCarOfferResult = "progress_car_offer_result";
inline constexpr std::string_view CarId = "car_id";
inline constexpr std::string_view IsAccepted = "is_accepted";
inline constexpr std::string_view ChallengeLevelPlayDecision = "challenge_level_play_decision";
inline constexpr std::string_view LevelId = "level_id";
inline constexpr std::string_view LevelType = "level_type";
inline constexpr std::string_view IsSkipped = "is_skipped";
// The full stop at the end is part of the event name.
inline constexpr std::string_view FetchedRemoteInAcceptableTime = "FetchedRemoteInAcceptableTime.";
inline constexpr std::string_view InterstitialLoadFailed = "InterstitialLoadFailed";
inline constexpr std::string_view RewardedLoadFailed = "RewardedLoadFailed";

}  // namespace vantaro::AnalyticsVocabulary
