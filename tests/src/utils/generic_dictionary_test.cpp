/*
 * Tests a dictionary that keeps two views of its data: a public list, which may hold repeated or
 * missing keys, and the lookups built from it. Loaded fills the list and runs OnAfterDeserialize,
 * which builds the lookups and sets the collision flag. Entries then reads what enumeration gives
 * and ListKeys reads the raw list, so a test can tell when the two views differ or fall out of
 * step.
 */
#include "src/utils/generic_dictionary.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vantaro {
namespace {

using Dictionary = GenericDictionary<std::string, int>;
using Pair = Dictionary::Pair;

Dictionary Loaded(std::vector<Dictionary::StoredPair> list) {
  Dictionary dictionary;
  dictionary.list = std::move(list);
  // Assigning the list does not update the lookups by itself, so this call must come after the
  // assignment.
  dictionary.OnAfterDeserialize();
  return dictionary;
}

std::vector<Pair> Entries(const Dictionary& dictionary) {
  std::vector<Pair> entries;
  for (const auto& [key, value] : dictionary) entries.push_back({key, value});
  return entries;
}

std::vector<std::string> ListKeys(const Dictionary& dictionary) {
  std::vector<std::string> keys;
  // A stored key is optional, and a missing one is shown as a marker so that it still takes its
  // place in the result.
  for (const auto& entry : dictionary.list) keys.push_back(entry.Key.value_or("<none>"));
  return keys;
}

TEST(GenericDictionaryTest, ARepeatedKeyKeepsTheFirstAndIsFlaggedWhileTheListKeepsBoth) {
  const Dictionary dictionary = Loaded({{"a", 1}, {"b", 2}, {"a", 3}});
  EXPECT_TRUE(dictionary.KeyCollision());
  EXPECT_EQ(dictionary["a"], 1);
  EXPECT_EQ(dictionary.Count(), 2);
  EXPECT_EQ(ListKeys(dictionary), (std::vector<std::string>{"a", "b", "a"}));
}

TEST(GenericDictionaryTest, AnEntryWithoutAKeyIsSkippedAndFlagged) {
  const Dictionary dictionary = Loaded({{std::nullopt, 1}, {"b", 2}});
  EXPECT_TRUE(dictionary.KeyCollision());
  EXPECT_EQ(Entries(dictionary), (std::vector<Pair>{{"b", 2}}));
}

TEST(GenericDictionaryTest, ReloadingAListWithoutCollisionsClearsTheFlag) {
  Dictionary dictionary = Loaded({{"a", 1}, {"a", 2}});
  ASSERT_TRUE(dictionary.KeyCollision());
  // This drops the second "a" and leaves one entry for the key, so the next load has no collision
  // to report.
  dictionary.list.pop_back();
  dictionary.OnAfterDeserialize();
  EXPECT_FALSE(dictionary.KeyCollision());
}

TEST(GenericDictionaryTest, RemovingTheFirstOfThreeMovesTheOthersDownOnePlace) {
  Dictionary dictionary = Loaded({{"a", 1}, {"b", 2}, {"c", 3}});
  ASSERT_TRUE(dictionary.Remove("a"));
  EXPECT_EQ(ListKeys(dictionary), (std::vector<std::string>{"b", "c"}));
  // The positions moved with them: setting writes into the right list entries.
  dictionary.Set("c", 30);
  // Before the removal "b" was at position 1 and "c" at 2. With those old positions this write
  // would hit the entry of "c", and the write before it would go past the end of the two-entry
  // list.
  dictionary.Set("b", 20);
  EXPECT_EQ(dictionary.list[0].Value, 20);
  EXPECT_EQ(dictionary.list[1].Value, 30);
  EXPECT_FALSE(dictionary.Remove("a"));
}

TEST(GenericDictionaryTest, SetReplacesInPlaceAndAppendsANewKey) {
  Dictionary dictionary = Loaded({{"a", 1}});
  dictionary.Set("a", 5);
  dictionary.Set("z", 9);
  EXPECT_EQ(ListKeys(dictionary), (std::vector<std::string>{"a", "z"}));
  EXPECT_EQ(dictionary.list[0].Value, 5);
  EXPECT_EQ(Entries(dictionary), (std::vector<Pair>{{"a", 5}, {"z", 9}}));
}

TEST(GenericDictionaryTest, AddingAPresentKeyFailsAndChangesNothing) {
  Dictionary dictionary = Loaded({{"a", 1}});
  // The failed Add must leave the list alone too: a second entry for "a" would come back as a
  // collision on the next load.
  EXPECT_THROW(dictionary.Add("a", 2), std::invalid_argument);
  EXPECT_EQ(dictionary.list.size(), 1u);
  dictionary.Add(Pair{"b", 2});
  EXPECT_EQ(ListKeys(dictionary), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(dictionary["b"], 2);
}

TEST(GenericDictionaryTest, PairOperationsNeedTheKeyAndAnEqualValue) {
  Dictionary dictionary = Loaded({{"a", 1}});
  EXPECT_TRUE(dictionary.Contains(Pair{"a", 1}));
  EXPECT_FALSE(dictionary.Contains(Pair{"a", 2}));
  // The key matches but the value does not, so nothing is removed, and the Remove with the right
  // value further down still succeeds.
  EXPECT_FALSE(dictionary.Remove(Pair{"a", 2}));
  EXPECT_TRUE(dictionary.ContainsKey("a"));
  EXPECT_TRUE(dictionary.Remove(Pair{"a", 1}));
  EXPECT_TRUE(dictionary.list.empty());
}

TEST(GenericDictionaryTest, ReadsOfAMissingKey) {
  const Dictionary dictionary = Loaded({{"a", 1}});
  int value = -1;
  EXPECT_FALSE(dictionary.TryGetValue("b", value));
  // A miss leaves the caller's variable as it was.
  EXPECT_EQ(value, -1);
  EXPECT_THROW(dictionary["b"], std::out_of_range);
}

TEST(GenericDictionaryTest, ClearEmptiesListAndLookups) {
  Dictionary dictionary = Loaded({{"a", 1}});
  dictionary.Clear();
  EXPECT_TRUE(dictionary.list.empty());
  EXPECT_EQ(dictionary.Count(), 0);
  dictionary.Add("a", 2);  // no stale position left behind
  EXPECT_EQ(dictionary.list.size(), 1u);
}

TEST(GenericDictionaryTest, CopyToRefusesNoArrayANegativeIndexAndTooLittleRoom) {
  const Dictionary dictionary = Loaded({{"a", 1}, {"b", 2}});
  std::vector<Pair> two(2);
  struct Case {
    std::vector<Pair>* array;
    int index;
    bool outOfRange;  // otherwise invalid_argument
    const char* message;
  };
  const Case cases[] = {
      {nullptr, 0, false, "The array cannot be null."},
      {&two, -1, true, "The starting array index cannot be negative."},
      {&two, 1, false, "The destination array has fewer elements than the collection."},
      {&two, 5, false, "The destination array has fewer elements than the collection."},
  };
  // The two exception types are siblings, so neither handler can catch the other's error. Index 1
  // leaves one slot for two entries. Index 5 lies beyond the array and must give the same message,
  // so the room left, 2 - 5, must not wrap round to a huge unsigned number.
  for (const Case& c : cases) {
    try {
      dictionary.CopyTo(c.array, c.index);
      ADD_FAILURE() << "copied to index " << c.index;
    } catch (const std::out_of_range& error) {
      EXPECT_TRUE(c.outOfRange) << c.message;
      EXPECT_STREQ(error.what(), c.message);
    } catch (const std::invalid_argument& error) {
      EXPECT_FALSE(c.outOfRange) << c.message;
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(GenericDictionaryTest, CopyToWritesFromTheIndexInEnumerationOrder) {
  const Dictionary dictionary = Loaded({{"b", 2}, {"a", 1}});
  std::vector<Pair> three(3);
  dictionary.CopyTo(&three, 1);
  // Slot 0 lies before the start index and keeps its default value. The entries follow in list
  // order, "b" before "a", not sorted by key.
  EXPECT_EQ(three, (std::vector<Pair>{{"", 0}, {"b", 2}, {"a", 1}}));
}

}  // namespace
}  // namespace vantaro
