/*
 * Builds CLI11 validators that judge the text of an option before it is converted. The numeric
 * ones read it with std::from_chars, which ignores the locale, and insist that the whole text is
 * used up. A validator answers with an empty string to accept and with a message to refuse. The
 * phrase describing the accepted range is made once and serves both as the message and as the
 * option's description in the help.
 */
#include "app/option_checks.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/escaped_text.h"

namespace vantaro::app {
namespace {

std::string Got(const std::string& text) {
  return fmt::format(", got '{}'", engine::EscapedText(text));
}

std::string WholeNumberText(long long least, long long most) {
  // A limit that is just the type's maximum reads as no limit: WholeNumberCheck(0) says "a whole
  // number ≥ 0", and a range of 1 to 50 says "from 1 to 50". This changes the wording alone; a
  // value above the maximum is still refused.
  if (most == std::numeric_limits<int>::max() || most == std::numeric_limits<long long>::max()) {
    return fmt::format("a whole number ≥ {}", least);
  }
  return fmt::format("a whole number from {} to {}", least, most);
}

std::string NumberText(double least, double most) {
  if (most >= std::numeric_limits<float>::max()) return fmt::format("a number ≥ {}", least);
  return fmt::format("a number from {} to {}", least, most);
}

template <class T>
bool ParseWhole(const std::string& text, T& value) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // from_chars stops at the first character it cannot use, so "12abc" parses as 12 with `end`
  // short of `last` and is refused here. A number too big for T comes back as an error rather than
  // wrapped.
  return !text.empty() && error == std::errc() && end == last;
}

}  // namespace

CLI::Validator WholeNumberCheck(long long least, long long most) {
  const std::string expected = WholeNumberText(least, most);
  // Captured by copy, because the validator outlives this call and its parameters.
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        long long value = 0;
        if (!ParseWhole(text, value) || value < least || value > most) {
          return "expected " + expected + Got(text);
        }
        return {};
      },
      expected);
}

CLI::Validator SeedCheck() {
  const std::string expected =
      fmt::format("a whole number from 0 to {}", std::numeric_limits<std::uint64_t>::max());
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        std::uint64_t value = 0;
        // from_chars takes no sign for an unsigned number: "-1" is refused, not wrapped.
        if (!ParseWhole(text, value)) return "expected " + expected + Got(text);
        return {};
      },
      expected);
}

CLI::Validator NumberCheck(double least, double most) {
  const std::string expected = NumberText(least, most);
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        double value = 0;
        const char* last = text.data() + text.size();
        const auto [end, error] = std::from_chars(text.data(), last, value);
        // from_chars accepts "nan" and "inf". NaN compares false with both limits and would slip
        // through the range test, so finiteness is tested on its own.
        if (text.empty() || error != std::errc() || end != last || !std::isfinite(value) ||
            value < least || value > most) {
          return "expected " + expected + Got(text);
        }
        return {};
      },
      expected);
}

CLI::Validator NonEmptyCheck() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        // Only emptiness is tested; whether the path exists or can be opened shows when it is
        // used.
        return text.empty() ? std::string("expected a file or folder name, got an empty one")
                            : std::string();
      },
      "NAME");
}

}  // namespace vantaro::app
