// The game's window mode, run in-process under the tests' display.
#include "app/window_front_end.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/screenshot_options.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/sdl_mixer_audio_backend.h"
#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gl/ui_fonts.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "src/game/screens/privacy_policy.h"
#include "tests/engine/platform/test_display.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace vantaro::app {
namespace {

// Sets an environment variable (or removes it, given none) for as long as it lives.
class ScopedEnvironment {
 public:
  // The old value is copied into a string before the change, because setenv or unsetenv may
  // invalidate the pointer getenv returned. A variable that was not set leaves `_old` empty, which
  // is kept apart from one set to "".
  ScopedEnvironment(const char* name, std::optional<std::string> value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  // Puts back exactly what was there: a variable that did not exist is removed again, not left set
  // to an empty string.
  ~ScopedEnvironment() {
    if (_old) setenv(_name, _old->c_str(), 1);
    else unsetenv(_name);
  }

 private:
  // Kept as a bare pointer and used again in the destructor, so the name has to outlive the
  // object; the tests pass string literals.
  const char* _name;
  std::optional<std::string> _old;
};

const engine::Color kFill{0.9f, 0.3f, 0.1f};

// A full-screen image, the colour the screenshot should show.
void BuildFilledScreen(engine::Runtime& runtime) {
  // The window, its GL driver and the sound driver are loaded by now; keep them (see there).
  engine::test_support::PinLoadedLibraries();
  engine::Entity* root = runtime.CreateEntity("Canvas");
  root->AddComponent<engine::Canvas>();
  engine::Entity* fill = runtime.CreateEntity("Fill", root);
  auto* rect = fill->AddComponent<engine::RectTransform>();
  // Anchors on opposite corners with no extra size stretch the image over its parent, so the
  // middle pixel is covered whatever size the window turns out to have.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  fill->AddComponent<engine::Image>()->SetColor(kFill);
}

// What the log says when the privacy link is opened with an address the browser opener
// refuses, so no browser starts.
std::string WhatOpeningARefusedPrivacyLinkSays() {
  // The address is shared static state, so it is saved here and put back before returning. The
  // windowed test calls this both during the run and after it, and expects a different message
  // each time.
  const std::string address = PrivacyPolicy::Address();
  PrivacyPolicy::SetAddress("javascript:alert(1)");
  std::string said;
  // The handler writes to the local `said`, so it must be unsubscribed before this function
  // returns.
  const auto id = engine::Log::Stream().Subscribe(
      [&](const engine::LogMessage& m) { said += m.message + "\n"; });
  PrivacyPolicy::Open();
  engine::Log::Stream().UnSubscribe(id);
  PrivacyPolicy::SetAddress(address);
  return said;
}

// Both variables are removed, since either one could name a display. The scene callback must not
// run when no window can open.
TEST(WindowFrontEndTest, WithoutADisplayItSaysSoInOneLineAndExitsTwo) {
  const ScopedEnvironment noX("DISPLAY", std::nullopt);
  const ScopedEnvironment noWayland("WAYLAND_DISPLAY", std::nullopt);
  engine::Runtime runtime;
  bool built = false;
  ::testing::internal::CaptureStderr();
  const int code = RunWindowed(runtime, {}, [&] { built = true; });
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 2);
  EXPECT_FALSE(built);
  // Needed before the next check: on an empty string find() gives npos and size() - 1 wraps round
  // to the same value, so silence would pass as one line.
  ASSERT_FALSE(said.empty());
  // The first newline is also the last character, which means exactly one line: "abc\n" has size 4
  // and its newline at 3.
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
  EXPECT_NE(said.find("--headless"), std::string::npos) << said;
}

// Skips its tests where no display can be had. The log's error count is noted in SetUp and
// compared as a difference, so errors logged by earlier tests in the process do not matter.
class WindowedRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!engine::test_support::EnsureDisplay(why)) GTEST_SKIP() << "no window tests: " << why;
    errorsBefore = engine::Log::ErrorCount();
  }
  void TearDown() override { std::filesystem::remove(screenshot); }

  // The process id keeps test processes running side by side from writing to the same file.
  std::string screenshot =
      ::testing::TempDir() + "vantaro_window_mode_" + std::to_string(getpid()) + ".png";
  // No sound card on a test machine: SDL's silent driver stands in for one.
  ScopedEnvironment silentSound{"SDL_AUDIODRIVER", "dummy"};
  // Declared after `silentSound`, so the driver setting is in place before the runtime is made and
  // is restored only after the runtime is gone.
  engine::Runtime runtime;
  int errorsBefore = 0;
};

