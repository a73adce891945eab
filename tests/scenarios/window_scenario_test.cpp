// The real game in a window, as a player meets it: it boots to the main menu, a press held on
// the playfield starts level 1 and plays it to the game over panel (won, or lost to the
// traffic: the window runs on the machine's clock, so the traffic meets the cars where the
// frame times put it), and closing the window (through the X server, as a window manager does)
// ends the game with success and every preference it wrote kept.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/engine/platform/test_display.h"
#include "tests/scenarios/game_process.h"
#include "tests/scenarios/played_run.h"
#include "tests/scenarios/x11_window_close.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace vantaro {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Game seconds: the menu is up well before the first picture, the press comes after it, and
// the second picture shows the level under way, before the first car reaches the road.
constexpr double kMenuShotAt = 4;
constexpr double kPressAt = 5;
constexpr double kPlayShotAt = 5.8;

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
};

std::optional<Picture> Load(const fs::path& file) {
  Picture picture;
  int channels = 0;
  unsigned char* pixels = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 3);
  if (!pixels) return std::nullopt;
  picture.rgb.assign(pixels, pixels + static_cast<std::size_t>(picture.width) * picture.height * 3);
  stbi_image_free(pixels);
  return picture;
}

std::size_t DistinctColours(const Picture& picture) {
  std::set<unsigned> colours;
  for (std::size_t i = 0; i + 2 < picture.rgb.size(); i += 3) {
    colours.insert(picture.rgb[i] << 16 | picture.rgb[i + 1] << 8 | picture.rgb[i + 2]);
  }
  return colours.size();
}

// The share of pixels where some channel differs by more than a little.
double ChangedShare(const Picture& a, const Picture& b) {
  if (a.rgb.size() != b.rgb.size() || a.rgb.empty()) return 1;
  std::size_t changed = 0;
  for (std::size_t i = 0; i + 2 < a.rgb.size(); i += 3) {
    bool differs = false;
    for (int c = 0; c < 3; ++c) differs = differs || std::abs(a.rgb[i + c] - b.rgb[i + c]) > 24;
    changed += differs;
  }
  return static_cast<double>(changed) / static_cast<double>(a.rgb.size() / 3);
}

// Sets an environment variable for as long as it lives (the game started meanwhile gets it).
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    setenv(name, value, 1);
  }
  ~ScopedEnvironment() {
    if (_old) {
      setenv(_name, _old->c_str(), 1);
    } else {
      unsetenv(_name);
    }
  }

 private:
  const char* _name;
  std::optional<std::string> _old;
};

// Where a line of the log starts; npos when it is not there.
std::size_t Find(const std::string& log, const std::string& line) { return log.find(line); }

