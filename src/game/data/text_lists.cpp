/*
 * Cuts text into pieces at a separator and turns a piece into an int. The two functions share no
 * state; only the parser strips white space, so pieces keep theirs until then.
 */
#include "src/game/data/text_lists.h"

#include <charconv>
#include <system_error>

namespace vantaro::TextLists {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, end - start));
    // After a trailing separator this equals text.size(), which find and substr both accept: "a,"
    // gives "a" and "".
    start = end + 1;
  }
}

bool TryParseInt(std::string_view text, int& value) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  // from_chars takes '-' but not '+'.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // from_chars stops at the first non-digit without an error, so "12x" is caught by end falling
  // short.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  value = parsed;
  return true;
}

}  // namespace vantaro::TextLists
