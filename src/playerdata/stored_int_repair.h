#pragma once
// Whole numbers the game stores (the level number, balances, counters) checked as they are
// read: the store can be edited by hand, written by an older build or damaged, and a value out
// of its range (level 0, a negative count) or of the wrong kind (the text "12") must neither
// hang the game nor be overwritten unseen.
//
//   constexpr StoredIntRule kLevel{"currentLevel", 1, 1'000'000'000, 1};
//   int level = StoredIntRepair::Read(kLevel);   // always within 1..1e9, says nothing
//   StoredIntRepair::Repair(kLevel);             // once at start: fixes the entry, tells why
//
// Repairing: an int outside the range is clamped to it; a float or a text holding a number is
// that number (clamped), stored back as an int; anything else reads as the fallback, and the
// entry is first copied, as it was, to "<key>.unreadable" so that no progress is lost unseen.
// Each repair is one warning naming the key, the stored value and the value it now holds.
#include <string>
#include <string_view>

namespace vantaro {

struct StoredIntRule {
  std::string_view key;
  int least = 0;
  int most = 0;
  int fallback = 0;  // when the key is absent or holds no number at all
};

namespace StoredIntRepair {

// The suffix of the key the unreadable original is kept under.
inline constexpr std::string_view kUnreadableSuffix = ".unreadable";

// The key's value within its range, whatever the store holds; the store is not touched.
int Read(const StoredIntRule& rule);
// Rewrites the key when it holds a value the game would not read as it is; true when it did.
bool Repair(const StoredIntRule& rule);

}  // namespace StoredIntRepair
}  // namespace vantaro
