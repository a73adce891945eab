/*
 * Checks how an image sizes itself and which part of its rectangle it draws, with one image on a
 * fresh canvas per test. Native size is looked up by sprite name in the static SpriteSizes table,
 * which the fixture clears at tear-down. The fill and aspect tests pass in a local rectangle or
 * read an arc back, so no frame has to run.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using ImageTest = UiFixture;

TEST_F(ImageTest, NativeSizeComesFromTheSpriteTable) {
  SpriteSizes::Set("coin", {64, 48});
  Image* image = MakeImage(MakeCanvas(), "Coin", {540, 960}, {10, 10});
  image->SetSprite("coin");
  image->SetNativeSize();
  ExpectNear(image->rectTransform()->Size(), {64, 48});
  // A name with no table entry does not keep the previous 64×48; the size falls back to the
  // default.
  image->SetSprite("not loaded");
  image->SetNativeSize();
  ExpectNear(image->rectTransform()->Size(), SpriteSizes::kDefaultSize);
}

struct FillCase {
  const char* name;
  Image::FillMethod method;
  int origin;
  Rect filled;
};

TEST_F(ImageTest, LinearFillsCutFromTheirOrigin) {
  const Rect whole{{-100, -50}, {100, 50}};
  // The whole rectangle is 200×100, so a fill of 0.25 keeps 50 units of width or 25 of height,
  // measured from the origin side.
  const FillCase cases[] = {
      {"none", Image::FillMethod::None, 0, whole},
      {"from the left", Image::FillMethod::Horizontal, Image::kLeft, {{-100, -50}, {-50, 50}}},
      {"from the right", Image::FillMethod::Horizontal, Image::kRight, {{50, -50}, {100, 50}}},
      {"from the bottom", Image::FillMethod::Vertical, Image::kBottom, {{-100, -50}, {100, -25}}},
      {"from the top", Image::FillMethod::Vertical, Image::kTop, {{-100, 25}, {100, 50}}},
      {"radial leaves the rectangle whole", Image::FillMethod::Radial360, 0, whole},
  };
  Image* image = MakeImage(MakeCanvas(), "Bar", {540, 960}, {200, 100});
  image->SetFillAmount(0.25f);
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    EXPECT_EQ(image->FilledRect(whole), c.filled);
  }
  // An amount above 1 is clamped when it is set.
  image->SetFillAmount(3);
  EXPECT_FLOAT_EQ(image->FillAmount(), 1);
}

TEST_F(ImageTest, RadialFillStartsAtItsOriginAndTurnsItsWay) {
  Image* image = MakeImage(MakeCanvas(), "Ring", {540, 960}, {100, 100});
  image->SetFillMethod(Image::FillMethod::Radial360);
  image->SetFillAmount(0.25f);
  float start = 0, sweep = 0;
  image->SetFillOrigin(Image::kRadialTop);
  // Angles are in degrees, with the top at 90 and the left at 180. A quarter fill sweeps 0.25 ×
  // 360 = 90, negative when clockwise.
  image->RadialArc(start, sweep);
  EXPECT_FLOAT_EQ(start, 90);
  EXPECT_FLOAT_EQ(sweep, -90);  // clockwise by default
  image->SetFillOrigin(Image::kRadialLeft);
  image->SetFillClockwise(false);
  image->RadialArc(start, sweep);
  EXPECT_FLOAT_EQ(start, 180);
  EXPECT_FLOAT_EQ(sweep, 90);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideAndCentres) {
  SpriteSizes::Set("car", {200, 100});
  Image* image = MakeImage(MakeCanvas(), "Car", {540, 960}, {100, 100});
  image->SetSprite("car");
  const Rect local{{-50, -50}, {50, 50}};
  EXPECT_EQ(image->DrawRect(local), local);
  image->SetPreserveAspect(true);
  // The 200×100 sprite is halved to fit 100 wide, so it is 50 high with 25 left empty above and
  // below.
  EXPECT_EQ(image->DrawRect(local), (Rect{{-50, -25}, {50, 25}}));
}

}  // namespace
}  // namespace engine::testing
