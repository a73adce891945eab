/*
 * Turns text into a single printable line by copying it byte by byte and replacing backslashes and
 * control characters with visible escapes.
 */
#include "engine/core/escaped_text.h"

#include <fmt/format.h>

namespace engine {

std::string EscapedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Unsigned, so UTF-8 byte 0xc3 compares as 195; as a signed char it is -61 and would pass the
    // control test.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (byte < 0x20 || byte == 0x7f) {
          out += fmt::format("\\x{:02x}", byte);
        } else {
          out += c;
        }
    }
  }
  return out;
}

}  // namespace engine
