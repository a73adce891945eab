#pragma once
// The debug options as one ImGui window: a section per category, each action a button, each
// value an editable field (applied on Enter), the read-only text as it stands.
namespace vantaro {
class DebugOptions;
}

namespace vantaro::app {

// Between ImGui::NewFrame and ImGui::Render; `open` turns false when the window is closed.
void DrawDebugOptionsPanel(DebugOptions& options, bool& open);

}  // namespace vantaro::app
