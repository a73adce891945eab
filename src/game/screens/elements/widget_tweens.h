#pragma once
// Tweens of widgets the screens share. Each targets the widget's entity, so it dies with it and
// KillAll(entity) ends it. Positions are canvas positions (the pivot in canvas units): a
// widget can fly to another that sits anywhere in the tree, whatever their anchors.
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {
class Graphic;
class Image;
class RectTransform;
}  // namespace engine

namespace vantaro::WidgetTweens {

engine::Tween CanvasMove(engine::RectTransform& rect, engine::Vec2 end, float duration);
engine::Tween AnchoredMove(engine::RectTransform& rect, engine::Vec2 end, float duration);
engine::Tween AnchoredMoveX(engine::RectTransform& rect, float end, float duration);
engine::Tween AnchoredMoveY(engine::RectTransform& rect, float end, float duration);
engine::Tween Colour(engine::Graphic& graphic, const engine::Color& end, float duration);
engine::Tween Alpha(engine::Graphic& graphic, float end, float duration);
engine::Tween Fill(engine::Image& image, float end, float duration);

}  // namespace vantaro::WidgetTweens
