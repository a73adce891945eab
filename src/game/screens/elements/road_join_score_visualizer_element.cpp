/*
 * Shows the running merge score and floats a "+N" over the place of each merge. Awake subscribes
 * to the score events and fills a pool of hidden texts; OnScoreEarned writes the total and has
 * Spawn take a text from the pool, place it and start its tweens. When the fade completes, the
 * text is hidden and goes back to the pool.
 */
#include "src/game/screens/elements/road_join_score_visualizer_element.h"

#include <string>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/game/lot/road_join_score_handler.h"
#include "src/game/screens/elements/screen_context.h"
#include "src/game/screens/elements/widget_tweens.h"

namespace vantaro {

static const engine::RegisterComponent<RoadJoinScoreVisualizerElement>
    kRoadJoinScoreVisualizerElementComponent{"RoadJoinScoreVisualizerElement"};

void RoadJoinScoreVisualizerElement::Describe(
    engine::FieldList<RoadJoinScoreVisualizerElement>& fields) {
  fields.Add("_scoreText", &RoadJoinScoreVisualizerElement::_scoreText)
      .Add("_floatingTextTemplate", &RoadJoinScoreVisualizerElement::_floatingTextTemplate);
}

void RoadJoinScoreVisualizerElement::Awake() {
  _selfTransform = engine::RectTransform::Of(entity());
  // For the element's whole life: a lot's score restarts while the HUD may be hidden.
  _scoreSubscription = RoadJoinScoreHandler::ScoreEarned.Subscribe(
      this, [this](int earned, int total, engine::Vec3 at) { OnScoreEarned(earned, total, at); });
  _resetSubscription = RoadJoinScoreHandler::ScoreReset.Subscribe(this, [this] { ResetScore(); });
  for (int i = 0; i < PoolSize; ++i) {
    if (engine::Text* text = CreateFloatingText()) _floatingTexts.push_back(text);
  }
}

// Both handlers capture this element, so they must be dropped before it is gone.
void RoadJoinScoreVisualizerElement::OnDestroy() {
  RoadJoinScoreHandler::ScoreEarned.UnSubscribe(_scoreSubscription);
  RoadJoinScoreHandler::ScoreReset.UnSubscribe(_resetSubscription);
}

engine::Text* RoadJoinScoreVisualizerElement::CreateFloatingText() {
  if (!_floatingTextTemplate) return nullptr;
  // The texts are made beside this element when it has a parent, so they do not move with it and
  // may outlive it.
  engine::Entity* parent = entity().Parent() ? entity().Parent() : &entity();
  engine::Entity* made = engine::InstantiateTemplate(_floatingTextTemplate, parent);
  if (!made) return nullptr;
  engine::Text* text = made->GetComponent<engine::Text>();
  if (!text) return nullptr;
  // The first text made gives the colour that Spawn restores, taken before any fade has changed
  // it.
  if (_createdTexts++ == 0) _templateColor = text->GetColor();
  if (engine::RectTransform* rect = text->rectTransform()) rect->SetAnchoredPosition({0, 0});
  made->SetActive(false);
  return text;
}

void RoadJoinScoreVisualizerElement::ResetScore() {
  if (engine::Text* score = _scoreText.Get()) score->SetText("0");
}

void RoadJoinScoreVisualizerElement::OnScoreEarned(int earnedScore, int totalScore,
                                                   const engine::Vec3& joinedCarsWorldPosition) {
  if (engine::Text* score = _scoreText.Get()) score->SetText(std::to_string(totalScore));
  Spawn(earnedScore, joinedCarsWorldPosition);
}

void RoadJoinScoreVisualizerElement::Spawn(int earnedScore, const engine::Vec3& worldPosition) {
  engine::Text* text = nullptr;
  // Pooled texts may have been destroyed meanwhile; dead references are dropped until a live one
  // turns up or the pool is empty.
  while (!text && !_floatingTexts.empty()) {
    text = _floatingTexts.front().Get();
    _floatingTexts.pop_front();
  }
  // With 16 texts in flight a 17th is made here; it joins the pool after its fade, so the pool
  // keeps its larger size.
  if (!text) text = CreateFloatingText();
  if (!text) return;
  engine::RectTransform* rect = text->rectTransform();
  rect->SetAnchoredPosition({0, 0});
  text->SetColor(_templateColor);
  text->entity().SetActive(true);
  text->SetText("+" + std::to_string(earnedScore));
  // There is no point when no main camera exists or the place lies behind it; the text then rises
  // from its anchor.
  if (const auto screenPoint = ScreenContext::ScreenPointOf(worldPosition)) {
    rect->SetScreenPosition(*screenPoint);
  }
  // Relative to the current position, so it has to start after the text has been placed.
  WidgetTweens::AnchoredMoveY(*rect, RiseDistance, FloatSeconds)
      .SetRelative()
      .SetEase(engine::Ease::Linear);
  rect->transform().SetLocalScale(engine::Vec3{PopFromScale, PopFromScale, 1});
  engine::tweens::Scale(rect->transform(), engine::Vec3{1, 1, 1}, PopSeconds)
      .SetEase(engine::Ease::OutBack);
  engine::Ref<engine::Text> ref = text;
  engine::Ref<RoadJoinScoreVisualizerElement> self = this;  // the texts are not its children
  // Ease-in cubic keeps the text readable for long: halfway through, only 0.5³ = 12.5% of the fade
  // is done. The colour also drifts to white, which is why Spawn resets it.
  WidgetTweens::Colour(*text, engine::Color{1, 1, 1, 0}, FloatSeconds)
      .SetEase(engine::Ease::InCubic)
      .OnComplete([self, ref] {
        engine::Text* done = ref.Get();
        if (!done) return;
        done->entity().SetActive(false);
        // If the element is gone, the text is only hidden, as there is no pool left to take it.
        if (RoadJoinScoreVisualizerElement* pool = self.Get()) pool->_floatingTexts.push_back(ref);
      });
}

}  // namespace vantaro
