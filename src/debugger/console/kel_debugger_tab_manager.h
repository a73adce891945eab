#pragma once
// The console's tabs: finds every tab below it (inactive ones too), hides and initialises each,
// and shows exactly the tabs of the type whose button was pressed.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "src/debugger/console/kel_debugger_tab_base.h"

namespace engine {
class Button;
}

namespace vantaro {

class KelDebuggerTabManager final : public engine::Component {
 public:
  using TabTypes = KelDebuggerTabType;

  // Designer-set.
  engine::Ref<engine::Button> _systemInfoTabButton;
  engine::Ref<engine::Button> _logsTabButton;
  engine::Ref<engine::Button> _controlTabButton;

  void Initialize();
  void OpenTab(TabTypes type);

 private:
  std::vector<engine::Ref<KelDebuggerTabBase>> _tabs;
};

}  // namespace vantaro
