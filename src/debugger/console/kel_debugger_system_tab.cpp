/*
 * Measures the frame rate and writes the system lines into their labels. Update counts drawn
 * frames until the interval is over, then stores the rate and calls Refresh, which runs each
 * reader that has a label.
 */
#include "src/debugger/console/kel_debugger_system_tab.h"

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "src/debugger/console/kel_debugger_system_info.h"

namespace vantaro {

void KelDebuggerSystemTab::Initialize() {
  _framesPerSecond.reset();
  _refreshedAt = engine::Time::RealtimeSinceStartup();
  _lastFrameAt = _refreshedAt;
  _framesSinceRefresh = 0;
}

void KelDebuggerSystemTab::OnEnable() {
  // A rate measured before the tab was hidden says nothing of now.
  Initialize();
  Refresh();
}

void KelDebuggerSystemTab::Update() {
  const double now = engine::Time::RealtimeSinceStartup();
  if (now == _lastFrameAt) return;  // another logic frame of the frame already counted
  _lastFrameAt = now;
  ++_framesSinceRefresh;
  const double elapsed = now - _refreshedAt;
  if (elapsed < RefreshSeconds) return;
  // Divides by the time really elapsed, not by RefreshSeconds: 31 frames in 0.52 s give about
  // 59.6.
  _framesPerSecond = static_cast<float>(_framesSinceRefresh / elapsed);
  _refreshedAt = now;
  _framesSinceRefresh = 0;
  Refresh();
}

void KelDebuggerSystemTab::Refresh() {
  KelDebuggerSystemFacts facts;
  facts.framesPerSecond = _framesPerSecond;
  if (_windowPoints) facts.windowPoints = _windowPoints();
  const auto lines = KelDebuggerSystemLines();
  // Stops at the shorter of the two lists, so surplus lines or labels are ignored.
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
