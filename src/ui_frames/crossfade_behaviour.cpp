/*
 * Fades a black image in and out with one tween sequence, running one callback at full black and
 * the other after hiding; the sequence is kept so that a later call can stop it and
 * IsTransitioning can ask about it.
 */
#include "src/ui_frames/crossfade_behaviour.h"

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/ui/image.h"

namespace vantaro {

static const engine::RegisterComponent<CrossfadeBehaviour> kCrossfadeBehaviourComponent{
    "CrossfadeBehaviour"};

void CrossfadeBehaviour::Describe(engine::FieldList<CrossfadeBehaviour>& fields) {
  fields.Add("blackenImage", &CrossfadeBehaviour::blackenImage);
}

void CrossfadeBehaviour::SetAlpha(float alpha) {
  // Without an image only the painting is skipped; timing and callbacks go on.
  if (engine::Image* image = blackenImage.Get()) image->SetColor({0, 0, 0, alpha});
}

void CrossfadeBehaviour::DoTransition(std::function<void()> doAfterCrossfadeEnabled,
                                      std::function<void()> doAfterCrossfadeDisabled) {
  // Completing it instead would let the old fade reach its final callbacks during the new start.
  _transitionSequence.Kill(/*complete=*/false);
  SetAlpha(0);
  entity().SetActive(true);
  Toggled.Raise(true);

  auto fadeTo = [this](float from, float to, float duration) {
    engine::Tween tween =
        engine::Tween::Value(from, to, duration, [this](const float& alpha) { SetAlpha(alpha); });
    tween.SetEase(engine::Ease::Linear);
    return tween;
  };
  _transitionSequence = engine::Sequence::Create();
  _transitionSequence.Append(fadeTo(0, 1, CrossfadeInDuration))
      .AppendCallback([enabled = std::move(doAfterCrossfadeEnabled)] {
        if (enabled) enabled();
      })
      .Append(fadeTo(1, 0, CrossfadeOutDuration))
      .AppendCallback([this, disabled = std::move(doAfterCrossfadeDisabled)] {
        // Hidden before `disabled` runs, so this cannot hide a transition that callback starts.
        entity().SetActive(false);
        Toggled.Raise(false);
        if (disabled) disabled();
      })
      .SetTarget(this);
}

}  // namespace vantaro
