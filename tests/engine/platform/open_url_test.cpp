/*
 * Checks which addresses may be opened, what is logged for a refused one and what the launcher
 * receives for an accepted one. The first test asks IsOpenableUrl alone; the others call OpenUrl
 * and watch the log stream or a script named xdg-open. That script is found through PATH, which
 * the last test changes for the whole process during the call.
 */
#include "engine/platform/open_url.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(OpenUrlTest, OnlyHttpsAddressesOfPlainUrlCharactersAreOpened) {
  struct Case {
    // A std::string can hold a NUL when its length is given: the row with 22 has 20 characters of
    // address, the NUL and an x.
    std::string url;
    bool openable;
  };
  const std::vector<Case> cases = {
      {"https://example.com/privacy", true},
      {"HTTPS://example.com", true},
      {"https://example.com/a?b=c&d=e#f", true},
      {"https://example.com/a;b'c(d)", true},  // legal URL marks: one argument, no shell
      {"https://example.com/%22%3B", true},
      {"", false},
      {"https://", false},
      {"https:///etc/passwd", false},  // no host
      {"http://example.com", false},
      {"mailto:help@example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},  // would read as an option
      {" https://example.com", false},
      {"https://example.com/\";rm -rf ~", false},
      {"https://example.com/`id`", false},
      {"https://example.com/$(id)|x", false},
      {"https://example.com/a b", false},
      {"https://example.com/\nnext", false},
      {"https://example.com/\r", false},
      {std::string("https://example.com/\0x", 22), false},
      {"https://ex\xC3\xA4mple.com", false},
      {"https://example.com/" + std::string(3000, 'a'), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
}

TEST(OpenUrlTest, ARefusedAddressIsNotOpenedAndWarnsWithItsOddCharactersBlanked) {
  std::vector<LogMessage> said;
  const auto id = Log::Stream().Subscribe([&](const LogMessage& m) { said.push_back(m); });
  EXPECT_FALSE(OpenUrl("file:///etc/passwd\nforged line"));
  // The subscriber writes into a local vector, so it must be gone before that vector is.
  Log::Stream().UnSubscribe(id);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].kind, LogKind::Warning);
  EXPECT_EQ(said[0].message.find('\n'), std::string::npos) << said[0].message;
  // The line break and the space each become a question mark, which keeps the address readable on
  // a single log line.
  EXPECT_NE(said[0].message.find("file:///etc/passwd?forged?line"), std::string::npos)
      << said[0].message;
}

// A stand-in launcher first on the PATH writes down the arguments it was given, one a line.
TEST(OpenUrlTest, TheLauncherGetsTheAddressAsItsOneArgument) {
  namespace fs = std::filesystem;
  // The process id keeps test programs running side by side out of each other's folder.
  const fs::path folder = fs::path(::testing::TempDir()) / ("open_url_" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path said = folder / "arguments";
  const fs::path launcher = folder / "xdg-open";
  // The script writes to a .part file and renames it when finished, so the wait below cannot find
  // a half-written list.
  std::ofstream(launcher) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \""
                          << said.string() << ".part\"\nmv \"" << said.string() << ".part\" \""
                          << said.string() << "\"\n";
  fs::permissions(launcher, fs::perms::owner_all);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (folder.string() + ":" + path).c_str(), 1);

  const std::string url = "https://example.com/a;b'c(d)&e=$HOME";
  const bool opened = OpenUrl(url);
  // Put back before the assertion, which on failure would leave the test with PATH still changed.
  setenv("PATH", path.c_str(), 1);
  ASSERT_TRUE(opened);
  // The launcher may still be running when OpenUrl returns, so its file is awaited for up to 500 *
  // 10 ms, about 5 seconds.
  for (int i = 0; i < 500 && !fs::exists(said); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream in(said);
  const std::string arguments((std::istreambuf_iterator<char>(in)), {});
  // A shell in between would have split the address at the semicolon or expanded $HOME, and the
  // text would differ.
  EXPECT_EQ(arguments, url + "\n");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace engine
