/*
 * Shows completed missions one after another as a message that stays a while and then fades.
 * Initialize subscribes to the mission event, OnMissionCompleted queues each message, and Show
 * displays one and starts its fade. OnFaded then takes the next from the queue, so the chain runs
 * until the queue is empty. _inProgress marks a message on screen and keeps a second from
 * replacing it.
 */
#include "src/game/screens/elements/mission_progress_element.h"

#include <string>

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"
#include "engine/core/entity.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "src/game/screens/elements/mission_texts.h"
#include "src/missions/mission_controller.h"

namespace vantaro {

static const engine::RegisterComponent<MissionProgressElement> kMissionProgressElementComponent{
    "MissionProgressElement"};

void MissionProgressElement::Describe(engine::FieldList<MissionProgressElement>& fields) {
  fields.Add("_canvasGroup", &MissionProgressElement::_canvasGroup)
      .Add("_descriptionText", &MissionProgressElement::_descriptionText)
      .Add("_progressText", &MissionProgressElement::_progressText);
}

void MissionProgressElement::Initialize() {
  // The flag makes repeated calls harmless; a second subscription would queue each mission twice.
  if (_subscribed) return;
  _subscribed = true;
  MissionController::MissionCompleted.Subscribe(this, &MissionProgressElement::OnMissionCompleted);
}

// Stops new messages only; those already queued still play.
void MissionProgressElement::DeInitialize() {
  if (!_subscribed) return;
  _subscribed = false;
  MissionController::MissionCompleted.UnSubscribe(this,
                                                  &MissionProgressElement::OnMissionCompleted);
}

void MissionProgressElement::OnMissionCompleted(int, const std::string& descriptionText,
                                                int currentProgress, int targetProgress) {
  _showQueue.push_back({descriptionText, currentProgress, targetProgress});
  // While a message is up, a new one just waits for OnFaded. Otherwise it leaves the queue at
  // once, so the queue holds only waiting messages.
  if (_showQueue.size() == 1 && !_inProgress) {
    const Toast next = _showQueue.front();
    _showQueue.pop_front();
    Show(next);
  }
}

void MissionProgressElement::Show(const Toast& toast) {
  engine::CanvasGroup* group = _canvasGroup.Get();
  // The previous fade ended at zero, so without this the next message would be invisible.
  if (group) group->SetAlpha(1);
  entity().SetActive(true);
  if (engine::Text* progress = _progressText.Get()) {
    progress->SetKeyword(MissionTexts::Completed,
                         {std::to_string(toast.current), std::to_string(toast.target)});
  }
  if (engine::Text* description = _descriptionText.Get()) {
    description->SetKeyword(toast.description, {std::to_string(toast.target)});
  }
  _inProgress = true;
  engine::Ref<MissionProgressElement> self(this);
  _fade.Kill();
  _fade = engine::Tween::To<float>(
              &entity(), [group] { return group ? group->Alpha() : 0.0f; },
              [group](float a) {
                if (group) group->SetAlpha(a);
              },
              0.0f, FadeSeconds)
              .SetEase(engine::Ease::Linear)
              .SetDelay(ShownSeconds)
              .OnComplete([self] {
                // The element is checked first, as it may be gone when the fade ends.
                if (self) self->OnFaded();
              });
}

void MissionProgressElement::OnFaded() {
  entity().SetActive(false);
  // Cleared before the empty check, so that the next mission to complete can show itself directly.
  _inProgress = false;
  if (_showQueue.empty()) return;
  const Toast next = _showQueue.front();
  _showQueue.pop_front();
  Show(next);
}

}  // namespace vantaro
