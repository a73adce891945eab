// The progress car's icon: a picture fills in its own colours over its shadow, a glyph in the
// designer's two colours, whichever came before.
#include "src/game/screens/elements/car_progress_element.h"

#include <gtest/gtest.h>

#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "tests/engine/assets/temp_assets.h"

namespace vantaro {
namespace {

TEST(CarProgressElementTest, APictureShowsItsOwnColoursAndAGlyphTheDesignersAfterIt) {
  engine::testing::TempAssets assets;
  // The file holds a plain word and no image data, so the choice between picture and glyph has to
  // rest on the file being there. No file is written for the Limo icon used further down.
  assets.Write("Sprites/car_icon_Taxi_01.png", "picture");
  engine::Runtime runtime;
  engine::Entity* root = runtime.CreateEntity("CarProgress");
  auto* element = root->AddComponent<CarProgressElement>();
  const engine::Color outlineInk{0.8f, 0.84f, 0.88f, 1}, filledInk{0.15f, 0.39f, 0.92f, 1};
  auto* outline = runtime.CreateEntity("Outline", root)->AddComponent<engine::Image>();
  auto* filled = runtime.CreateEntity("Filled", root)->AddComponent<engine::Image>();
  // The designer's colours are set before the first Initialize, since the element can learn them
  // only from its images.
  outline->SetColor(outlineInk);
  filled->SetColor(filledInk);
  element->_carIcon = outline;
  element->_filledCarIcon = filled;

  element->Initialize("car_icon_Taxi_01", 0.2f, 0.4f, nullptr);
  EXPECT_EQ(filled->GetShape(), engine::Image::Shape::Sprite);
  EXPECT_EQ(filled->GetColor(), engine::Color::White());
  EXPECT_LT(outline->GetColor().a, 0.5f) << "what is still to earn is a faint shadow";

  // The same element is initialized again, so the white fill and the faint shadow left by the
  // picture must be undone. An element that took the current colours as the designer's would keep
  // white here.
  element->Initialize("car_icon_Limo_01", 0.4f, 0.6f, nullptr);
  EXPECT_EQ(filled->GetShape(), engine::Image::Shape::Glyph);
  EXPECT_EQ(filled->GetColor(), filledInk);
  EXPECT_EQ(outline->GetColor(), outlineInk);
}

}  // namespace
}  // namespace vantaro