TEST(WindowScenarioTest, BootsToTheMenuPlaysLevelOneAndClosesWithEverythingKept) {
  std::string why;
  if (!engine::test_support::EnsureDisplay(why)) GTEST_SKIP() << "no window tests: " << why;
  // No sound card on a test machine: SDL's silent driver stands in for one.
  const ScopedEnvironment silentSound("SDL_AUDIODRIVER", "dummy");

  engine::testing::ScratchDirectory scratch;
  const fs::path data = scratch.Path() / "data";
  const fs::path script = scratch.Path() / "hold.txt";
  const fs::path menuShot = scratch.Path() / "menu.png", playShot = scratch.Path() / "play.png";
  // Held from the press on: level 1 sends its cars one after another while the press lasts.
  std::ofstream(script) << kPressAt << " down 0.5 0.4\n";

  testing::BackgroundGame game(
      {"--verbose", "--window", "540x960", "--data-dir", data.string(), "--seed", "1", "--input",
       script.string(), "--screenshot-at", std::to_string(kMenuShotAt) + "=" + menuShot.string(),
       "--screenshot-at", std::to_string(kPlayShotAt) + "=" + playShot.string()},
      scratch.Path());
  const bool over = game.WaitUntil(
      [&] { return Find(game.Log(), "screen open: GameOverPanel") != std::string::npos; }, 300s);
  ASSERT_TRUE(over) << "no game over panel; the log:\n" << game.Log();
  ASSERT_TRUE(testing::CloseWindowOfProcess(game.Pid(), why)) << why;
  const std::optional<int> exitCode = game.WaitForExit(60s);
  const std::string log = game.Log();
  ASSERT_EQ(exitCode, 0) << log;

  // What each picture shows, by the log: the menu taking presses, then the level playing.
  const std::size_t menuUp = Find(log, "first interactive frame: the main menu");
  const std::size_t menuTaken = Find(log, "screenshot " + menuShot.string());
  const std::size_t playing = Find(log, "screen open: InGamePanel");
  const std::size_t playTaken = Find(log, "screenshot " + playShot.string());
  const std::size_t ended = Find(log, "screen open: GameOverPanel");
  ASSERT_NE(menuTaken, std::string::npos) << log;
  ASSERT_NE(playTaken, std::string::npos) << log;
  EXPECT_LT(menuUp, menuTaken) << log;
  EXPECT_LT(menuTaken, playing) << log;
  EXPECT_LT(playing, playTaken) << log;
  EXPECT_LT(playTaken, ended) << log;
  EXPECT_TRUE(testing::ErrorLines(log).empty()) << log;

  const std::optional<Picture> menu = Load(menuShot), play = Load(playShot);
  ASSERT_TRUE(menu && play);
  EXPECT_EQ(menu->width * 960, menu->height * 540) << "portrait 9:16";
  EXPECT_GE(DistinctColours(*menu), 64u) << "a drawn scene, not a blank screen";
  EXPECT_GE(DistinctColours(*play), 64u);
  EXPECT_GT(ChangedShare(*menu, *play), 0.02) << "the menu's hints gone, the HUD up, cars moved";

  // Written at the start, and as the level ended, moments before the window closed.
  EXPECT_EQ(testing::StoredInt("currentLevel", data, scratch.Path()), 1);
  if (Find(log, "Level won") != std::string::npos) {
    EXPECT_EQ(testing::StoredInt("LeftCarCountOfLastLevel", data, scratch.Path()), 3);
  } else {
    EXPECT_EQ(testing::StoredInt("CurrentComboProgress", data, scratch.Path()), 0)
        << "a crash ends the combo";
  }
}

// On a display of 1024 × 768 the window (9:16, 90 % of the height at most) lies wholly on it.
TEST(WindowScenarioTest, TheWindowFitsASmallDisplay) {
  std::string why;
  const auto display = engine::test_support::SmallDisplay::Start(1024, 768, why);
  if (!display) GTEST_SKIP() << "no small display: " << why;
  const ScopedEnvironment onIt("DISPLAY", display->Display().c_str());
  const ScopedEnvironment silentSound("SDL_AUDIODRIVER", "dummy");
  engine::testing::ScratchDirectory scratch;
  const testing::GameProcessOutcome run = testing::RunGameProcess(
      {"--verbose", "--frames", "5", "--data-dir", (scratch.Path() / "data").string()},
      scratch.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  int width = 0, height = 0, x = -1, y = -1;
  const std::size_t at = Find(run.err, "window ");
  ASSERT_NE(at, std::string::npos) << run.err;
  ASSERT_EQ(
      std::sscanf(run.err.c_str() + at, "window %dx%d points at (%d, %d)", &width, &height, &x, &y),
      4)
      << run.err.substr(at, 80);
  EXPECT_LE(height, 768 * 9 / 10);
  EXPECT_NEAR(static_cast<double>(width) / height, 9.0 / 16.0, 0.01);
  EXPECT_GE(x, 0);
  EXPECT_GE(y, 0);
  EXPECT_LE(x + width, 1024);
  EXPECT_LE(y + height, 768);
}

}  // namespace
}  // namespace vantaro
