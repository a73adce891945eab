// Every keyed text of every screen holds its words in every shipped language, measured with the
// window's own fonts: a translation longer than its label is a failure naming the language,
// the screen's text and the words. A keyword set from code that a table lacks fails it too.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/font_metrics.h"
#include "engine/ui/gl/ui_fonts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/localization/kel_localization_controller.h"
#include "tests/src/game/screens/screens_fixture.h"
#include "tests/src/packages/log_capture.h"

namespace vantaro::testing {
namespace {

std::string PathOf(const engine::Entity& e) {
  std::string path = e.Name();
  for (const engine::Entity* p = e.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

class TranslatedLayoutsTest : public ScreensFixture {
 protected:
  TranslatedLayoutsTest() {
    fonts = engine::UiFonts::Open();
    if (fonts) engine::FontMetrics::SetCurrent(fonts.get());
  }
  ~TranslatedLayoutsTest() override { engine::FontMetrics::SetCurrent(nullptr); }
  std::unique_ptr<engine::UiFonts> fonts;
};

TEST_F(TranslatedLayoutsTest, EveryKeyedLabelHoldsItsWordsInEveryLanguage) {
  ASSERT_NE(fonts, nullptr) << "the window's fonts are part of the setup";
  LogCapture log;
  KelLocalizationController& localization = *KelLocalizationController::Instance();
  std::vector<engine::Text*> texts;
  uiRoot->GetComponentsInChildren(texts, /*includeInactive=*/true);
  int checked = 0;
  constexpr float kSlack = 1.0f;  // canvas units
  for (const std::string& language : localization.SupportedLanguages()) {
    ASSERT_TRUE(localization.SetDictionary(language));
    for (engine::Text* text : texts) {
      if (text->Keyword().empty()) continue;
      const engine::Vec2 room = engine::RectTransform::Of(text->entity())->Size();
      if (room.x <= 0) continue;  // a label sized by its words
      const engine::Vec2 used = text->MeasuredSize();
      ++checked;
      EXPECT_TRUE(used.y <= room.y + kSlack && (text->Wrap() || used.x <= room.x + kSlack))
          << language << ": " << PathOf(text->entity()) << " \"" << text->GetText() << "\" takes "
          << used.x << " x " << used.y << " at size " << text->ResolvedFontSize() << " in "
          << room.x << " x " << room.y;
    }
  }
  EXPECT_GT(checked, 8 * 30);
  // Keywords set from code are in every table too.
  EXPECT_EQ(log.Count("could not be found in the"), 0);
}

}  // namespace
}  // namespace vantaro::testing
