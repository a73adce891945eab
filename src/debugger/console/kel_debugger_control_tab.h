#pragma once
// The console's control tab: a button per developer action. Each runs the debug option of its
// name (DebugOptions::Run or Set, the path the debug options window and `vantaro debug` take)
// or the log tab's own clearing; its face turns green when the action ran and red when it
// refused (the log says why). A switch's label tells what a press will do.
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "src/debugger/console/kel_debugger_tab_base.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace vantaro {

class KelDebuggerControlTab;
class KelDebuggerLogTab;

struct KelDebuggerControl {
  std::string_view keyword;    // the button's label
  int labelNumber;             // the label's {0}; negative: none
  std::string_view onKeyword;  // a switch: the label while isOn holds; empty: a plain button
  bool (*isOn)();
  bool (*press)(KelDebuggerControlTab& tab);
};

class KelDebuggerControlTab final : public KelDebuggerTabBase {
 public:
  struct ControlButton {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> face;
    engine::Ref<engine::Text> label;
  };

  // Designer-set: one button per control, in the order of Controls().
  std::vector<ControlButton> _buttons;
  engine::Ref<KelDebuggerLogTab> _logTab;

  static std::span<const KelDebuggerControl> Controls();

  KelDebuggerControlTab() { tabType = KelDebuggerTabType::Control; }

  void Initialize() override;
  // What the button of the control at `index` does when clicked; false when it refused.
  bool Press(std::size_t index);

  KelDebuggerLogTab* LogTab() const { return _logTab.Get(); }

 protected:
  void OnEnable() override { ShowLabels(); }

 private:
  void ShowLabels();
};

}  // namespace vantaro
