#pragma once
// The debug options as one ImGui window: a section per category, each action a button, each
// value an editable field (applied on Enter), the read-only text as it stands.
namespace vantaro {
class DebugOptions;
}

namespace vantaro::app {

// Where the window lies on the screen, in pixels from the top left.
struct PanelArea {
  float x = 0, y = 0, width = 0, height = 0;
};

// Between ImGui::NewFrame and ImGui::Render; `open` turns false when the window is closed.
PanelArea DrawDebugOptionsPanel(DebugOptions& options, bool& open);

}  // namespace vantaro::app
