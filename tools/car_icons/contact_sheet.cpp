/*
 * Lays the icons out as a grid of cards under a screen-space canvas, draws a few frames and saves
 * the last one as a PNG. The window is sized from the number of entries first, so that one canvas
 * unit matches one pixel of the sheet. The new window size, the backdrop colour and the entities
 * made here all stay behind after the call, so it suits the end of a run.
 */
#include "tools/car_icons/contact_sheet.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/platform/screenshot.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace car_icons {
namespace {

constexpr int kColumns = 5;
constexpr float kCellWidth = 220, kCellHeight = 250, kMargin = 16, kIconSize = 196;
constexpr engine::Color kBackdrop{0.12f, 0.16f, 0.27f, 1};
constexpr engine::Color kCard{0.2f, 0.26f, 0.4f, 1};
constexpr engine::Color kInk{0.97f, 0.98f, 1, 1};

// Anchors and pivot sit at the parent's top left corner, so callers can count y downwards; the
// sign is flipped for the canvas, where y goes up.
engine::RectTransform& Place(engine::Runtime& runtime, engine::Entity& parent, const char* name,
                             engine::Vec2 topLeft, engine::Vec2 size) {
  engine::Entity* e = runtime.CreateEntity(name, &parent);
  auto* rect = e->AddComponent<engine::RectTransform>();
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({topLeft.x, -topLeft.y});
  rect->SetSizeDelta(size);
  return *rect;
}

}  // namespace

bool WriteContactSheet(engine::Runtime& runtime, engine::Window& window,
                       const std::vector<SheetEntry>& entries, const std::string& png) {
  const int count = static_cast<int>(entries.size());
  const int columns = std::min(count, kColumns);
  // Rounds up to whole rows: 7 entries give 5 columns and (7 + 4) / 5 = 2 rows, so the window
  // becomes 1116 by 516.
  const int rows = (count + kColumns - 1) / kColumns;
  window.SetSize(static_cast<int>(columns * kCellWidth + kMargin),
                 static_cast<int>(rows * kCellHeight + kMargin));
  if (engine::Camera* camera = engine::Camera::Main()) camera->SetBackgroundColor(kBackdrop);

  engine::Entity* root = runtime.CreateEntity("ContactSheet");
  root->AddComponent<engine::RectTransform>();
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
  canvas->SetScaleMode(engine::Canvas::ScaleMode::ConstantPixelSize);
  for (int i = 0; i < count; ++i) {
    // Entry 6 falls in column 1 of row 1, at 236, 266.
    const engine::Vec2 at{kMargin + (i % kColumns) * kCellWidth,
                          kMargin + static_cast<float>(i / kColumns) * kCellHeight};
    engine::RectTransform& cell =
        Place(runtime, *root, "Cell", at, {kCellWidth - kMargin, kCellHeight - kMargin});
    auto* card = cell.entity().AddComponent<engine::Image>();
    card->SetShape(engine::Image::Shape::RoundedRectangle);
    card->SetCornerRadius(18);
    card->SetColor(kCard);
    auto* icon = Place(runtime, cell.entity(), "Icon", {(kCellWidth - kMargin - kIconSize) / 2, 4},
                       {kIconSize, kIconSize})
                     .entity()
                     .AddComponent<engine::Image>();
    icon->SetSprite(entries[i].sprite);
    icon->SetPreserveAspect(true);
    // The label starts 2 below the icon's square and is 32 high, so it ends 4 short of the card's
    // lower edge.
    auto* label = Place(runtime, cell.entity(), "Name", {0, kIconSize + 2},
                        {kCellWidth - kMargin, kCellHeight - kMargin - kIconSize - 6})
                      .entity()
                      .AddComponent<engine::Text>();
    label->SetText(entries[i].carName);
    label->SetFontSize(23);
    label->SetColor(kInk);
    label->SetAlignment(engine::Alignment::MiddleCenter);
  }
  // A few frames for the new size to reach the cameras and the sprites to load.
  engine::PixelImage picture;
  for (int frame = 0; frame < 4; ++frame) {
    runtime.Tick();
    // Read after the frame is drawn but before Present, since a swapped back buffer need not keep
    // its contents.
    if (frame == 3)
      picture = engine::ReadFramebuffer(window.DrawableWidth(), window.DrawableHeight());
    window.Present();
  }
  return engine::WritePng(picture, png);
}

}  // namespace car_icons
