/*
 * Decides whether a parsed value is acceptable for its key and, if not, words what was expected. A
 * table pairs keys with rules, each a small struct of limits held in a variant. Every Refusal
 * overload goes through RefusalOf, which finds the rule, lets Check compare it with the value and
 * calls Describe only when the check fails. A new kind of rule therefore needs a struct, a place
 * in the variant, a Describe and an overload in Check; without the last, its values would all be
 * accepted.
 */
#include "src/packages/remoteconfig/remote_value_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

#include "src/packages/remoteconfig/remote_keys.h"

namespace vantaro::RemoteValueRules {
namespace {

using namespace RemoteKeys;

// Doubles as the mark for no upper end: Describe leaves the limit out when it meets this value.
constexpr int kNoLimit = std::numeric_limits<int>::max();
// Faster than this a car crosses the whole road between two physics steps.
constexpr float kFastestSpeed = 100;

// Both ends are included. WholeNumber{1} takes 1 and everything above it.
struct WholeNumber {
  int least = 0;
  int most = kNoLimit;
};
// The upper end is included, the lower one only if leastIncluded is set: Number{0, 10, false}
// refuses 0 and takes 0.5 and 10.
struct Number {
  float least = 0;
  float most = std::numeric_limits<float>::max();
  bool leastIncluded = true;
};
struct OneOf {                          // an enumeration, by its low 8 bits
  // An empty name marks a gap: Check refuses that value and Describe skips it. Order matters,
  // since inserting a name shifts the values after it.
  std::vector<std::string_view> names;  // index = value
};
struct Word {
  std::vector<std::string> allowed;  // empty: any text that is not empty
};
// The count is checked as well as each entry, so a list can be refused for being too short.
struct WholeNumbers {
  std::size_t leastCount = 1;
  WholeNumber each;
  bool ascending = false;  // strictly
};
struct Numbers {
  std::size_t leastCount = 1;
  Number each;
};
struct Words {
  std::size_t leastCount = 1;
};
using Rule = std::variant<WholeNumber, Number, OneOf, Word, WholeNumbers, Numbers, Words>;

struct KeyRule {
  // A view, so the key's characters must outlive the table.
  std::string_view key;
  Rule rule;
};

// Built on the first call and kept until the program ends. The kind of rule must match the type
// the key's getter reads, or the value passes unchecked. Keys left out, such as kSoundOnOff and
// kMissionSystemType, are not restricted.
const std::vector<KeyRule>& Rules() {
  static const std::vector<KeyRule> kRules = {
      {kLevelOrder, Words{}},
      {kInputType, Word{InputModeNames()}},
      {kFirstInterstitialLevel, WholeNumber{0}},
      {kFirstRateUsLevel, WholeNumber{1}},
      {kInterstitialIntervals, WholeNumbers{1, {0}}},
      {kInterstitialIntervalsAfterLose, WholeNumbers{1, {0}}},
      // Cumulative levels at which the theme changes: every theme lasts at least one level.
      {kEnvironmentChangeLevels, WholeNumbers{2, {1}, true}},
      {kCarUnlockCoinAmounts, WholeNumbers{1, {0}}},
      {kComboType, OneOf{{"Off", "EnterRoad", "CollectItem", "CollectItemAndClickButton"}}},
      {kComboFillAmountPerComboPieceCollect, Number{0}},
      {kComboItemSpawnChanceInSingleSpace, Numbers{1, {0, 100}}},
      {kComboItemSpawnChanceInDoubleSpace, Numbers{1, {0, 100}}},
      {kComboItemSpawnChanceInTripleSpace, Numbers{1, {0, 100}}},
      {kComboItemSpawnChanceChangeInterval, WholeNumber{0}},
      {kComboCooldownTime, Number{0, std::numeric_limits<float>::max(), false}},
      {kUniqueLevelSpeeds, Numbers{1, {0, kFastestSpeed, false}}},
      {kLotCarSpeedMultiplierDuringCombo, Number{0, 10, false}},
      // 0 is "Unknown": no source of gaps, so no traffic at all.
      {kEmptySpaceDistributionType,
       OneOf{{"", "LevelDefaults", "DistributionVector", "SpawnSequenceText",
              "DistributionVectorType2", "DistributionVectorType3"}}},
      {kInitialCarName, Word{}},
      {kLeaderboardType, OneOf{{"None", "RandomByLevelTargets", "RealisticWithPoints"}}},
      {kLeftCarProgressVersion, WholeNumber{0}},
  };
  return kRules;
}

// The pointer leads into the static table, so it stays valid. If a key had two rows, the first
// would count.
const Rule* Find(std::string_view key) {
  for (const KeyRule& row : Rules()) {
    if (row.key == key) return &row.rule;
  }
  return nullptr;
}

std::string Describe(const WholeNumber& r) {
  if (r.most == kNoLimit) return fmt::format("a whole number of at least {}", r.least);
  return fmt::format("a whole number from {} to {}", r.least, r.most);
}
// The largest float stands for no upper end here, as kNoLimit does for ints.
std::string Describe(const Number& r) {
  const std::string least = fmt::format("{} {}", r.leastIncluded ? "at least" : "above", r.least);
  if (r.most == std::numeric_limits<float>::max()) return "a number " + least;
  return fmt::format("a number {} and at most {}", least, r.most);
}
std::string Describe(const OneOf& r) {
  std::string text = "one of";
  // Turns into a comma only after a name is written, so skipped gaps leave no stray separator.
  const char* separator = " ";
  for (std::size_t i = 0; i < r.names.size(); ++i) {
    if (r.names[i].empty()) continue;
    text += fmt::format("{}{} ({})", separator, i, r.names[i]);
    separator = ", ";
  }
  return text;
}
std::string Describe(const Word& r) {
  if (r.allowed.empty()) return "a name that is not empty";
  std::string text = "one of";
  for (std::size_t i = 0; i < r.allowed.size(); ++i) {
    text += fmt::format("{} \"{}\"", i ? "," : "", r.allowed[i]);
  }
  return text;
}
std::string CountText(std::size_t least) {
  return least == 1 ? "at least one" : fmt::format("at least {}", least);
}
// For kEnvironmentChangeLevels this gives: at least 2 ascending numbers, each a whole number of at
// least 1.
std::string Describe(const WholeNumbers& r) {
  return fmt::format("{} {}, each {}", CountText(r.leastCount),
                     r.ascending ? "ascending numbers" : "numbers", Describe(r.each));
}
std::string Describe(const Numbers& r) {
  return fmt::format("{} numbers, each {}", CountText(r.leastCount), Describe(r.each));
}
// Fixed wording that does not read leastCount; it fits the default of 1 that the table uses.
std::string Describe(const Words&) { return "at least one name, none empty"; }

bool Holds(const WholeNumber& r, int value) { return value >= r.least && value <= r.most; }
bool Holds(const Number& r, float value) {
  // NaN and the infinities are refused whatever the range.
  if (!std::isfinite(value) || value > r.most) return false;
  return r.leastIncluded ? value >= r.least : value > r.least;
}

// Rules meet values of their own type only; a key read as another type than its rule's is
// a programming mistake, and the value is taken as it is.
struct Check {
  // Catches each pairing without an overload of its own. Being an exact match, it also wins over
  // implicit conversions, so a std::uint8_t is not promoted and measured against a WholeNumber.
  template <class R, class V>
  bool operator()(const R&, const V&) const {
    return true;
  }

