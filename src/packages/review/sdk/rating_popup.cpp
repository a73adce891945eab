/*
 * Builds the rating card and turns a star, "Not now" or the time limit into a single RatingAnswer.
 * All three paths meet in Answer, which accepts the first one, destroys the card's entity and
 * calls back.
 */
#include "src/packages/review/sdk/rating_popup.h"

#include <fmt/format.h>

#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "src/packages/sdk/service_card.h"

namespace vantaro {

RatingPopup* RatingPopup::Show(engine::Runtime& runtime, std::function<void(RatingAnswer)> answered,
                               double timeoutSeconds) {
  const ServiceCard::Parts parts =
      ServiceCard::Build(runtime, kEntityName, "Enjoying Vantaro?", "Tap a star to rate it.");
  auto* popup = parts.root->AddComponent<RatingPopup>();
  popup->_answered = std::move(answered);
  // Zero or less leaves _closesAt at 0, which Update reads as no time limit.
  if (timeoutSeconds > 0) popup->_closesAt = engine::Time::RealtimeSinceStartup() + timeoutSeconds;

  // The button callbacks check this reference before use, since the popup may already be destroyed
  // when they run.
  engine::Ref<RatingPopup> self(popup);
  for (int star = 1; star <= kStarCount; ++star) {
    // Centres the row on the third star: star 1 sits at -280, star 3 at 0 and star 5 at 280.
    const float x = static_cast<float>(star - 3) * 140.0f;
    ServiceCard::AddStarButton(runtime, *parts.card, fmt::format("Star{0}", star).c_str(), {x, -58},
                               [self, star] {
                                 if (self.Alive()) self->ChooseStars(star);
                               });
  }
  ServiceCard::AddTextButton(runtime, *parts.card, "NotNow", {0, -160}, {360, 76}, "Not now",
                             [self] {
                               if (self.Alive()) self->ChooseNotNow();
                             });
  return popup;
}

void RatingPopup::ChooseStars(int stars) {
  // Holds the number within 1..5: 0 becomes 1 and 9 becomes 5.
  Answer({RatingAnswer::Kind::Rated, stars < 1 ? 1 : stars > kStarCount ? kStarCount : stars});
}

void RatingPopup::ChooseNotNow() { Answer({RatingAnswer::Kind::NotNow, 0}); }

void RatingPopup::Update() {
  if (_closesAt > 0 && engine::Time::RealtimeSinceStartup() >= _closesAt) {
    Answer({RatingAnswer::Kind::TimedOut, 0});
  }
}

void RatingPopup::Answer(RatingAnswer answer) {
  // Later answers are dropped, so the callback runs at most once.
  if (_done) return;
  _done = true;
  runtime().Destroy(&entity());
  if (_answered) _answered(answer);
}

}  // namespace vantaro
