/*
 * Checks which addresses IsOpenableUrl accepts, and that OpenUrl answers a refused one with false
 * and a logged error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/open_url.h"

namespace engine {
namespace {

TEST(OpenUrlTest, OnlyPlainWebAndMailAddressesAreOpened) {
  struct Case {
    std::string url;
    bool openable;
  };
  // The explicit length 22 covers 20 characters of address, the NUL and the x. Without it the
  // string would stop at the NUL and become an ordinary address.
  const std::vector<Case> cases = {
      {"https://example.com/privacy", true},
      {"HTTP://example.com", true},
      {"mailto:help@example.com", true},
      {"https://example.com/a?b=c&d=e#f", true},
      {"", false},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},                      // would read as an option
      {"https://example.com/a b", false},     // a space splits arguments in careless hands
      {"https://example.com/\nnext", false},
      {std::string("https://example.com/\0x", 22), false},
      {"https://example.com/" + std::string(3000, 'a'), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
}

TEST(OpenUrlTest, ARefusedAddressIsLoggedAndNotOpened) {
  // Compared with the count before the call, since earlier tests may have logged errors too.
  const int errors = Log::ErrorCount();
  EXPECT_FALSE(OpenUrl("file:///etc/passwd"));
  EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

}  // namespace
}  // namespace engine
