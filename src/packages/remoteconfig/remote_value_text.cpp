/*
 * Turns text into numbers, switches and parts, reporting bad input as an empty optional. The
 * whole-number and floating-point parsers both trim, drop a leading plus and then require
 * from_chars to consume everything left, so "12px" is no value rather than 12. ParseFloat narrows
 * the result of ParseDouble.
 */
#include "src/packages/remoteconfig/remote_value_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace vantaro::RemoteValueText {
namespace {

// Tests ASCII codes directly because std::isspace depends on the C locale and is undefined for
// negative char values.
bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The trimmed number with a leading '+' dropped (from_chars takes '-' only); none when nothing
// is left or a second sign follows.
std::optional<std::string_view> NumberPart(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // Without this check "+-5" would lose its plus and read as -5.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  const std::optional<std::string_view> number = NumberPart(text);
  if (!number) return std::nullopt;
  T value{};
  const char* end = number->data() + number->size();
  auto [stop, error] = std::from_chars(number->data(), end, value);
  // For int, "2147483648" fails through the error code, while "1.5" fails because parsing stops at
  // the point.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) {
  return ParseWhole<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
  const std::optional<std::string_view> number = NumberPart(text);
  if (!number) return std::nullopt;
  // Only digits, signs, '.' and an exponent: from_chars would also take "inf" and "nan".
  for (char c : *number) {
    const bool allowed =
        (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
    if (!allowed) return std::nullopt;
  }
  double value = 0;
  const char* end = number->data() + number->size();
  auto [stop, error] = std::from_chars(number->data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<float> ParseFloat(std::string_view text) {
  std::optional<double> value = ParseDouble(text);
  // The range is checked before the cast, because converting a double beyond float's range, such
  // as 1e39, is undefined.
  if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*value);
}

std::optional<bool> ParseBool(std::string_view text) {
  text = Trim(text);
  auto equalsIgnoringCase = [&](std::string_view word) {
    // Equal lengths keep text[i] in bounds. The word must be lower case, since only the text is
    // folded.
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      char c = text[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != word[i]) return false;
    }
    return true;
  };
  if (equalsIgnoringCase("true")) return true;
  if (equalsIgnoringCase("false")) return false;
  return std::nullopt;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      // Also reached when no separator exists, so the result has at least one part: empty text
      // gives one empty part, which ParseInt rejects. After a trailing separator start equals the
      // size, which substr accepts.
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace vantaro::RemoteValueText
