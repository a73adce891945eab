/*
 * Checks EscapedText against a table of inputs and their expected escaped forms, from plain text
 * to control bytes.
 */
#include "engine/core/escaped_text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(EscapedTextTest, ControlCharactersAndBackslashesBecomeEscapes) {
  const struct {
    // A std::string built with an explicit length of 8 keeps the zero byte in the middle.
    std::string text;
    std::string escaped;
  } cases[] = {
      {"plain text", "plain text"},
      {"a\tb", "a\\tb"},
      {"line\nbreak\r", "line\\nbreak\\r"},
      {"back\\slash", "back\\\\slash"},
      {std::string("nul\0here", 8), "nul\\x00here"},
      {"\x1b[31mred", "\\x1b[31mred"},
      {"del\x7f", "del\\x7f"},
      {"caf\xc3\xa9", "caf\xc3\xa9"},  // UTF-8 stays readable
  };
  for (const auto& c : cases) EXPECT_EQ(EscapedText(c.text), c.escaped) << c.escaped;
}

}  // namespace
}  // namespace engine
