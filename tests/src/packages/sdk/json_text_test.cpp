/*
 * Checks the helpers that append JSON text to a string and those that turn seconds since the Unix
 * epoch into UTC text and back. Strings are judged by parsing them again, while numbers, objects
 * and times are compared as exact text. Nested objects write into the same string as their parent,
 * so the order of calls is the order of the output.
 */
#include "src/packages/sdk/json_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace vantaro {
namespace {

TEST(JsonTextTest, StringsAreEscapedSoTheyReadBackAsWritten) {
  for (const std::string text :
       {std::string("plain"), std::string("quote \" and \\ slash"), std::string("line\nbreak\ttab"),
        std::string("\x01\x1f"), std::string("Zürich 東京")}) {
    std::string out;
    AppendJsonString(out, text);
    // Parsing is the real check: JSON forbids raw control characters such as 0x01 inside a string,
    // so an unescaped one would make the parse throw.
    EXPECT_EQ(nlohmann::json::parse(out).get<std::string>(), text) << out;
  }
}

// A data engineer tells a floating value from an integer by its text.
TEST(JsonTextTest, FloatingValuesAlwaysReadAsFloating) {
  struct Case {
    double value;
    const char* text;
  };
  // Whole values keep a ".0" unless they carry an exponent. JSON has no form for NaN or infinity,
  // so both become null.
  for (const Case& c :
       {Case{12.0, "12.0"}, Case{2.85, "2.85"}, Case{-0.5, "-0.5"}, Case{1e20, "1e+20"},
        Case{0.0, "0.0"}, Case{std::numeric_limits<double>::quiet_NaN(), "null"},
        Case{std::numeric_limits<double>::infinity(), "null"}}) {
    std::string out;
    AppendJsonDouble(out, c.value);
    EXPECT_EQ(out, c.text);
  }
}

TEST(JsonTextTest, AnObjectWithNestedMembers) {
  std::string out;
  JsonObjectText object(out);
  object.String("name", "LevelTaskEvent");
  JsonObjectText params = object.Object("params");
  params.Integer("LevelTaskIndex", 3);
  params.Double("LevelTaskTime", 4.0);
  params.Bool("won", true);
  // The inner object must end before the outer one, as each End writes its brace at the current
  // end of the shared string.
  params.End();
  object.End();
  EXPECT_EQ(
      out,
      R"({"name":"LevelTaskEvent","params":{"LevelTaskIndex":3,"LevelTaskTime":4.0,"won":true}})");
}

TEST(JsonTextTest, UtcTimesAreIsoWithMillisecondsAndReadBack) {
  // One instance serves every case, and the last one jumps back to 2000, so no output may depend
  // on the time before it.
  UtcTimeText time;
  struct Case {
    double seconds;
    const char* text;
  };
  // Milliseconds are cut, not rounded: 12.9999 seconds gives 12.999 and does not spill into second
  // 13. The loss of 0.0009 stays within the tolerance below.
  for (const Case& c : {Case{1767225600.0, "2026-01-01T00:00:00.000Z"},
                        Case{1767225612.345, "2026-01-01T00:00:12.345Z"},
                        Case{1767225612.9999, "2026-01-01T00:00:12.999Z"},
                        Case{951782400.5, "2000-02-29T00:00:00.500Z"}}) {
    std::string out;
    time.Append(out, c.seconds);
    EXPECT_EQ(out, std::string("\"") + c.text + "\"");
    double back = 0;
    ASSERT_TRUE(ParseUtcTime(c.text, back)) << c.text;
    EXPECT_NEAR(back, c.seconds, 0.001) << c.text;
  }
}

TEST(JsonTextTest, TextThatIsNotAUtcTimeIsRefused) {
  double seconds = 0;
  // Refused here are empty text, a bare number, a date without a time, month 13, an offset in
  // place of Z, a dot without digits and a space in place of the T.
  for (const char* text :
       {"", "638712345678901234", "2026-01-01", "2026-13-01T00:00:00Z", "2026-01-01T00:00:00+02:00",
        "2026-01-01T00:00:00.Z", "2026-01-01 00:00:00Z"}) {
    EXPECT_FALSE(ParseUtcTime(text, seconds)) << text;
  }
  EXPECT_TRUE(ParseUtcTime("2026-01-01T00:00:00", seconds)) << "the Z may be left out";
}

}  // namespace
}  // namespace vantaro
