#include "src/packages/ad/ad_stored_time.h"

#include <gtest/gtest.h>

#include <string>

namespace vantaro {
namespace {

TEST(AdStoredTimeTest, AWrittenTimeReadsBackAsTheSameMomentInUtc) {
  const double now = 1767225600.25;  // 2026-01-01T00:00:00.25Z
  const std::string text = AdStoredTime::Encode(now);
  // The UTC kind sits in the top bits, above the ticks since 1 January 0001.
  EXPECT_EQ(std::stoll(text), 0x4000000000000000LL + 639028224002500000LL);
  ASSERT_TRUE(AdStoredTime::Decode(text).has_value());
  EXPECT_NEAR(*AdStoredTime::Decode(text), now, 1e-6);
  EXPECT_EQ(AdStoredTime::ToIsoText(now), "2026-01-01T00:00:00Z");
}

// A local time of the same format holds UTC ticks with the local kind (the sign bit): it reads
// as that moment whatever the time zone.
TEST(AdStoredTimeTest, ALocalKindTimeReadsAsItsUtcMoment) {
  const long long localKind = static_cast<long long>(0x8000000000000000ULL | 639028224000000000ULL);
  ASSERT_TRUE(AdStoredTime::Decode(std::to_string(localKind)).has_value());
  EXPECT_DOUBLE_EQ(*AdStoredTime::Decode(std::to_string(localKind)), 1767225600.0);
}

TEST(AdStoredTimeTest, TextsThatAreNotATimeReadAsNone) {
  for (const char* text : {"", "abc", "12 ", " 12", "1.5", "99999999999999999999",
                           "3155378976000000000" /* past the last representable tick */}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(AdStoredTime::Decode(text).has_value());
  }
}

}  // namespace
}  // namespace vantaro
