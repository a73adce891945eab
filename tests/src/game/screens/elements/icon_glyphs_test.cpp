// An icon of the designer data is drawn as its picture where one ships, as its glyph elsewhere.
#include "src/game/screens/elements/icon_glyphs.h"

#include <gtest/gtest.h>

#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "tests/engine/assets/temp_assets.h"

namespace vantaro {
namespace {

TEST(IconGlyphsTest, AnIconWithAPictureShowsItAndOneWithoutShowsItsGlyph) {
  engine::testing::TempAssets assets;
  assets.Write("Sprites/car_icon_Taxi_01.png", "picture");
  engine::Runtime runtime;
  struct Case {
    const char* icon;
    engine::Image::Shape shape;
  };
  // Only the Taxi icon has a file. The Limo icon shares its prefix, which shows that the choice is
  // made for each name and not for a kind of icon, and the theme icon covers a second prefix.
  for (const Case& c : {Case{"car_icon_Taxi_01", engine::Image::Shape::Sprite},
                        Case{"car_icon_Limo_01", engine::Image::Shape::Glyph},
                        Case{"theme_icon_city", engine::Image::Shape::Glyph}}) {
    SCOPED_TRACE(c.icon);
    auto* image = runtime.CreateEntity("Icon")->AddComponent<engine::Image>();
    IconGlyphs::ShowIcon(*image, c.icon);
    EXPECT_EQ(image->Sprite(), c.icon) << "the name is kept either way";
    EXPECT_EQ(image->GetShape(), c.shape);
    if (c.shape == engine::Image::Shape::Glyph) {
      // The expected glyph comes from the same lookup, so this checks that the glyph is applied to
      // the image, not which glyph belongs to the name.
      EXPECT_EQ(image->Glyph(), IconGlyphs::GlyphOf(c.icon));
    } else {
      EXPECT_TRUE(image->PreserveAspect());
    }
  }
}

}  // namespace
}  // namespace vantaro
