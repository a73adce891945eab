// vantaro_level_preview <template> <png> [--assets folder] [--lot n] [--scenery name]: draws a
// level template as the player first sees it (every lot car shown) through the window and the
// OpenGL back end, and writes the picture. For looking at what the level tool made; needs a display
// (or Xvfb).
#include <CLI/CLI.hpp>

#include <memory>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/display.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"
#include "engine/render/gl/gl_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/virtual_camera.h"

int main(int argc, char** argv) {
  CLI::App app{"Draws a level template as the player first sees it."};
  std::string templateName, screenshot, assets = "assets", scenery;
  int lot = 0;
  app.add_option("template", templateName, "Level template, e.g. Levels/default_one_lot")
      ->required();
  app.add_option("png", screenshot, "Picture to write")->required();
  app.add_option("--assets", assets, "Assets folder");
  app.add_option("--scenery", scenery,
                 "Scenery to show instead, e.g. Environments/env_city_default");
  app.add_option("--lot", lot, "Show this lot's view");
  CLI11_PARSE(app, argc, argv);

  if (!engine::HasDisplay()) {
    engine::Log::Error("no display to open a window on (set DISPLAY, or run under Xvfb)");
    return 1;
  }
  engine::AssetDatabase::SetRoot(assets);
  engine::Runtime runtime;
  auto window = engine::Window::Open(runtime);
  if (!window) return 1;
  auto backend = engine::GlRenderBackend::Create();
  if (!backend) return 1;
  runtime.GetService<engine::RenderSystem>().SetBackend(std::move(backend));
  engine::Entity* level = engine::InstantiateTemplate(templateName);
  if (!level) return 1;
  engine::Entity* parent = level->Find("EnvironmentParentObject");
  if (!scenery.empty() && parent && parent->Find("EnvironmentObjects")) {
    runtime.Destroy(parent->Find("EnvironmentObjects"));
    if (!engine::InstantiateTemplate(scenery, parent)) return 1;
  }
  if (engine::Entity* lots = level->Find("Lots")) {
    for (int i = 0; i < lots->ChildCount(); ++i) {
      engine::Entity* each = lots->Child(i);
      if (engine::Entity* cars = each->Find("Cars")) {
        for (int c = 0; c < cars->ChildCount(); ++c) cars->Child(c)->SetActive(true);
      }
      engine::Entity* camera = each->Find("Camera");
      auto* view = camera ? camera->GetComponent<engine::VirtualCamera>() : nullptr;
      if (view) view->SetPriority(i == lot ? 1 : 0);
    }
  }
  // Long enough for the camera to settle on the chosen lot.
  for (int frame = 0; frame < 120; ++frame) {
    runtime.Tick();
    window->Present();
  }
  return engine::SaveScreenshot(window->DrawableWidth(), window->DrawableHeight(), screenshot) ? 0
                                                                                               : 1;
}
