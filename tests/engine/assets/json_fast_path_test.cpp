#include "engine/assets/json_fast_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {
namespace {

// The same value to the bit: the same types all the way down (the library's == calls 1 and
// 1.0 equal; its dump tells them apart but not a signed from an unsigned 5).
::testing::AssertionResult SameJson(const Json& a, const Json& b, const std::string& at = "") {
  if (a.type() != b.type())
    return ::testing::AssertionFailure() << "types differ at '" << at << "'";
  if (a.is_object()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << "sizes differ at " << at;
    auto ia = a.begin();
    auto ib = b.begin();
    for (; ia != a.end(); ++ia, ++ib) {
      if (ia.key() != ib.key()) return ::testing::AssertionFailure() << "keys differ at " << at;
      if (auto same = SameJson(ia.value(), ib.value(), at + "/" + ia.key()); !same) return same;
    }
    return ::testing::AssertionSuccess();
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << "sizes differ at " << at;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (auto same = SameJson(a[i], b[i], at + "/" + std::to_string(i)); !same) return same;
    }
    return ::testing::AssertionSuccess();
  }
  if (a.dump() != b.dump()) {
    return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump() << " at " << at;
  }
  return ::testing::AssertionSuccess();
}

TEST(JsonFastPathTest, ReadsWhatTheLibraryReadsAsTheLibraryDoes) {
  const char* texts[] = {
      "{}",
      " [ ] ",
      "\t{\"a\" :\r\n[1, -1, 0, -0, 1.0, -0.0, 1e3, 1E-2, 2.5e+1, 18446744073709551615]}",
      "-9223372036854775808",
      "0.1",
      "3.4028234663852886e+38",
      "[true, false, null, \"\"]",
      "{\"a\": 1, \"b\": 2, \"a\": [3]}",  // the last value, at the first place
      "\"tab\\tquote\\\"slash\\/back\\\\ \\b\\f\\n\\r\"",
      "\"caf\xC3\xA9 \xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88 \xF0\x9F\x9A\x97\"",
      "{\"deep\": [[[[{\"x\": [0.25]}]]]]}",
  };
  for (const char* text : texts) {
    Json quick;
    ASSERT_TRUE(TryParseJsonQuickly(text, quick)) << text;
    EXPECT_TRUE(SameJson(quick, Json::parse(text))) << text;
  }
}

// What it does not take it leaves to the library: invalid texts (the library's error then
// names the fault) and the valid ones it does not read itself.
TEST(JsonFastPathTest, LeavesToTheLibraryWhatItDoesNotTake) {
  const char* texts[] = {"", "   ", "{", "[1,]", "{\"a\" 1}", "{\"a\":1,}", "[1 2]", "01", "1.",
                         ".5", "-", "1e", "+1", "tru", "nul", "[1] x", "\"open", "\"bad \\q\"",
                         "\"ctrl \x01\"", "\"\xC0\xAF\"", "\"\xED\xA0\x80\"",
                         "\"\xF4\x90\x80\x80\"", "\"\xE3\x83\"", "{1: 2}", "// no comments\n{}",
                         // valid, but the library's own reading
                         "\"\\u00e9\"", "18446744073709551616", "-9223372036854775809", "1e400",
                         "1e-400", "\xEF\xBB\xBF{}"};
  for (const char* text : texts) {
    Json quick;
    EXPECT_FALSE(TryParseJsonQuickly(text, quick)) << text;
  }
  std::string deep(300, '[');
  deep += std::string(300, ']');
  Json quick;
  EXPECT_FALSE(TryParseJsonQuickly(deep, quick));
  EXPECT_TRUE(Json::parse(deep).is_array());  // the library reads it
}

TEST(JsonFastPathTest, EveryShippedJsonFileReadsAsTheLibraryReadsIt) {
  const std::filesystem::path root = std::filesystem::path(VANTARO_SOURCE_DIR) / "assets";
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const Json library = Json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (library.is_discarded()) continue;  // not JSON the game reads
    Json quick;
    ASSERT_TRUE(TryParseJsonQuickly(text.str(), quick)) << entry.path();
    EXPECT_TRUE(SameJson(quick, library)) << entry.path();
    ++files;
  }
  EXPECT_GT(files, 50);  // the folder was found and read
}

}  // namespace
}  // namespace engine
