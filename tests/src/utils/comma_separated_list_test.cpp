/*
 * Checks splitting a text at its commas and joining the parts back, with empty parts and spaces
 * kept as they are.
 */
#include "src/utils/comma_separated_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantaro::CommaSeparatedList {
namespace {

TEST(CommaSeparatedListTest, SplitKeepsEmptyPartsButAnEmptyTextIsNoList) {
  using Parts = std::vector<std::string>;
  struct Case {
    const char* text;
    Parts parts;
  };
  const Case cases[] = {
      {"", {}},          {"a", {"a"}},      {"a,b", {"a", "b"}}, {"a,,b", {"a", "", "b"}},
      {",a", {"", "a"}}, {"a,", {"a", ""}}, {",", {"", ""}},     {" a, b", {" a", " b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Split(c.text), c.parts);
    // Left out for the empty text, whose list has no parts, while "," gives two empty ones.
    if (!c.parts.empty()) {
      EXPECT_EQ(Join(c.parts), c.text);
    }
  }
}

}  // namespace
}  // namespace vantaro::CommaSeparatedList
