/*
 * Collects the tabs below this entity and switches between them by type. Initialize must run
 * before OpenTab has anything to show, and it leaves the tabs hidden until a button is pressed.
 */
#include "src/debugger/console/kel_debugger_tab_manager.h"

#include "engine/core/entity.h"
#include "engine/ui/button.h"

namespace vantaro {

void KelDebuggerTabManager::Initialize() {
  std::vector<KelDebuggerTabBase*> found;
  entity().GetComponentsInChildren(found, /*includeInactive=*/true);
  _tabs.clear();
  for (KelDebuggerTabBase* tab : found) {
    tab->entity().SetActive(false);
    tab->Initialize();
    _tabs.emplace_back(tab);
  }
  const struct {
    engine::Button* button;
    TabTypes type;
  } buttons[] = {{_systemInfoTabButton.Get(), TabTypes::SystemInfo},
                 {_logsTabButton.Get(), TabTypes::Logs},
                 {_controlTabButton.Get(), TabTypes::Control}};
  for (const auto& [button, type] : buttons) {
    // The type is copied into the lambda, which outlives the local array it comes from.
    if (button) button->ReplaceListeners([this, tabType = type] { OpenTab(tabType); });
  }
}

void KelDebuggerTabManager::OpenTab(TabTypes type) {
  for (const auto& tab : _tabs) {
    if (KelDebuggerTabBase* live = tab.Get()) live->entity().SetActive(live->tabType == type);
  }
}

}  // namespace vantaro
