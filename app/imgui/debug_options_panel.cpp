/*
 * Draws the debug options as one ImGui window and turns each edit straight into a call on
 * DebugOptions. While the window is expanded, every frame refreshes the options, walks the option
 * table in order, starts a collapsible section where the category changes, and draws a row for
 * each option of an open section. No edit is stored here between frames: a half-typed number lives
 * in ImGui, under the option's label.
 */
#include "app/imgui/debug_options_panel.h"

#include <imgui.h>

#include <optional>
#include <string>
#include <string_view>

#include "src/debugger/debug_options.h"

namespace vantaro::app {
namespace {

void DrawOption(DebugOptions& options, const DebugOptionInfo& info) {
  const std::string label(info.name);
  if (info.kind == DebugOptionKind::Action) {
    if (ImGui::Button(label.c_str())) options.Run(info.name);
    return;
  }
  // Without a current value the row is left out for this frame.
  const std::optional<DebugValue> value = options.Peek(info.name);
  if (!value) return;
  constexpr ImGuiInputTextFlags kOnEnter = ImGuiInputTextFlags_EnterReturnsTrue;
  switch (info.kind) {
    case DebugOptionKind::Int: {
      // Here and below, std::get throws unless the value's type matches the option's kind.
      int number = std::get<int>(*value);
      // The step buttons apply at once; typed digits wait for Enter.
      if (ImGui::InputInt(label.c_str(), &number, 1, 10, kOnEnter)) options.Set(info.name, number);
      break;
    }
    case DebugOptionKind::Float: {
      float number = std::get<float>(*value);
      if (ImGui::InputFloat(label.c_str(), &number, 0.1f, 1.0f, "%.3f", kOnEnter))
        options.Set(info.name, number);
      break;
    }
    case DebugOptionKind::Bool: {
      bool on = std::get<bool>(*value);
      if (ImGui::Checkbox(label.c_str(), &on)) options.Set(info.name, on);
      break;
    }
    case DebugOptionKind::Text: {
      ImGui::TextDisabled("%s", label.c_str());
      const std::string& text = std::get<std::string>(*value);
      ImGui::BeginChild(label.c_str(), ImVec2(0, ImGui::GetTextLineHeightWithSpacing() * 5), true);
      ImGui::TextUnformatted(text.c_str(), text.c_str() + text.size());
      ImGui::EndChild();
      break;
    }
    case DebugOptionKind::Action:
      break;
  }
}

}  // namespace

PanelArea DrawDebugOptionsPanel(DebugOptions& options, bool& open) {
  const ImGuiViewport* screen = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(ImVec2(screen->Size.x * 0.04f, screen->Size.y * 0.04f),
                          ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(screen->Size.x * 0.92f, screen->Size.y * 0.7f),
                           ImGuiCond_FirstUseEver);
  const bool expanded = ImGui::Begin("Debug options (F1)", &open);
  // Measured before the early return, so a collapsed window still reports its title bar's area.
  const PanelArea area{ImGui::GetWindowPos().x, ImGui::GetWindowPos().y, ImGui::GetWindowSize().x,
                       ImGui::GetWindowSize().y};
  if (!expanded) {
    // ImGui wants End after every Begin, even one that returned false.
    ImGui::End();
    return area;
  }
  options.Refresh();
  std::string_view category;
  bool sectionOpen = false;
  for (const DebugOptionInfo& info : DebugOptions::Options()) {
    // Options of one category must stand together: the order A, B, A would draw two headers for A.
    if (info.category != category) {
      category = info.category;
      const std::string header(category);
      sectionOpen = ImGui::CollapsingHeader(header.c_str(), ImGuiTreeNodeFlags_DefaultOpen);
    }
    if (sectionOpen) DrawOption(options, info);
  }
  ImGui::End();
  return area;
}

}  // namespace vantaro::app
