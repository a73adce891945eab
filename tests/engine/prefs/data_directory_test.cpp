/*
 * Checks which directory is chosen from XDG_DATA_HOME and HOME, first by passing values straight
 * to DataDirectoryFor, then through the real environment with DefaultDataDirectory, which also
 * creates it.
 */
#include "engine/prefs/data_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/engine/prefs/prefs_test_support.h"

namespace engine {
namespace {

TEST(DataDirectoryTest, PrefersAnAbsoluteXdgDataHomeThenHome) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    std::optional<std::filesystem::path> expected;
  };
  // An empty or relative XDG_DATA_HOME counts as unset and HOME decides; without a usable HOME
  // there is no directory.
  const Case cases[] = {
      {"/data", "/home/ann", "/data/vantaro"},
      {nullptr, "/home/ann", "/home/ann/.local/share/vantaro"},
      {"", "/home/ann", "/home/ann/.local/share/vantaro"},
      {"relative/data", "/home/ann", "/home/ann/.local/share/vantaro"},
      {nullptr, "", std::nullopt},
      {nullptr, nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xdgDataHome ? c.xdgDataHome : "(unset)") + " / " +
                 (c.home ? c.home : "(unset)"));
    EXPECT_EQ(DataDirectoryFor(c.xdgDataHome, c.home), c.expected);
  }
}

TEST(DataDirectoryTest, CreatesTheDefaultDirectory) {
  testing::ScratchDirectory scratch;
  const char* saved = std::getenv("XDG_DATA_HOME");
  // Copied, because setenv may invalidate the pointer getenv returned.
  const std::optional<std::string> previous =
      saved ? std::optional<std::string>(saved) : std::nullopt;
  setenv("XDG_DATA_HOME", (scratch.Path() / "share").c_str(), 1);
  const std::filesystem::path directory = DefaultDataDirectory();
  // Restored before the checks, so the environment is back whatever they find.
  if (previous) {
    setenv("XDG_DATA_HOME", previous->c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  EXPECT_EQ(directory, scratch.Path() / "share" / "vantaro");
  EXPECT_TRUE(std::filesystem::is_directory(directory));
}

}  // namespace
}  // namespace engine