TEST_F(WindowedRunTest, RunsTheFramesAskedForWithItsDevicesAndWritesTheLastOne) {
  WindowOptions options;
  options.frames = 3;
  options.screenshot = screenshot;
  options.window.width = 540;
  options.window.height = 960;
  // The sound device opens beside the first frames and is in use from a frame on: the run is
  // a frame longer while it is not (within a bound).
  bool soundInUse = false;
  // Raises the limit in `options` while the run is going. If the device is first seen in use after
  // frame 5, frames 1 to 4 have each added one and the run ends at frame 7 instead of 3. Should it
  // never open, the limit stops growing at 600 and the `soundInUse` check fails.
  options.framePresented = [&] {
    soundInUse = soundInUse || dynamic_cast<engine::SdlMixerAudioBackend*>(
                                   &runtime.GetService<engine::AudioSystem>().Backend());
    if (!soundInUse && options.frames < 600) ++options.frames;
  };
  int builds = 0;
  const int code = RunWindowed(runtime, options, [&] {
    ++builds;
    // Everything else is up before the first scene: the real fonts, the window's size.
    EXPECT_NE(dynamic_cast<const engine::UiFonts*>(&engine::FontMetrics::Current()), nullptr);
    const engine::RenderSystem& render = runtime.GetService<engine::RenderSystem>();
    EXPECT_EQ(engine::Screen::Width(), render.ScreenWidth());
    EXPECT_EQ(engine::Screen::Height(), render.ScreenHeight());
    EXPECT_NE(WhatOpeningARefusedPrivacyLinkSays().find("refused to open the address"),
              std::string::npos);
    BuildFilledScreen(runtime);
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(builds, 1);
  EXPECT_TRUE(soundInUse);
  // Compared with the limit as the callback left it, not with the 3 it started from.
  EXPECT_EQ(runtime.time().frameCount, options.frames);

  int width = 0, height = 0, channels = 0;
  // The last argument asks for three channels whatever the file holds, which is why the offset
  // below multiplies by 3.
  stbi_uc* pixels = stbi_load(screenshot.c_str(), &width, &height, &channels, 3);
  ASSERT_NE(pixels, nullptr);
  EXPECT_GE(width, 540);  // portrait 540 × 960 points, more pixels on a dense screen
  // Compares the aspect ratio without division: 1080 × 1920 passes, as 1080 * 960 equals 1920 *
  // 540.
  EXPECT_EQ(width * 960, height * 540);
  // Row times width plus column, times three bytes: at 540 × 960 that is (480 * 540 + 270) * 3 =
  // 778410. The tolerance of 0.02 allows about five of the 255 levels.
  const stbi_uc* middle = pixels + (static_cast<std::size_t>(height / 2) * width + width / 2) * 3;
  EXPECT_NEAR(middle[0] / 255.0f, kFill.r, 0.02f);
  EXPECT_NEAR(middle[1] / 255.0f, kFill.g, 0.02f);
  EXPECT_NEAR(middle[2] / 255.0f, kFill.b, 0.02f);
  stbi_image_free(pixels);

  // Closed again: silent, measuring with the fixed default, the screen as it was.
  EXPECT_NE(
      dynamic_cast<engine::NullAudioBackend*>(&runtime.GetService<engine::AudioSystem>().Backend()),
      nullptr);
  EXPECT_NE(dynamic_cast<const engine::FixedAdvanceFont*>(&engine::FontMetrics::Current()),
            nullptr);
  EXPECT_EQ(engine::Screen::Width(), engine::Screen::kDefaultWidth);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_NE(WhatOpeningARefusedPrivacyLinkSays().find("no browser in this run"), std::string::npos);
  // The two refused links were logged too, but must not count as errors.
  EXPECT_EQ(engine::Log::ErrorCount(), errorsBefore);
}

TEST_F(WindowedRunTest, ClosingTheWindowEndsTheRunWithSuccess) {
  WindowOptions options;  // no frame limit: until closed
  options.screenshot = screenshot;
  const int code = RunWindowed(runtime, options, [&] {
    BuildFilledScreen(runtime);
    // Queued while the scene is being built, so the close is already waiting when the first frame
    // runs. That frame is still finished and saved, hence a frame count of 1.
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(runtime.time().frameCount, 1);
  EXPECT_TRUE(std::filesystem::exists(screenshot));  // the frame it closed on
}

TEST_F(WindowedRunTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  WindowOptions options;
  options.frames = 1;
  options.screenshot =
      ::testing::TempDir() + "no-such-folder-" + std::to_string(getpid()) + "/shot.png";
  // The frame itself runs; the missing folder alone turns the result into 1, with a single error
  // logged.
  EXPECT_EQ(RunWindowed(runtime, options, [&] { BuildFilledScreen(runtime); }), 1);
  EXPECT_EQ(engine::Log::ErrorCount(), errorsBefore + 1);
}

TEST_F(WindowedRunTest, TimedScreenshotsAreTakenWhenDueAndOneNeverDueFailsTheRun) {
  const std::string late = screenshot + ".late.png";
  WindowOptions options;
  options.frames = 3;
  // The first is due at once; the second, at a million game seconds, cannot come due within three
  // frames.
  options.timedScreenshots = {{0, screenshot}, {1e6, late}};
  ::testing::internal::CaptureStderr();
  const int code = RunWindowed(runtime, options, [&] { BuildFilledScreen(runtime); });
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  EXPECT_TRUE(std::filesystem::exists(screenshot));
  // The text after the path matters: `late` begins with the same path, so the path alone would
  // also match a message about that file.
  EXPECT_NE(said.find("screenshot " + screenshot + " at game second "), std::string::npos) << said;
  EXPECT_FALSE(std::filesystem::exists(late));
  EXPECT_EQ(engine::Log::ErrorCount(), errorsBefore + 1) << said;
}

// Each row gives a command line, whether it should parse, and what it should fill in. A timed
// value splits at its first '=', so "0=a=b.png" is second 0 and file "a=b.png". The time must be a
// number as a whole, not negative and not nan, which rules out "2s".
TEST(ScreenshotOptionsTest, TakeFilesAndTimesAndRefuseHeadlessRuns) {
  struct Case {
    std::vector<std::string> arguments;
    bool parses;
    const char* file;
    std::vector<TimedScreenshot> timed;
  };
  const Case cases[] = {
      {{}, true, "", {}},
      {{"--screenshot", "shot.png"}, true, "shot.png", {}},
      {{"--screenshot", "shot.png", "--headless"}, false, "", {}},
      {{"--screenshot"}, false, "", {}},
      {{"--screenshot-at", "2.5=menu.png", "--screenshot-at", "9=play.png"},
       true,
       "",
       {{2.5, "menu.png"}, {9, "play.png"}}},
      {{"--screenshot-at", "0=a=b.png"}, true, "", {{0, "a=b.png"}}},
      {{"--screenshot-at", "2.5=menu.png", "--headless"}, false, "", {}},
      {{"--screenshot-at", "menu.png"}, false, "", {}},
      {{"--screenshot-at", "-1=menu.png"}, false, "", {}},
      {{"--screenshot-at", "soon=menu.png"}, false, "", {}},
      {{"--screenshot-at", "2s=menu.png"}, false, "", {}},
      {{"--screenshot-at", "2="}, false, "", {}},
      {{"--screenshot-at", "nan=menu.png"}, false, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    CLI::App app;
    bool headless = false;
    std::string file;
    std::vector<TimedScreenshot> timed;
    // CLI11 refuses options it does not know, so without this flag the headless rows would fail
    // for the wrong reason.
    app.add_flag("--headless", headless);
    AddScreenshotOptions(app, file, timed);
    // CLI11's parse() for a vector takes the arguments last first.
    std::vector<std::string> reversed(c.arguments.rbegin(), c.arguments.rend());
    bool parsed = true;
    try {
      app.parse(reversed);
    } catch (const CLI::ParseError&) {
      parsed = false;
    }
    EXPECT_EQ(parsed, c.parses);
    // The outputs are compared only for rows that should parse; after a refusal their contents are
    // left open.
    if (c.parses) {
      EXPECT_EQ(file, c.file);
      EXPECT_EQ(timed, c.timed);
    }
  }
}

}  // namespace
}  // namespace vantaro::app
