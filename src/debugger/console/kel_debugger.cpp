/*
 * Switches between the console's window and its open button, showing one while the other is
 * hidden. Awake subscribes to the two buttons and OnDestroy drops those subscriptions. References
 * are checked before use, so a part that is not set is skipped without stopping the rest.
 */
#include "src/debugger/console/kel_debugger.h"

#include "engine/core/entity.h"
#include "engine/ui/button.h"
#include "src/debugger/console/kel_debugger_open_button.h"
#include "src/debugger/console/kel_debugger_tab_manager.h"

namespace vantaro {

void KelDebugger::Awake() {
  if (KelDebuggerOpenButton* open = _openButton.Get()) {
    open->OpenRequested.Subscribe(this, &KelDebugger::Open);
  }
  if (engine::Button* close = _closeButton.Get())
    close->onClick.Subscribe(this, &KelDebugger::Close);
  // Puts the console in its closed state whatever the entities' active flags were, and does so
  // before the tabs are initialized.
  Close();
  if (KelDebuggerTabManager* tabs = _tabManager.Get()) {
    tabs->Initialize();
    tabs->OpenTab(KelDebuggerTabManager::TabTypes::Logs);  // what a tester looks for first
  }
}

void KelDebugger::OnDestroy() {
  if (KelDebuggerOpenButton* open = _openButton.Get()) open->OpenRequested.UnSubscribeAll(this);
  if (engine::Button* close = _closeButton.Get()) close->onClick.UnSubscribeAll(this);
}

void KelDebugger::Open() {
  if (engine::Entity* frame = _mainFrame.Get()) frame->SetActive(true);
  if (engine::Button* close = _closeButton.Get()) close->entity().SetActive(true);
  if (KelDebuggerOpenButton* open = _openButton.Get()) open->entity().SetActive(false);
}

void KelDebugger::Close() {
  if (engine::Entity* frame = _mainFrame.Get()) frame->SetActive(false);
  if (engine::Button* close = _closeButton.Get()) close->entity().SetActive(false);
  if (KelDebuggerOpenButton* open = _openButton.Get()) open->entity().SetActive(true);
}

// The frame's active flag is the single record of the state; with no frame set the console counts
// as closed.
bool KelDebugger::IsOpen() const {
  const engine::Entity* frame = _mainFrame.Get();
  return frame && frame->ActiveSelf();
}

}  // namespace vantaro
