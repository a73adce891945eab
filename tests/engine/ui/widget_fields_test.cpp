// The widgets' designer fields, read from a template through their setters.
#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/engine/assets/temp_assets.h"

namespace engine::testing {
namespace {

// Some values are deliberately outside what the setters accept: alpha 3, font size 0, a text
// longer than its character limit and a reference width of 0. They show that the loader goes
// through the setters instead of writing the fields directly. Colours come in three forms: a hex
// string with alpha, three numbers and four numbers. The input field names its two texts by paths
// that start at the root's children, "Name/Shown" and not just "Shown".
constexpr const char* kScreen = R"({
  "components": [
    {"type": "RectTransform"},
    {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "scaleMode": "ConstantPixelSize",
     "referenceResolution": [720, 1280], "matchWidthOrHeight": 0.25, "constantScaleFactor": 2,
     "sortOrder": 3, "overrideSorting": true, "receivesRaycasts": false},
    {"type": "CanvasGroup", "alpha": 3, "interactable": false, "blocksRaycasts": false}
  ],
  "children": [
    {"name": "Badge", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "pivot": [0, 1],
       "anchoredPosition": [10, -20], "sizeDelta": [-40, 80]},
      {"type": "Image", "color": "#FF000080", "raycastTarget": false, "sprite": "Coin",
       "shape": "RoundedRectangle", "cornerRadius": 12, "glyph": 61441, "fillMethod": "Radial360",
       "fillAmount": 0.75, "fillOrigin": 2, "fillClockwise": false, "preserveAspect": true},
      {"type": "Button", "interactable": false, "normalColor": [1, 1, 0], "pressedColor": [0, 1, 0],
       "disabledColor": [0, 0, 1, 0.5]}]},
    {"name": "Label", "components": [
      {"type": "Text", "text": "Tap", "font": "Rounded", "fontSize": 0, "bold": true,
       "alignment": "LowerRight", "wrap": false, "richText": true, "bestFit": true, "color": [0, 0, 0]}]},
    {"name": "Bad", "components": [{"type": "Canvas", "referenceResolution": [0, 100]}]},
    {"name": "Name", "components": [
      {"type": "InputField", "characterLimit": 3, "text": "Annabel", "readOnly": true,
       "interactable": false, "textComponent": "Name/Shown", "placeholder": "Name/Hint"}],
     "children": [
      {"name": "Shown", "components": [{"type": "Text", "text": "typed", "richText": true}]},
      {"name": "Hint", "components": [{"type": "Text", "text": "your name"}]}]}
  ]
})";

