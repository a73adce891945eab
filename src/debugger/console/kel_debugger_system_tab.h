#pragma once
// The console's system tab: one value label per line of KelDebuggerSystemLines(), refreshed as
// the tab opens and twice a second while it is shown (reading every service each frame would
// cost the frame rate it shows), with the frame rate measured over that half second: frames
// drawn, not logic frames (a slow window lives each long frame as several of those).
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "src/debugger/console/kel_debugger_tab_base.h"

namespace engine {
class Text;
}

namespace vantaro {

class KelDebuggerSystemTab final : public KelDebuggerTabBase {
 public:
  static constexpr float RefreshSeconds = 0.5f;

  // Designer-set: the value labels, in the order of the lines.
  std::vector<engine::Ref<engine::Text>> _values;
  // The window's size in screen points, from the front end that owns the window; none: unknown.
  std::function<glm::ivec2()> _windowPoints;

  KelDebuggerSystemTab() { tabType = KelDebuggerTabType::SystemInfo; }

  void Initialize() override;
  // Reads every line again now.
  void Refresh();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  double _refreshedAt = 0;  // real seconds since start-up
  double _lastFrameAt = 0;  // the same for every logic frame of one drawn frame
  int _framesSinceRefresh = 0;
  std::optional<float> _framesPerSecond;
};

}  // namespace vantaro
