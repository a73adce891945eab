// vantaro_car_icons [--assets folder] [--size pixels] [--sheet png] [--car name]: draws every car
// of the car records (Records/VantaroCarData) from its own model, through the window and the
// OpenGL back end, and writes each as the sprite its record names (assets/Sprites/<CarIcon>.png,
// where the UI's images find their pictures), with a transparent background. --sheet also draws
// every icon through the UI, with its car's name, into one picture. Needs a display (or Xvfb).
#include <CLI/CLI.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/display.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"
#include "engine/render/gl/gl_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/ui/gl/gl_ui_renderer.h"
#include "src/game/catalogs/vantaro_car_data.h"
#include "tools/car_icons/car_icon_studio.h"
#include "tools/car_icons/contact_sheet.h"

int main(int argc, char** argv) {
  CLI::App app{"Draws each car's icon from its model into assets/Sprites."};
  std::string assets = "assets", sheet, only;
  int size = 256;
  app.add_option("--assets", assets, "Assets folder");
  app.add_option("--size", size, "Icon width and height in pixels")->check(CLI::Range(32, 1024));
  app.add_option("--sheet", sheet, "Also write every icon with its car's name into this PNG");
  app.add_option("--car", only, "Draw only this car");
  CLI11_PARSE(app, argc, argv);

  if (!engine::HasDisplay()) {
    engine::Log::Error("no display to open a window on (set DISPLAY, or run under Xvfb)");
    return 1;
  }
  engine::AssetDatabase::SetRoot(assets);
  auto cars = engine::AssetDatabase::Load<vantaro::VantaroCarData>("Records/VantaroCarData");
  if (!cars) return 1;

  engine::Runtime runtime;
  engine::WindowSettings settings;
  settings.title = "Vantaro car icons";
  settings.width = size;
  settings.height = size;
  settings.resizable = false;
  settings.vsync = false;
  auto window = engine::Window::Open(runtime, settings);
  if (!window) return 1;
  auto backend = engine::GlRenderBackend::Create();
  if (!backend) return 1;
  backend->SetOverlay(engine::GlUiRenderer::Create(runtime));
  runtime.GetService<engine::RenderSystem>().SetBackend(std::move(backend));

  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(assets) / "Sprites", error);
  car_icons::CarIconStudio studio(runtime, *window);
  std::vector<car_icons::SheetEntry> drawn;
  for (const vantaro::CarData& car : cars->Cars()) {
    if (!only.empty() && car.CarName != only) continue;
    const std::string file = assets + "/Sprites/" + car.CarIcon + ".png";
    if (!studio.Draw(car.Visual, file)) return 1;
    engine::Log::Info("wrote " + file);
    drawn.push_back({car.CarName, car.CarIcon});
  }
  if (drawn.empty()) {
    engine::Log::Error("no car of that name: " + only);
    return 1;
  }
  if (!sheet.empty() && !car_icons::WriteContactSheet(runtime, *window, drawn, sheet)) return 1;
  return 0;
}
