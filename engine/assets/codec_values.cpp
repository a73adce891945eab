/*
 * Reads integers, floating-point numbers and colors from JSON with range checks, and words the
 * choices of an enum. Each reader returns true with its output written, or false through
 * context.Fail. ReadColor hands arrays to ReadNumbers, which passes each element to ReadNumber, so
 * the same finite and range tests apply to them.
 */
#include "engine/assets/codec_values.h"

#include <cmath>
#include <cstdio>

namespace engine::codec_detail {

bool ReadInteger(const Json& json, ParseContext& context, long long min, unsigned long long max,
                 long long& asSigned, unsigned long long& asUnsigned) {
  if (!json.is_number_integer())
    return context.Fail("expected a whole number, got " + DescribeJson(json));
  const std::string range =
      " is out of range (" + std::to_string(min) + ".." + std::to_string(max) + ")";
  // The caller must make the same is_number_unsigned test to know which output was set. The parser
  // stores 5 as unsigned and -5 as signed.
  if (json.is_number_unsigned()) {
    asUnsigned = json.get<unsigned long long>();
    if (asUnsigned > max) return context.Fail(json.dump() + range);
    return true;
  }
  asSigned = json.get<long long>();
  // max is unsigned, so a negative value must not be cast for the comparison: -1 would become the
  // largest unsigned value and fail.
  if (asSigned < min || (asSigned > 0 && static_cast<unsigned long long>(asSigned) > max)) {
    return context.Fail(json.dump() + range);
  }
  return true;
}

bool ReadNumber(const Json& json, ParseContext& context, double limit, double& out) {
  if (!json.is_number()) return context.Fail("expected a number, got " + DescribeJson(json));
  out = json.get<double>();
  if (!std::isfinite(out) || std::fabs(out) > limit)
    return context.Fail(json.dump() + " is out of range");
  return true;
}

bool ReadNumbers(const Json& json, ParseContext& context, std::span<float> out) {
  const std::string expected = "expected an array of " + std::to_string(out.size()) + " numbers";
  if (!json.is_array()) return context.Fail(expected + ", got " + DescribeJson(json));
  if (json.size() != out.size()) return context.Fail(expected + ", got " + DescribeJson(json));
  for (std::size_t i = 0; i < out.size(); ++i) {
    auto step = context.Enter(i);
    double value = 0;
    // The float limit keeps the cast below from overflowing: 1e39 is a fine double but too large
    // for a float.
    if (!ReadNumber(json[i], context, std::numeric_limits<float>::max(), value)) return false;
    out[i] = static_cast<float>(value);
  }
  return true;
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ReadColor(const Json& json, ParseContext& context, Color& out) {
  const char* expected = "expected [r, g, b], [r, g, b, a] or \"#RRGGBB\", got ";
  if (json.is_string()) {
    const std::string& text = json.get_ref<const std::string&>();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
      return context.Fail(expected + json.dump());
    float channels[4] = {1, 1, 1, 1};
    // "#FF8000" has the pairs FF, 80 and 00, giving 1, 128 / 255 (about 0.502) and 0; with no
    // fourth pair alpha stays 1.
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
      const int high = HexDigit(text[i]);
      const int low = HexDigit(text[i + 1]);
      if (high < 0 || low < 0) return context.Fail(expected + json.dump());
      channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
  }
  if (!json.is_array() || (json.size() != 3 && json.size() != 4)) {
    return context.Fail(expected + DescribeJson(json));
  }
  float channels[4] = {1, 1, 1, 1};
  // The span is as long as the array, so three numbers leave alpha at 1. Values are not limited to
  // 0..1.
  if (!ReadNumbers(json, context, std::span<float>(channels, json.size()))) return false;
  out = Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

std::string EnumChoices(std::span<const std::pair<std::string_view, long long>> names) {
  std::string text;
  for (const auto& [name, number] : names) {
    if (!text.empty()) text += ", ";
    text += std::string(name) + " (" + std::to_string(number) + ")";
  }
  return text;
}

}  // namespace engine::codec_detail