  bool operator()(const WholeNumber& r, int v) const { return Holds(r, v); }
  bool operator()(const Number& r, float v) const { return Holds(r, v); }
  bool operator()(const OneOf& r, std::uint8_t v) const {
    // The size test must come first, as it keeps the index in range: with four names, 3 is looked
    // up and 4 is refused outright.
    return v < r.names.size() && !r.names[v].empty();
  }
  bool operator()(const Word& r, const std::string& v) const {
    if (r.allowed.empty()) return !v.empty();
    // The match is exact, including case: Tap is accepted, tap is not.
    return std::ranges::find(r.allowed, v) != r.allowed.end();
  }
  bool operator()(const WholeNumbers& r, const std::vector<int>& v) const {
    if (v.size() < r.leastCount) return false;
    for (std::size_t i = 0; i < v.size(); ++i) {
      // With ascending set, each entry must exceed the one before: 3,7,7 fails at the last.
      if (!Holds(r.each, v[i]) || (r.ascending && i > 0 && v[i] <= v[i - 1])) return false;
    }
    return true;
  }
  bool operator()(const Numbers& r, const std::vector<float>& v) const {
    // The count has to be tested separately, because all_of is true for an empty list.
    return v.size() >= r.leastCount &&
           std::ranges::all_of(v, [&](float x) { return Holds(r.each, x); });
  }
  bool operator()(const Words& r, const std::vector<std::string>& v) const {
    return v.size() >= r.leastCount &&
           std::ranges::none_of(v, [](const std::string& s) { return s.empty(); });
  }
};

template <class V>
std::optional<std::string> RefusalOf(std::string_view key, const V& value) {
  const Rule* rule = Find(key);
  // No rule means no objection.
  if (!rule) return std::nullopt;
  // Visiting unpacks the rule's type, and together with V that selects the Check overload at
  // compile time.
  if (std::visit([&](const auto& r) { return Check{}(r, value); }, *rule)) return std::nullopt;
  return "expected " + std::visit([](const auto& r) { return Describe(r); }, *rule);
}

}  // namespace

const std::vector<std::string>& InputModeNames() {
  // Rules() copies these names into the input mode's row, so the check and this list agree.
  static const std::vector<std::string> kNames = {"Tap", "Hold", "Mix"};
  return kNames;
}

std::optional<std::string> Refusal(std::string_view key, int value) {
  return RefusalOf(key, value);
}
std::optional<std::string> Refusal(std::string_view key, float value) {
  return RefusalOf(key, value);
}
std::optional<std::string> Refusal(std::string_view key, bool value) {
  // No Check overload takes a bool, so the answer is none for every key.
  return RefusalOf(key, value);
}
std::optional<std::string> Refusal(std::string_view key, std::uint8_t value) {
  // Enumerations must arrive as this type; passed as an int, they would meet the catch-all and be
  // accepted.
  return RefusalOf(key, value);
}
std::optional<std::string> Refusal(std::string_view key, const std::string& value) {
  // Callers need a real std::string: a string literal would convert to bool first and choose that
  // overload.
  return RefusalOf(key, value);
}
std::optional<std::string> Refusal(std::string_view key, const std::vector<int>& value) {
  return RefusalOf(key, value);
}
std::optional<std::string> Refusal(std::string_view key, const std::vector<float>& value) {
  return RefusalOf(key, value);
}
std::optional<std::string> Refusal(std::string_view key, const std::vector<std::string>& value) {
  return RefusalOf(key, value);
}

}  // namespace vantaro::RemoteValueRules
