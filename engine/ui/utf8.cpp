/*
 * Decodes and encodes UTF-8 one code point at a time. Counting, seeking and trimming all go
 * through Next, so they agree on how malformed bytes are split up. Next moves the offset by at
 * least one byte whenever it returns true, which is what lets the loops here end on broken input.
 */
#include "engine/ui/utf8.h"

namespace engine::utf8 {

bool Next(std::string_view text, std::size_t& offset, char32_t& codePoint) {
  if (offset >= text.size()) return false;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(offset);
  int length;
  char32_t value;
  if (lead < 0x80) {
    codePoint = lead;
    ++offset;
    return true;
  }
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
  } else {
    codePoint = kReplacement;
    ++offset;
    return true;
  }
  // A sequence cut off by the end of the text gives up just its lead byte; the bytes after it are
  // read again by the next call.
  if (offset + length > text.size()) {
    codePoint = kReplacement;
    ++offset;
    return true;
  }
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(offset + i);
    if ((next & 0xC0) != 0x80) {
      codePoint = kReplacement;
      ++offset;
      return true;
    }
    value = (value << 6) | (next & 0x3F);
  }
  // Indexed by length: the smallest value that needs that many bytes. The overlong pair C0 80
  // decodes to 0, below 0x80, so it is refused and its two bytes read as two replacements.
  static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid =
      value >= kMinimum[length] && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
  if (!valid) {
    codePoint = kReplacement;
    ++offset;
    return true;
  }
  codePoint = value;
  offset += length;
  return true;
}

void Append(std::string& out, char32_t cp) {
  // Surrogates and values past 0x10FFFF have no UTF-8 form; they are written as U+FFFD, the bytes
  // EF BF BD.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // U+00E9, for example, gives C3 (0xC0 | 3) and then A9 (0x80 | 0x29).
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::size_t CodePointCount(std::string_view text) {
  std::size_t offset = 0, count = 0;
  char32_t cp;
  while (Next(text, offset, cp)) ++count;
  return count;
}

std::size_t OffsetOfCodePoint(std::string_view text, std::size_t count) {
  std::size_t offset = 0;
  char32_t cp;
  for (std::size_t i = 0; i < count && Next(text, offset, cp); ++i) {
  }
  return offset;
}

void PopBack(std::string& text) {
  // Step back over continuation bytes to the start of the last code point.
  std::size_t start = text.size();
  while (start > 0) {
    --start;
    if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) break;
  }
  // A lone run of continuation bytes decodes as one replacement per byte: drop only one.
  std::size_t offset = start;
  char32_t cp;
  // With "a" and two stray 80 bytes, the walk back stops at the "a", whose decoding ends at 1 and
  // not at 3, so the text shrinks from 3 bytes to 2. For empty text Next returns false and the
  // size stays 0.
  if (Next(text, offset, cp) && offset != text.size()) start = text.size() - 1;
  text.resize(start);
}

}  // namespace engine::utf8
