/*
 * Builds a full-window message from entities made in code: a backdrop and three centred texts, one
 * above the other. Place sets up a child's rectangle, and Label puts a text component on such a
 * child. ShowUnplayableScreen hangs them under a root with its own canvas and returns that root.
 * Nothing is remembered here, so each call makes another screen.
 */
#include "src/game/progression/unplayable_screen.h"

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace vantaro {
namespace {

// Has to stay above the sort order of every other canvas, or a panel could cover the message.
constexpr int kAboveEveryScreen = 30000;
const engine::Color kBackground{0.1f, 0.12f, 0.18f};
const engine::Color kTitle{1, 1, 1};
const engine::Color kBody{0.8f, 0.84f, 0.9f};

engine::RectTransform* Place(engine::Runtime& runtime, engine::Entity& parent, const char* name,
                             engine::Vec2 anchorMin, engine::Vec2 anchorMax) {
  auto* rect = runtime.CreateEntity(name, &parent)->AddComponent<engine::RectTransform>();
  rect->SetAnchors(anchorMin, anchorMax);
  // With no extra size the rectangle is just the area between its anchors, as fractions of the
  // parent: 0.08 to 0.92 is 84% of the width.
  rect->SetSizeDelta({0, 0});
  return rect;
}

engine::Text* Label(engine::Runtime& runtime, engine::Entity& parent, const char* name,
                    engine::Vec2 anchorMin, engine::Vec2 anchorMax, int size,
                    const engine::Color& color) {
  auto* label =
      Place(runtime, parent, name, anchorMin, anchorMax)->entity().AddComponent<engine::Text>();
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetWrap(true);
  label->SetAlignment(engine::Alignment::MiddleCenter);
  return label;
}

}  // namespace

engine::Entity* ShowUnplayableScreen(engine::Runtime& runtime, const std::string& reason) {
  engine::Entity* root = runtime.CreateEntity("UnplayableScreen");
  // Keeps the message up when a scene is unloaded.
  runtime.DontDestroyOnLoad(root);
  root->AddComponent<engine::RectTransform>();
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
  canvas->SetScaleMode(engine::Canvas::ScaleMode::ScaleWithScreenSize);
  canvas->SetReferenceResolution({1080, 1920});
  canvas->SetSortOrder(kAboveEveryScreen);
  Place(runtime, *root, "Background", {0, 0}, {1, 1})
      ->entity()
      .AddComponent<engine::Image>()
      ->SetColor(kBackground);
  Label(runtime, *root, "Title", {0.08f, 0.58f}, {0.92f, 0.7f}, 72, kTitle)
      ->SetKeyword("unplayable.title");
  // The reason is the game's own account, for whoever reports it.
  Label(runtime, *root, "Reason", {0.08f, 0.3f}, {0.92f, 0.56f}, 40, kBody)->SetText(reason);
  Label(runtime, *root, "Progress", {0.08f, 0.2f}, {0.92f, 0.28f}, 44, kTitle)
      ->SetKeyword("unplayable.progress_kept");
  return root;
}

}  // namespace vantaro
