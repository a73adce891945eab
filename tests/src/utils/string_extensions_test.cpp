/*
 * Checks by table that the first letter of each word is capitalised and the others lowered.
 */
#include "src/utils/string_extensions.h"

#include <gtest/gtest.h>

namespace vantaro {
namespace {

TEST(StringExtensionsTest, ToFirstLettersUpper) {
  // A leading digit counts as the word's first character, so the "l" of "9lives" stays small.
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"hELLO wORLD", "Hello World"},
      {"", ""},
      {"a", "A"},
      {"  two  spaces ", "  Two  Spaces "},  // runs of spaces are kept
      {"9lives x", "9lives X"},
      {"caf\xC3\xA9 OL\xC3\x89", "Caf\xC3\xA9 Ol\xC3\x89"},  // non-ASCII bytes untouched
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringExtensions::ToFirstLettersUpper(c.text), c.expected) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace vantaro
