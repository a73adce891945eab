/*
 * Builds the entity tree of a prompt card. Build comes first and makes the canvas root, the card
 * and its two labels; the button functions then add children to the card it returned. Widget
 * creates the card, labels and buttons alike, so they share one centre-based coordinate system.
 * Nothing is remembered between calls: the caller keeps the Parts, and the root outlives scene
 * loads.
 */
#include "src/packages/sdk/service_card.h"

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace vantaro::ServiceCard {
namespace {

// Above every screen of the game.
constexpr int kSortOrder = 1000;
// The card's centre, as a share of the screen from the bottom: above the middle band the
// player touches to play.
constexpr float kCardHeightShare = 0.82f;
constexpr char32_t kStarGlyph = 0xf005;
const engine::Color kInk{0.13f, 0.13f, 0.15f, 1};
const engine::Color kAccent{0.10f, 0.45f, 0.95f, 1};
const engine::Color kStar{1.0f, 0.74f, 0.10f, 1};

// Both anchors sit at the parent's centre, so `position` is an offset from that centre and `size`
// is the full size, not a margin added to the parent's.
engine::RectTransform* Widget(engine::Runtime& runtime, engine::Entity& parent, const char* name,
                              engine::Vec2 position, engine::Vec2 size) {
  engine::Entity* entity = runtime.CreateEntity(name, &parent);
  auto* rect = entity->AddComponent<engine::RectTransform>();
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

engine::Text* Label(engine::Runtime& runtime, engine::Entity& parent, const char* name,
                    engine::Vec2 position, engine::Vec2 size, const std::string& text, int fontSize,
                    bool bold) {
  auto* label =
      Widget(runtime, parent, name, position, size)->entity().AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetBold(bold);
  label->SetColor(kInk);
  label->SetAlignment(engine::Alignment::MiddleCenter);
  // A label lies over the button it names; as a raycast target it could take the pointer meant for
  // the button.
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace

Parts Build(engine::Runtime& runtime, const char* name, const std::string& title,
            const std::string& message) {
  Parts parts;
  parts.root = runtime.CreateEntity(name);
  runtime.DontDestroyOnLoad(parts.root);
  parts.root->AddComponent<engine::RectTransform>();
  auto* canvas = parts.root->AddComponent<engine::Canvas>();
  canvas->SetScaleMode(engine::Canvas::ScaleMode::ScaleWithScreenSize);
  canvas->SetReferenceResolution({1080, 1920});
  // Match 0 scales by width alone. The 900-unit card therefore keeps 90 units free on either side
  // of the 1080-unit width, whatever the screen's proportions.
  canvas->SetMatchWidthOrHeight(0);
  canvas->SetSortOrder(kSortOrder);

  engine::RectTransform* card = Widget(runtime, *parts.root, "Card", {0, 0}, kCardSize);
  // Replaces the centre anchors Widget has set. The offset stays {0, 0}, so the card's centre lies
  // on the anchor: on a canvas 1920 units high, about 1574 from the bottom, with the card reaching
  // from about 1364 to 1784.
  card->SetAnchors({0.5f, kCardHeightShare}, {0.5f, kCardHeightShare});
  auto* background = card->entity().AddComponent<engine::Image>();
  background->SetShape(engine::Image::Shape::RoundedRectangle);
  background->SetCornerRadius(36);
  background->SetColor(engine::Color{0.97f, 0.97f, 0.98f, 0.98f});
  parts.card = &card->entity();

  // The title spans 72 to 184 above the card's centre and the message 14 to 70, so two wrapped
  // title lines stay clear of the message. Buttons have the space from 14 down to the card's lower
  // edge at -210.
  Label(runtime, *parts.card, "Title", {0, 128}, {820, 112}, title, 42, true)->SetWrap(true);
  Label(runtime, *parts.card, "Message", {0, 42}, {820, 56}, message, 32, false);
  return parts;
}

engine::Button* AddTextButton(engine::Runtime& runtime, engine::Entity& card, const char* name,
                              engine::Vec2 position, engine::Vec2 size, const std::string& label,
                              std::function<void()> clicked) {
  engine::RectTransform* rect = Widget(runtime, card, name, position, size);
  auto* face = rect->entity().AddComponent<engine::Image>();
  face->SetShape(engine::Image::Shape::RoundedRectangle);
  face->SetCornerRadius(24);
  face->SetColor(engine::Color{0.90f, 0.92f, 0.96f, 1});
  auto* button = rect->entity().AddComponent<engine::Button>();
  button->AddListener(std::move(clicked));
  // The label is a child of the button, centred and of the same size, so it follows the button's
  // position. The accent colour replaces the ink that Label sets.
  Label(runtime, rect->entity(), "Label", {0, 0}, size, label, 36, true)->SetColor(kAccent);
  return button;
}

engine::Button* AddStarButton(engine::Runtime& runtime, engine::Entity& card, const char* name,
                              engine::Vec2 position, std::function<void()> clicked) {
  engine::RectTransform* rect = Widget(runtime, card, name, position, {110, 110});
  // The glyph image is the button's own face, so a star needs no label child.
  auto* star = rect->entity().AddComponent<engine::Image>();
  star->SetShape(engine::Image::Shape::Glyph);
  star->SetGlyph(kStarGlyph);
  star->SetColor(kStar);
  auto* button = rect->entity().AddComponent<engine::Button>();
  button->AddListener(std::move(clicked));
  return button;
}

}  // namespace vantaro::ServiceCard
