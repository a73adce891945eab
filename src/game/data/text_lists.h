#pragma once
// Reading the comma-separated texts designers type into records ("10,15,20").
#include <string>
#include <string_view>
#include <vector>

namespace vantaro::TextLists {

// Every piece between separators, empty ones kept: "a,,b" -> {"a", "", "b"}, "" -> {""}.
std::vector<std::string> Split(std::string_view text, char separator);

// A decimal integer with an optional sign and surrounding white space (" -12 "). Anything
// else, or a number outside int, gives false and leaves `value` alone.
bool TryParseInt(std::string_view text, int& value);

}  // namespace vantaro::TextLists
