#pragma once
// Text from outside (stored keys and values, remote values, file contents) made safe for one
// line of a listing or a message: a backslash, a tab, a line break or any other control
// character is written as an escape ("\\", "\t", "\n", "\r", "\x1b"), so a value can never
// split a line or a column, nor send a terminal control sequence. Everything else, UTF-8
// included, stays as it is.
#include <string>
#include <string_view>

namespace engine {

std::string EscapedText(std::string_view text);

}  // namespace engine
