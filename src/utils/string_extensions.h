#pragma once
// Title case for names shown to the player.
#include <string>
#include <string_view>

namespace vantaro::StringExtensions {

// Each word (between single spaces) gets its first letter upper-cased and the rest
// lower-cased: "hELLO wORLD" -> "Hello World". Runs of spaces are kept as they are. Only ASCII
// letters change case; other bytes (UTF-8 sequences included) pass through untouched.
std::string ToFirstLettersUpper(std::string_view text);

}  // namespace vantaro::StringExtensions
