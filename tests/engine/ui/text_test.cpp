/*
 * Checks the path from a text's source to what is drawn: rich text tags become styled runs, and
 * glyphs are wrapped, aligned and sized inside the label's rectangle. Expected sizes follow from
 * the font metrics, where by default a glyph advances half the font size and a line is 1.2 times
 * it. The last test swaps those metrics for its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

class TextTest : public UiFixture {
 protected:
  Text* MakeLabel(Vec2 size) {
    return MakeRect(MakeCanvas(), "Label", {540, 960}, size)->entity().AddComponent<Text>();
  }
};

// "[piece flags]" per run: b bold, #rrggbbaa colour, sN size.
std::string Describe(const Text& text) {
  std::string out;
  for (const TextRun& run : text.Runs()) {
    // Run bounds are offsets into the shown text, from which recognised tags are already gone, not
    // into the source string.
    out += "[" + text.ShownText().substr(run.begin, run.end - run.begin);
    if (run.bold) out += " b";
    if (run.hasColor) {
      // Adding 0.5 before the cast rounds to the nearest byte, so an alpha read from 80 prints as
      // 80 again even if the float lands just below 128.
      out += fmt::format(" #{:02x}{:02x}{:02x}{:02x}", int(run.color.r * 255 + 0.5f),
                         int(run.color.g * 255 + 0.5f), int(run.color.b * 255 + 0.5f),
                         int(run.color.a * 255 + 0.5f));
    }
    if (run.hasSize) out += fmt::format(" s{}", run.size);
    out += "]";
  }
  return out;
}

TEST_F(TextTest, TagsAreShownLiterallyUnlessRichTextIsOn) {
  Text* label = MakeLabel({400, 100});
  label->SetText("<color=#FF0000>7</color> K");
  EXPECT_FALSE(label->RichText());
  EXPECT_EQ(label->ShownText(), "<color=#FF0000>7</color> K");
  EXPECT_EQ(Describe(*label), "[<color=#FF0000>7</color> K]");
}

struct RichCase {
  const char* source;
  const char* runs;
};

TEST_F(TextTest, RichTextParsesKnownTagsAndShowsEverythingElse) {
  // Tags nest, and an unclosed one runs to the end. An unknown tag, a value that is not accepted,
  // such as size 0, or a closing tag with nothing open stays in the shown text.
  const RichCase cases[] = {
      {"<b>Hi</b> there", "[Hi b][ there]"},
      {"<color=#FF0000>7</color> K", "[7 #ff0000ff][ K]"},
      {"<size=20>x</size>y", "[x s20][y]"},
      {"<b><color=#00FF0080>a</color>b</b>", "[a b #00ff0080][b b]"},
      {"<b>open", "[open b]"},
      {"a < b > c", "[a < b > c]"},
      {"<i>x</i>", "[<i>x</i>]"},
      {"<color=red>x</color>", "[<color=red>x</color>]"},
      {"<size=0>x", "[<size=0>x]"},
      {"</b>x", "[</b>x]"},
      {"<b>a</size>b</b>", "[a</size>b b]"},
  };
  Text* label = MakeLabel({400, 100});
  label->SetRichText(true);
  for (const RichCase& c : cases) {
    SCOPED_TRACE(c.source);
    label->SetText(c.source);
    EXPECT_EQ(Describe(*label), c.runs);
  }
}

TEST_F(TextTest, WrapsAtSpacesBreaksLongWordsAndAligns) {
  // Font size 20 with the default metrics: 10 units a glyph, 24 a line.
  Text* label = MakeLabel({100, 100});  // local rectangle -50..50 both ways
  label->SetFontSize(20);
  label->SetText("aaaa bbbb cccccccccccc");
  label->SetAlignment(Alignment::MiddleCenter);
  const TextLayout& layout = label->Layout();
  ASSERT_EQ(layout.lines.size(), 3u);
  // "aaaa bbbb" is nine glyphs, 90 units; the space before the long word is not counted. The
  // twelve c's exceed 100 units, so they split into ten and two.
  EXPECT_FLOAT_EQ(layout.lines[0].width, 90);
  EXPECT_FLOAT_EQ(layout.lines[1].width, 100);
  EXPECT_FLOAT_EQ(layout.lines[2].width, 20);
  ExpectNear(label->MeasuredSize(), {100, 72});
  // Positions are the glyph's lower left corner. Three lines make a block 72 high, from 36 down to
  // -36, so the first line's bottom is 36 - 24 = 12, and a 90 wide line centred on 0 starts at
  // -45.
  ExpectNear(layout.glyphs[0].position, {-45, 12});
  const LaidOutGlyph& lastC = layout.glyphs.back();
  EXPECT_EQ(lastC.codePoint, U'c');
  // The last line is 20 wide and starts at -10, which puts its second glyph at 0.
  ExpectNear(lastC.position, {0, -36});

  label->SetWrap(false);
  ExpectNear(label->MeasuredSize(), {220, 24});
  label->SetText("ab\n\ncd");
  EXPECT_EQ(label->Layout().lines.size(), 3u);
  // The empty line between the two breaks still takes its 24 units of height.
  ExpectNear(label->MeasuredSize(), {20, 72});
}

TEST_F(TextTest, JapaneseWrapsBetweenGlyphsButAClosingMarkNeverStartsALine) {
  // Ten glyphs a line at size 20 with the default metrics.
  Text* label = MakeLabel({100, 100});
  label->SetFontSize(20);
  // Asks for the layout afresh on each call, so it follows the latest SetText.
  auto lineStarts = [&] {
    std::vector<int> starts;
    for (const TextLine& line : label->Layout().lines) starts.push_back(line.firstGlyph);
    return starts;
  };
  label->SetText("あいうえおかきくけこさし");
  EXPECT_EQ(lineStarts(), (std::vector<int>{0, 10}));
  // The mark that would open the second line takes the glyph before it along.
  label->SetText("あいうえおかきくけこ！");
  EXPECT_EQ(lineStarts(), (std::vector<int>{0, 9}));
  EXPECT_EQ(label->Layout().lines[0].glyphCount, 9);
  // Latin words keep breaking at their spaces only, beside Japanese ones.
  label->SetText("レベル Levels!");
  // All eleven glyphs would need 110 units. The break falls at the space, which keeps its own
  // index 3, so the second line starts at glyph 4.
  EXPECT_EQ(lineStarts(), (std::vector<int>{0, 4}));
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
  Text* label = MakeLabel({100, 60});
  label->SetText("abcd efgh");
  label->SetBestFit(true);
  label->SetBestFitSizes(10, 40);
  // At 25 each word is 50 wide and the two lines fill the height of 60 exactly; 26 would need
  // 62.4.
  EXPECT_EQ(label->ResolvedFontSize(), 25);  // two lines of 30 units
  label->SetWrap(false);
  // Nine glyphs take 99 units at size 22 and 103.5 at 23.
  EXPECT_EQ(label->ResolvedFontSize(), 22);  // one line, 9 glyphs in 100 units
  label->SetText("far too long for a tiny label");
  EXPECT_EQ(label->ResolvedFontSize(), 10);  // nothing fits: the minimum
  label->SetBestFit(false);
  EXPECT_EQ(label->ResolvedFontSize(), label->FontSize());
}

TEST_F(TextTest, MeasuresWithThePluggedInFont) {
  struct SquareGlyphs final : FontMetrics {
    float Advance(char32_t, float size, bool) const override { return size; }
    float LineHeight(float size) const override { return 2 * size; }
  } square;
  Text* label = MakeLabel({400, 100});
  label->SetFontSize(10);
  label->SetText("ab");
  ExpectNear(label->MeasuredSize(), {10, 12});
  FontMetrics::SetCurrent(&square);
  // No setter of the label runs in between, so a change of metrics alone must renew a measurement
  // already taken.
  ExpectNear(label->MeasuredSize(), {20, 20});
  // The metrics object is local to this test, so it must stop being the current one before it goes
  // out of scope.
  FontMetrics::SetCurrent(nullptr);
  ExpectNear(label->MeasuredSize(), {10, 12});
}

}  // namespace
}  // namespace engine::testing
