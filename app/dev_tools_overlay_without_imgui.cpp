// Built when Dear ImGui is not installed (libimgui-dev): the window runs without the debug
// options window.
#include "app/dev_tools_overlay.h"

#include "engine/core/log.h"
#include "engine/render/gl/gl_overlay.h"

namespace vantaro::app {

std::unique_ptr<engine::GlOverlay> WithDebugOptionsWindow(engine::Runtime&, engine::Window&,
                                                          std::unique_ptr<engine::GlOverlay> below,
                                                          bool) {
  engine::Log::Warning("no debug options window: this build has no Dear ImGui (libimgui-dev)");
  return below;
}

}  // namespace vantaro::app
