/*
 * Checks the text form of a pointer script and its playback in a running game.
 * PointerScript::Parse turns each line into an event with a time, a direction and a viewport
 * position, or gives an empty result and fills in the error. PointerScriptPlayer joins such a
 * script to a Runtime before the first Tick, and from then on the scripted pointer can be read
 * from PointerInput.
 */
#include "engine/platform/pointer_script.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"

#include "engine/core/runtime.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

TEST(PointerScriptTest, ParsesEventsWithDefaultCentreAndSkipsComments) {
  std::string error;
  auto script = PointerScript::Parse("# hold from the start\n0.5 down\n\n2.25 up 0.1 0.9\n", error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->events.size(), 2u);
  EXPECT_DOUBLE_EQ(script->events[0].seconds, 0.5);
  EXPECT_TRUE(script->events[0].down);
  EXPECT_EQ(script->events[0].viewport, Vec2(0.5f, 0.5f));
  EXPECT_FALSE(script->events[1].down);
  EXPECT_EQ(script->events[1].viewport, Vec2(0.1f, 0.9f));
}

TEST(PointerScriptTest, MalformedLinesNameTheLine) {
  const char* bad[] = {"x down",   "1 press",        "1 down 0.5",   "-1 down",      "1 down a b",
                       "nan down", "1 down nan 0.5", "1 up 0.5 inf", "1 down -inf 0"};
  for (const char* line : bad) {
    std::string error;
    // A good line goes in front so that the bad one is the second, which shows that the error
    // counts lines from 1.
    EXPECT_FALSE(PointerScript::Parse(std::string("0 up\n") + line, error)) << line;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  }
}

TEST(PointerScriptTest, AMalformedLineIsQuotedOnOneLine) {
  std::string error;
  // The carriage return and the escape character have to be written out as visible text; quoted
  // raw, they could break up the message or steer a terminal.
  EXPECT_FALSE(PointerScript::Parse("1 down\r\x1b[2J\n", error));
  EXPECT_EQ(
      error,
      "pointer script line 1: expected \"<seconds> down|up [x y]\", got \"1 down\\r\\x1b[2J\"");
}

TEST(PointerScriptTest, TextRoundTrips) {
  std::string error;
  auto script = PointerScript::Parse("0.25 down 0.3 0.4\n1 up\n", error);
  ASSERT_TRUE(script);
  auto again = PointerScript::Parse(script->ToText(), error);
  ASSERT_TRUE(again) << error;
  ASSERT_EQ(again->events.size(), 2u);
  // Positions pass through decimal text, so they are compared with a tolerance.
  EXPECT_NEAR(again->events[0].viewport.x, 0.3f, 1e-4);
  EXPECT_DOUBLE_EQ(again->events[1].seconds, 1.0);
}

TEST(PointerScriptTest, PlayerPressesAtGameTimeInScreenPixels) {
  Runtime runtime;
  std::string error;
  auto script = PointerScript::Parse("0.1 down 0.25 0.75\n0.2 up\n", error);
  PointerScriptPlayer player(runtime, *script);
  auto& pointer = runtime.GetService<PointerInput>();
  // The press lasts from 0.1 to 0.2 s, 6 frames at 60 a second. The checks accept 5 to 7, since
  // frame times need not fall exactly on the events.
  int framesDown = 0;
  for (int i = 0; i < 30; ++i) {
    runtime.Tick();
    if (pointer.IsDown()) {
      ++framesDown;
      EXPECT_EQ(pointer.Position(), Vec2(0.25f * Screen::Width(), 0.75f * Screen::Height()));
    }
  }
  EXPECT_TRUE(player.Finished());
  EXPECT_GE(framesDown, 5);  // about 0.1 s at 60 frames a second
  EXPECT_LE(framesDown, 7);
  EXPECT_FALSE(pointer.IsDown());
}

// A million presses at one instant: the pointer ends where the last one left it, and the frame
// says once how many it dropped instead of once per press.
TEST(PointerScriptTest, AFloodAtOneInstantIsDroppedWithOneLinePerFrame) {
  Runtime runtime;
  std::string text;
  for (int i = 0; i < 500000; ++i) text += "0 down\n0 up\n";
  // This last press names a position that no earlier line does, so finding the pointer there
  // proves that the end of the flood was kept.
  text += "0 down 0.25 0.75\n";
  std::string error;
  auto script = PointerScript::Parse(text, error);
  ASSERT_TRUE(script) << error;
  PointerScriptPlayer player(runtime, std::move(*script));
  std::vector<LogMessage> warnings;
  const SubscriptionId id = Log::Stream().Subscribe([&](const LogMessage& m) {
    // Everything above Info is collected, so an unrelated warning or error fails the count as
    // well.
    if (m.kind != LogKind::Info) warnings.push_back(m);
  });
  // The events all come due at once, yet 40 frames run, so a warning repeated on later frames
  // would be caught.
  for (int i = 0; i < 40; ++i) runtime.Tick();
  Log::Stream().UnSubscribe(id);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].message.find("dropped"), std::string::npos) << warnings[0].message;
  auto& pointer = runtime.GetService<PointerInput>();
  EXPECT_TRUE(pointer.IsDown());
  EXPECT_EQ(pointer.Position(), Vec2(0.25f * Screen::Width(), 0.75f * Screen::Height()));
}

}  // namespace
}  // namespace engine
