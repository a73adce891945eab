#pragma once
// A counter of one kind of message that also filters it: a click hides (or shows again) that
// kind's rows; the button folds its background away while the kind is hidden.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "src/debugger/console/kel_debugger_log_kind.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace vantaro {

class KelDebuggerLogToggleButton final : public engine::Component {
 public:
  static constexpr float FoldSeconds = 0.2f;

  // Designer-set.
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Text> logAmountText;
  engine::Ref<engine::Button> selfButton;
  KelDebuggerLogKind logType = KelDebuggerLogKind::Log;

  engine::Event<KelDebuggerLogKind> OnClicked;

  void Initialize();
  void SetCount(int count);
  bool IsActive() const { return _isActive; }

 private:
  void OnButtonClicked();

  bool _isActive = true;
};

}  // namespace vantaro
