// Screens are templates: a registered frame reads its designer fields from JSON and sits,
// inactive, under the UI root's panels until the controller opens it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/assets/component_registry.h"
#include "engine/assets/template.h"
#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "src/ui_frames/kel_panel_base.h"
#include "src/ui_frames/kel_ui_controller.h"
#include "src/ui_frames/kel_ui_frame_fields.h"
#include "tests/engine/assets/temp_assets.h"

namespace vantaro::testing {

// A panel that exists only for these tests and adds one widget reference to the base fields. The
// controller is later asked for it by this class name.
class TemplatePanel : public KelPanelBase {
 public:
  engine::Ref<engine::Button> continueButton;
  static void Describe(engine::FieldList<TemplatePanel>& fields) {
    // The base fields are described first. Without this call the animation settings in the JSON
    // would have no fields to go to.
    KelPanelBase::Describe(fields);
    fields.Add("continueButton", &TemplatePanel::continueButton);
  }
};
// Registers the class during static initialisation under the name that the "type" entries in the
// JSON use.
static const engine::RegisterComponent<TemplatePanel> kTemplatePanel{"TemplatePanel"};

namespace {

// Reads the real asset from the source tree, so the test follows changes to it. A file that cannot
// be opened gives an empty string.
std::string ShippedUiRoot() {
  std::ifstream file(VANTARO_SOURCE_DIR "/assets/Templates/UI/UIRoot.json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The shipped root nests the game's screens, so they come along.
void CopyShippedScreens(engine::testing::TempAssets& assets) {
  const std::filesystem::path shipped = VANTARO_SOURCE_DIR "/assets";
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(shipped / "Templates/UI/Screens")) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    // Paths are taken relative to the assets folder, so each copy lands under the same
    // Templates/UI/Screens path that the root refers to.
    assets.Write(std::filesystem::relative(entry.path(), shipped).string(), text.str());
  }
}

// Enum fields are given both by name ("SlideBottom") and by number (1), so both spellings get
// read. "Continue" in the panel's entry names the child that holds the button.
constexpr const char* kScreen = R"({
  "active": false,
  "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"type": "TemplatePanel", "OpeningAnimationType": "SlideBottom", "ClosingAnimationType": 1,
     "openingEaseType": "OutBack", "openingAnimationDuration": 0.4,
     "closingEaseType": "InSine", "closingAnimationDuration": 0.3, "continueButton": "Continue"}
  ],
  "children": [
    {"name": "Continue", "components": [{"type": "Image"}, {"type": "Button"}]}
  ]
})";

class FrameTemplateTest : public ::testing::Test {
 protected:
  // Declared before the runtime, so the temporary files outlive everything that was loaded from
  // them.
  engine::testing::TempAssets assets;
  engine::Runtime runtime;
};

TEST_F(FrameTemplateTest, AScreenTemplateCarriesItsAnimationSettingsAndOpensByKey) {
  // The files must all be in place before the root is instantiated, since loading it also loads
  // the screens nested in it.
  assets.Write("Templates/UI/UIRoot.json", ShippedUiRoot());
  CopyShippedScreens(assets);
  assets.Write("Templates/Screens/Result.json", kScreen);
  engine::Entity* root = engine::InstantiateTemplate("Templates/UI/UIRoot");
  ASSERT_NE(root, nullptr);
  // The screen goes under Panels before Initialize runs, which is when the controller gathers the
  // frames it can open.
  engine::Entity* screen =
      engine::InstantiateTemplate("Templates/Screens/Result", root->Find("Panels"));
  ASSERT_NE(screen, nullptr);
  auto* panel = screen->GetComponent<TemplatePanel>();
  ASSERT_NE(panel, nullptr);

  using Animation = UITweenAnimations::AnimationTypes;
  EXPECT_EQ(panel->OpeningAnimationType, Animation::SlideBottom);
  // The template gave the plain number 1 here.
  EXPECT_EQ(panel->ClosingAnimationType, Animation::ShrinkToCenter);
  EXPECT_EQ(panel->openingEaseType, engine::Ease::OutBack);
  EXPECT_FLOAT_EQ(panel->openingAnimationDuration, 0.4f);
  EXPECT_EQ(panel->closingEaseType, engine::Ease::InSine);
  EXPECT_FLOAT_EQ(panel->closingAnimationDuration, 0.3f);
  // The name in the JSON has become the Button component on this screen's own child.
  EXPECT_EQ(panel->continueButton.Get(), screen->Find("Continue")->GetComponent<engine::Button>());

  auto* controller = root->GetComponent<KelUIController>();
  controller->Initialize();
  controller->OpenPanelWithName("TemplatePanel");
  EXPECT_EQ(controller->CurrentPanel(), panel);
  // The template is inactive from the start, so it was the opening that switched the screen on.
  EXPECT_TRUE(screen->ActiveSelf());
}

TEST_F(FrameTemplateTest, AnUnknownAnimationNameFailsTheTemplateNamingIt) {
  assets.Write("Templates/Screens/Bad.json",
               R"({"components": [{"type": "TemplatePanel", "OpeningAnimationType": "Spin"}]})");
  engine::AssetError error;
  // The bad name makes the load itself fail, before any entity is created. The error must give
  // both the value and the field, so a designer can find the mistake.
  EXPECT_FALSE(engine::AssetDatabase::TryLoad<engine::Template>("Templates/Screens/Bad", error));
  EXPECT_NE(error.ToString().find("\"Spin\""), std::string::npos) << error.ToString();
  EXPECT_NE(error.ToString().find("OpeningAnimationType"), std::string::npos) << error.ToString();
}

}  // namespace
}  // namespace vantaro::testing
