#include "src/debugger/console/kel_debugger_system_tab.h"

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "src/debugger/console/kel_debugger_system_info.h"

namespace vantaro {

void KelDebuggerSystemTab::Initialize() {
  _framesPerSecond.reset();
  _secondsSinceRefresh = 0;
  _framesSinceRefresh = 0;
}

void KelDebuggerSystemTab::OnEnable() {
  // A rate measured before the tab was hidden says nothing of now.
  Initialize();
  Refresh();
}

void KelDebuggerSystemTab::Update() {
  _secondsSinceRefresh += engine::Time::UnscaledDeltaTime();
  ++_framesSinceRefresh;
  if (_secondsSinceRefresh < RefreshSeconds) return;
  _framesPerSecond = static_cast<float>(_framesSinceRefresh) / _secondsSinceRefresh;
  _secondsSinceRefresh = 0;
  _framesSinceRefresh = 0;
  Refresh();
}

void KelDebuggerSystemTab::Refresh() {
  KelDebuggerSystemFacts facts;
  facts.framesPerSecond = _framesPerSecond;
  if (_windowPoints) facts.windowPoints = _windowPoints();
  const auto lines = KelDebuggerSystemLines();
  for (std::size_t i = 0; i < lines.size() && i < _values.size(); ++i) {
    engine::Text* label = _values[i].Get();
    if (!label) continue;
    KelDebuggerSystemValue value = lines[i].read(facts);
    if (value.keyword.empty()) {
      label->SetText(std::move(value.text));
    } else {
      label->SetKeyword(std::move(value.keyword), std::move(value.args));
    }
  }
}

}  // namespace vantaro
