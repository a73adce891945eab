/*
 * Pins how a keyed text takes its words from the current catalog. The fixture installs a counting
 * catalog that can switch language, so the tests see both the words shown and how often they were
 * looked up. The rest covers plain text replacing a keyword, a keyword with no catalog, and the
 * filling of numbered placeholders.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "engine/ui/text_catalog.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

// A catalog of two languages that counts what it is asked.
class CountingCatalog final : public TextCatalog {
 public:
  std::string Translate(std::string_view keyword) const override {
    ++lookups;
    if (keyword == "hud.level") return german ? "Level {0}" : "Stage {0}";
    return std::string(keyword);
  }
  bool german = false;
  // Mutable because Translate is const yet has to count its calls.
  mutable int lookups = 0;
};

class TextCatalogTest : public UiFixture {
 protected:
  TextCatalogTest() { TextCatalog::SetCurrent(&catalog); }
  // The current catalog is a plain pointer to a member of this fixture, so it is cleared before
  // that member is destroyed and the base fixture is torn down.
  ~TextCatalogTest() override { TextCatalog::SetCurrent(nullptr); }
  Text* MakeLabel() {
    return MakeRect(MakeCanvas(), "Label", {540, 960}, {600, 100})->entity().AddComponent<Text>();
  }
  CountingCatalog catalog;
};

TEST_F(TextCatalogTest, AKeyedTextReadsItsWordsOnceAndAgainOnlyAfterTheCatalogChanged) {
  Text* label = MakeLabel();
  label->SetKeyword("hud.level", {"7"});
  EXPECT_EQ(label->GetText(), "Stage 7");
  for (int frame = 0; frame < 100; ++frame) (void)label->Layout();
  EXPECT_EQ(catalog.lookups, 1) << "a keyed text looked its keyword up while drawing";

  catalog.german = true;
  // Flipping the flag alone tells the label nothing; this call is what makes it look the keyword
  // up a second time.
  TextCatalog::Changed();
  EXPECT_EQ(label->ShownText(), "Level 7");
  for (int frame = 0; frame < 100; ++frame) (void)label->Layout();
  EXPECT_EQ(catalog.lookups, 2);
}

TEST_F(TextCatalogTest, PlainWordsDropTheKeywordAndWithoutACatalogAKeywordReadsAsItself) {
  Text* label = MakeLabel();
  label->SetKeyword("hud.level", {"3"});
  label->SetText("120");
  TextCatalog::Changed();
  EXPECT_EQ(label->GetText(), "120");
  EXPECT_TRUE(label->Keyword().empty());

  TextCatalog::SetCurrent(nullptr);
  label->SetKeyword("settings.title");
  EXPECT_EQ(label->GetText(), "settings.title");
}

TEST(FormatKeywordText, FillsNumberedPlaceholdersAndLeavesBrokenOnesAsWritten) {
  const std::vector<std::string> args{"7", "12"};
  struct Case {
    const char* format;
    const char* shown;
  } cases[] = {
      {"Level {0}", "Level 7"},   {"{1}/{0}", "12/7"},
      {"{0}{0}", "77"},           {"{2} left", "{2} left"},
      {"{x} and {", "{x} and {"}, {"{}", "{}"},
      {"レベル {0}", "レベル 7"}, {"no placeholder", "no placeholder"},
  };
  // With two arguments, index 2 is out of range, so "{2} left" stays as written.
  for (const Case& c : cases) EXPECT_EQ(FormatKeywordText(c.format, args), c.shown) << c.format;
}

}  // namespace
}  // namespace engine::testing
