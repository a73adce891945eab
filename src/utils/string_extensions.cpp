/*
 * Recases a copy of the text in one pass, with a flag raised by spaces choosing between upper and
 * lower case.
 */
#include "src/utils/string_extensions.h"

namespace vantaro::StringExtensions {
namespace {
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

std::string ToFirstLettersUpper(std::string_view text) {
  std::string result(text);
  bool atWordStart = true;
  for (char& c : result) {
    if (c == ' ') {
      atWordStart = true;
      continue;
    }
    c = atWordStart ? AsciiUpper(c) : AsciiLower(c);
    // Any byte other than a space ends the word start, so "3D" becomes "3d".
    atWordStart = false;
  }
  return result;
}

}  // namespace vantaro::StringExtensions
