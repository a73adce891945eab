#pragma once
// UTF-8 helpers for texts and text entry. Invalid bytes read as U+FFFD, one byte each, so
// broken input never stalls a loop.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Reads the code point at `offset` and moves `offset` past it; false at the end.
bool Next(std::string_view text, std::size_t& offset, char32_t& codePoint);
void Append(std::string& out, char32_t codePoint);
std::size_t CodePointCount(std::string_view text);
// The byte offset where code point number `count` starts (the size when there are fewer).
std::size_t OffsetOfCodePoint(std::string_view text, std::size_t count);
void PopBack(std::string& text);

}  // namespace engine::utf8
