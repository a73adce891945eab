#pragma once
// The HUD's toast of a finished mission: "5/5 Completed" under the mission's description,
// shown for a second and faded out over the next. Missions finished together are shown one
// after the other. It listens while the HUD is open (Initialize ... DeInitialize).
#include <deque>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class MissionProgressElement : public engine::Component {
 public:
  static constexpr float ShownSeconds = 1.0f;
  static constexpr float FadeSeconds = 1.0f;

  // Designer-set.
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Text> _descriptionText;
  engine::Ref<engine::Text> _progressText;

  static void Describe(engine::FieldList<MissionProgressElement>& fields);

  void Initialize();
  void DeInitialize();

  void OnMissionCompleted(int missionId, const std::string& descriptionText, int currentProgress,
                          int targetProgress);
  bool IsShowing() const { return _inProgress; }
  int Waiting() const { return static_cast<int>(_showQueue.size()); }

 protected:
  void OnDestroy() override { DeInitialize(); }

 private:
  struct Toast {
    std::string description;
    int current = 0;
    int target = 0;
  };
  void Show(const Toast& toast);
  void OnFaded();

  std::deque<Toast> _showQueue;
  bool _inProgress = false;
  bool _subscribed = false;
  engine::Tween _fade;
};

}  // namespace vantaro