TEST(WidgetFieldsTest, TemplatesSetEveryWidgetFieldThroughItsSetter) {
  TempAssets assets;
  Runtime runtime;
  assets.Write("Templates/Screen.json", kScreen);
  // The name is given without the ".json" the file was written with. The file has to exist before
  // this call.
  Entity* root = InstantiateTemplate("Templates/Screen");
  // An assert and not an expect, since everything below dereferences the root.
  ASSERT_NE(root, nullptr);

  const auto* canvas = root->GetComponent<Canvas>();
  EXPECT_EQ(canvas->GetScaleMode(), Canvas::ScaleMode::ConstantPixelSize);
  EXPECT_EQ(canvas->ReferenceResolution(), Vec2(720, 1280));
  EXPECT_FLOAT_EQ(canvas->MatchWidthOrHeight(), 0.25f);
  EXPECT_FLOAT_EQ(canvas->ConstantScaleFactor(), 2);
  EXPECT_EQ(canvas->SortOrder(), 3);
  EXPECT_TRUE(canvas->OverrideSorting());
  EXPECT_FALSE(canvas->ReceivesRaycasts());
  const auto* group = root->GetComponent<CanvasGroup>();
  EXPECT_EQ(group->Alpha(), 1.0f);  // clamped by its setter
  EXPECT_FALSE(group->Interactable());
  EXPECT_FALSE(group->BlocksRaycasts());

  Entity* badge = root->Find("Badge");
  const auto* rect = RectTransform::Of(*badge);
  EXPECT_EQ(rect->AnchorMin(), Vec2(0, 0.5f));
  EXPECT_EQ(rect->AnchorMax(), Vec2(1, 0.5f));
  EXPECT_EQ(rect->Pivot(), Vec2(0, 1));
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(10, -20));
  EXPECT_EQ(rect->SizeDelta(), Vec2(-40, 80));
  const auto* image = badge->GetComponent<Image>();
  EXPECT_FLOAT_EQ(image->GetColor().r, 1);
  // The last hex pair, 80, is 128 of 255, about 0.502 and not exactly one half.
  EXPECT_NEAR(image->GetColor().a, 128 / 255.0f, 1e-4f);
  EXPECT_FALSE(image->RaycastTarget());
  EXPECT_EQ(image->Sprite(), "Coin");
  EXPECT_EQ(image->GetShape(), Image::Shape::RoundedRectangle);
  EXPECT_FLOAT_EQ(image->CornerRadius(), 12);
  // The template gives the glyph as a decimal code point, because JSON has no hexadecimal numbers:
  // 61441 is 0xF001.
  EXPECT_EQ(image->Glyph(), U'\uF001');
  EXPECT_EQ(image->GetFillMethod(), Image::FillMethod::Radial360);
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.75f);
  EXPECT_EQ(image->FillOrigin(), 2);
  EXPECT_FALSE(image->FillClockwise());
  EXPECT_TRUE(image->PreserveAspect());
  const auto* button = badge->GetComponent<Button>();
  EXPECT_FALSE(button->Interactable());
  // A colour of three numbers gets alpha 1; only the disabled colour below names its own, 0.5.
  EXPECT_EQ(button->NormalColor(), Color(1, 1, 0, 1));
  EXPECT_EQ(button->PressedColor(), Color(0, 1, 0, 1));
  EXPECT_EQ(button->DisabledColor(), Color(0, 0, 1, 0.5f));
  // The button is not interactable, so it has tinted the image on its own entity with the disabled
  // colour. No frame is run here, so the tint must already be in place when the template has been
  // instantiated. The image's own colour, checked above, is separate from the tint and stays as
  // the template set it.
  EXPECT_EQ(image->Tint(), button->DisabledColor());  // the setters' side effects ran too

  const auto* text = root->Find("Label")->GetComponent<Text>();
  EXPECT_EQ(text->GetText(), "Tap");
  EXPECT_EQ(text->Font(), "Rounded");
  EXPECT_EQ(text->FontSize(), 1);  // at least 1, by its setter
  EXPECT_TRUE(text->Bold());
  EXPECT_EQ(text->GetAlignment(), Alignment::LowerRight);
  EXPECT_FALSE(text->Wrap());
  EXPECT_TRUE(text->RichText());
  EXPECT_TRUE(text->BestFit());

  Entity* name = root->Find("Name");
  const auto* field = name->GetComponent<InputField>();
  EXPECT_EQ(field->GetText(), "Ann");  // cut to its limit
  EXPECT_EQ(field->CharacterLimit(), 3);
  EXPECT_TRUE(field->ReadOnly());
  EXPECT_FALSE(field->Interactable());
  const auto* shown = name->Find("Shown")->GetComponent<Text>();
  // The path in the template names an entity, while the field holds that entity's Text component.
  EXPECT_EQ(field->TextComponent(), shown);
  // The template gave this label the text "typed"; the field replaces it with its own content
  // after the cut to three characters.
  EXPECT_EQ(shown->GetText(), "Ann");  // it shows its text, as typed
  // The template turned rich text on, and the field has turned it off, so tags a player types
  // appear as plain characters instead of styling the text.
  EXPECT_FALSE(shown->RichText());
  // The field already holds text, so the placeholder's component is disabled, although the
  // template never says so.
  EXPECT_FALSE(name->Find("Hint")->GetComponent<Text>()->Enabled());

  // A value its setter refuses leaves the default in place.
  EXPECT_EQ(root->Find("Bad")->GetComponent<Canvas>()->ReferenceResolution(), Vec2(1080, 1920));
}

}  // namespace
}  // namespace engine::testing
