#include "tools/car_icons/car_icon_studio.h"

#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/light.h"
#include "tools/car_icons/background_separation.h"

namespace car_icons {
namespace {

// The middle of a car model: they stand on the ground, about 0.8 wide, 0.7 tall and 1.5 long.
const engine::Vec3 kCarCentre{0, 0.36f, 0};
// From in front, to the car's right and above; far enough that the longest car fits.
const engine::Vec3 kCameraOffset{2.05f, 1.45f, 2.35f};
constexpr float kFieldOfView = 27;
// Frames drawn before the one kept, so everything made for the model is in place.
constexpr int kSettlingFrames = 2;

}  // namespace

CarIconStudio::CarIconStudio(engine::Runtime& runtime, engine::Window& window)
    : _runtime(runtime), _window(window) {
  engine::Entity* eye = runtime.CreateEntity("IconCamera");
  eye->transform().SetPosition(kCarCentre + kCameraOffset);
  eye->transform().LookAt(kCarCentre);
  _camera = eye->AddComponent<engine::Camera>();
  _camera->SetFieldOfView(kFieldOfView);
  _camera->SetClipPlanes(0.1f, 50);
  _camera->SetClearMode(engine::CameraClear::SolidColor);
  _camera->MakeMain();
  // The levels' sun.
  engine::Entity* sun = runtime.CreateEntity("Sun");
  sun->transform().SetEulerAngles({50, -30, 0});
  auto* light = sun->AddComponent<engine::Light>();
  light->color = {1, 0.97f, 0.9f, 1};
}

engine::PixelImage CarIconStudio::DrawOver(const engine::Color& background) {
  _camera->SetBackgroundColor(background);
  engine::PixelImage picture;
  for (int frame = 0; frame <= kSettlingFrames; ++frame) {
    _runtime.Tick();
    if (frame == kSettlingFrames) {
      picture = engine::ReadFramebuffer(_window.DrawableWidth(), _window.DrawableHeight());
    }
    _window.Present();
  }
  return picture;
}

bool CarIconStudio::Draw(const std::string& visualTemplate, const std::string& png) {
  engine::Entity* model = engine::InstantiateTemplate(visualTemplate);
  if (!model) {
    engine::Log::Error("cannot draw " + visualTemplate + ": it does not load");
    return false;
  }
  const engine::PixelImage overBlack = DrawOver({0, 0, 0, 1});
  const engine::PixelImage overWhite = DrawOver({1, 1, 1, 1});
  _runtime.Destroy(model);
  _runtime.Tick();  // gone before the next one stands there
  return engine::WritePng(SeparateFromBackground(overBlack, overWhite), png);
}

}  // namespace car_icons
