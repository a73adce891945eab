#pragma once
// Lists kept in the preference store (owned cars, owned themes) and level orders pasted by
// designers are comma-separated text.
#include <string>
#include <string_view>
#include <vector>

namespace vantaro::CommaSeparatedList {

// Splits at every comma and keeps empty parts ("a,,b" -> a, "", b; "a," -> a, ""), except that
// an empty text is an empty list: a list that was never written must not read as one nameless
// entry.
std::vector<std::string> Split(std::string_view text);

// The parts joined with commas, no spaces. Split undoes it for every list except one holding a
// single empty name, which reads back as empty.
std::string Join(const std::vector<std::string>& parts);

}  // namespace vantaro::CommaSeparatedList
