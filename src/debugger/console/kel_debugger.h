#pragma once
// The in-game log console: a draggable button that, held for a second, opens a window of three
// tabs (system information, logs, control); the close button puts it away again.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class Entity;
}  // namespace engine

namespace vantaro {

class KelDebuggerOpenButton;
class KelDebuggerTabManager;

class KelDebugger final : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<engine::Entity> _mainFrame;
  engine::Ref<KelDebuggerOpenButton> _openButton;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<KelDebuggerTabManager> _tabManager;

  void Open();
  void Close();
  bool IsOpen() const;

 protected:
  // Wires the buttons and the tabs: make the entity active once the fields are set.
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace vantaro
