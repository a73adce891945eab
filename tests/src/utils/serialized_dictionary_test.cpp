/*
 * Tests a dictionary stored as two parallel lists, one of keys and one of values.
 * OnAfterDeserialize builds the table from the lists and OnBeforeSerialize writes it back; between
 * the two calls, changes live in the table alone. Enumeration order matters because it decides the
 * order of the stored lists.
 */
#include "src/utils/serialized_dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vantaro {
namespace {

using Dictionary = SerializedDictionary<std::string, int>;

std::vector<std::pair<std::string, int>> Entries(const Dictionary& dictionary) {
  return {dictionary.begin(), dictionary.end()};
}

Dictionary Loaded(std::vector<std::string> keys, std::vector<int> values) {
  Dictionary dictionary;
  dictionary.keyData = std::move(keys);
  dictionary.valueData = std::move(values);
  dictionary.OnAfterDeserialize();
  return dictionary;
}

TEST(SerializedDictionaryTest, SurplusEntriesOfTheLongerListAreIgnored) {
  EXPECT_EQ(Entries(Loaded({"a", "b", "c"}, {1, 2})),
            (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}}));
  EXPECT_EQ(Loaded({"a"}, {1, 2, 3}).Count(), 1);
}

// The second "a" overwrites the value 1 with 3 but does not move the key behind "b".
TEST(SerializedDictionaryTest, ARepeatedKeyKeepsTheLaterValueAtItsFirstPlace) {
  EXPECT_EQ(Entries(Loaded({"a", "b", "a"}, {1, 2, 3})),
            (std::vector<std::pair<std::string, int>>{{"a", 3}, {"b", 2}}));
}

TEST(SerializedDictionaryTest, StoringWritesTheListsInEnumerationOrder) {
  Dictionary dictionary = Loaded({"a", "b", "c"}, {1, 2, 3});
  dictionary.Remove("b");
  dictionary.Set("d", 4);
  // Setting a present key keeps its place, so "a" stays first while the new "d" goes last.
  dictionary.Set("a", 10);
  dictionary.OnBeforeSerialize();
  EXPECT_EQ(dictionary.keyData, (std::vector<std::string>{"a", "c", "d"}));
  EXPECT_EQ(dictionary.valueData, (std::vector<int>{10, 3, 4}));
}

TEST(SerializedDictionaryTest, ReloadingStartsFromAnEmptyTable) {
  Dictionary dictionary = Loaded({"a"}, {1});
  dictionary.Set("x", 9);
  // "x" was never written to the lists, as OnBeforeSerialize was not called, so a reload that
  // starts from an empty table drops it.
  dictionary.OnAfterDeserialize();
  EXPECT_EQ(Entries(dictionary), (std::vector<std::pair<std::string, int>>{{"a", 1}}));
}

TEST(SerializedDictionaryTest, AddAndReadsOfMissingKeys) {
  Dictionary dictionary = Loaded({"a"}, {1});
  EXPECT_THROW(dictionary.Add("a", 2), std::invalid_argument);
  EXPECT_EQ(dictionary["a"], 1);
  EXPECT_THROW(dictionary["b"], std::out_of_range);
  EXPECT_EQ(dictionary.Find("b"), nullptr);
}

}  // namespace
}  // namespace vantaro
