/*
 * Writes JSON text straight into the caller's string and converts times to and from UTC text.
 * JsonObjectText puts a comma and the escaped key before each value, then leaves the value to the
 * append functions. Nested objects share the parent's string, so the order of calls is the order
 * of the text.
 */
#include "src/packages/sdk/json_text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace vantaro {

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  // Start of the run not yet copied. Plain bytes are only counted, then copied in one append when
  // an escape or the end is reached: for a"b the run "a" is copied, the quote escaped, and the run
  // restarts at b.
  std::size_t plainFrom = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.data() + plainFrom, i - plainFrom);
    plainFrom = i + 1;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        fmt::format_to(std::back_inserter(out), "\\u{:04x}", c);
    }
  }
  out.append(text.data() + plainFrom, text.size() - plainFrom);
  out += '"';
}

void AppendJsonDouble(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buffer[32];
  // Without a precision, to_chars gives the shortest text that reads back as the same double. 12.0
  // comes out as "12" and gets ".0" below; "1e+30" already has an "e" and stays.
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  out += text;
  if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void JsonObjectText::Key(std::string_view key) {
  if (!_first) _out += ',';
  _first = false;
  AppendJsonString(_out, key);
  _out += ':';
}

void JsonObjectText::String(std::string_view key, std::string_view value) {
  Key(key);
  AppendJsonString(_out, value);
}

void JsonObjectText::Integer(std::string_view key, std::int64_t value) {
  Key(key);
  char buffer[24];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  _out.append(buffer, end);
}

void JsonObjectText::Double(std::string_view key, double value) {
  Key(key);
  AppendJsonDouble(_out, value);
}

void JsonObjectText::Bool(std::string_view key, bool value) {
  Key(key);
  _out += value ? "true" : "false";
}

std::string& JsonObjectText::Member(std::string_view key) {
  Key(key);
  return _out;
}

JsonObjectText JsonObjectText::Object(std::string_view key) {
  Key(key);
  // The child's constructor writes the opening brace. Until the child is ended, a write through
  // the parent would land inside the child's braces.
  return JsonObjectText(_out);
}

void UtcTimeText::Append(std::string& out, double epochSeconds) {
  // Floor, not truncation, keeps the milliseconds positive before 1970: -0.25 gives second -1 and
  // 750 ms, that is 23:59:59.750.
  const double whole = std::floor(epochSeconds);
  const auto second = static_cast<std::int64_t>(whole);
  int millis = static_cast<int>((epochSeconds - whole) * 1000.0);
  // A tiny negative time such as -1e-20 floors to -1, and the subtraction rounds to exactly 1,
  // giving 1000. The cap keeps the fraction at three digits.
  if (millis > 999) millis = 999;
  if (second != _second) {
    _second = second;
    const std::time_t t = static_cast<std::time_t>(second);
    std::tm utc{};
    gmtime_r(&t, &utc);
    std::snprintf(_prefix, sizeof _prefix, "%04d-%02d-%02dT%02d:%02d:%02d", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
  }
  out += '"';
  out += _prefix;
  out += '.';
  out += static_cast<char>('0' + millis / 100);
  out += static_cast<char>('0' + millis / 10 % 10);
  out += static_cast<char>('0' + millis % 10);
  out += "Z\"";
}

bool ParseUtcTime(std::string_view text, double& epochSeconds) {
  std::tm utc{};
  int consumed = 0;
  const std::string copy(text);
  // %n is not counted in the result, hence six fields and a separate length check.
  // "2026-1-01T00:00:00" fills all six but consumes 18 characters and fails; a length of 19 also
  // makes the substr below valid.
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &utc.tm_year, &utc.tm_mon,
                  &utc.tm_mday, &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &consumed) != 6 ||
      consumed != 19) {
    return false;
  }
  std::string_view rest = text.substr(19);
  double fraction = 0;
  if (!rest.empty() && rest.front() == '.') {
    // Starts past the dot, so a value still at 1 after the loop means a dot with no digits, which
    // is refused.
    std::size_t digits = 1;
    double scale = 0.1;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') {
      fraction += (rest[digits] - '0') * scale;
      scale /= 10;
      ++digits;
    }
    if (digits == 1) return false;
    rest.remove_prefix(digits);
  }
  if (rest == "Z") rest.remove_prefix(1);
  if (!rest.empty()) return false;
  if (utc.tm_mon < 1 || utc.tm_mon > 12 || utc.tm_mday < 1 || utc.tm_mday > 31 ||
      utc.tm_hour > 23 || utc.tm_min > 59 || utc.tm_sec > 60) {
    return false;
  }
  // std::tm counts years from 1900 and months from 0, so this comes after the range checks, which
  // use the calendar's numbers. timegm reads the fields as UTC, whatever the local time zone.
  utc.tm_year -= 1900;
  utc.tm_mon -= 1;
  epochSeconds = static_cast<double>(timegm(&utc)) + fraction;
  return true;
}

std::string UtcTimeString(double epochSeconds) {
  std::string text;
  UtcTimeText().Append(text, epochSeconds);
  return text.substr(1, text.size() - 2);
}

}  // namespace vantaro
