#pragma once
// Where the icons are drawn: a camera and a sun around the origin, where each car model stands
// in turn, seen from in front and to one side as a showroom shows a car. Every model is framed
// the same, so a long limousine looks longer than a hatchback in the collection too.
#include <string>

#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"

namespace car_icons {

class CarIconStudio {
 public:
  CarIconStudio(engine::Runtime& runtime, engine::Window& window);

  // Draws the car visual template over black and over white and writes it, without the
  // background, to the PNG. False (logged) when the template or the file fails.
  bool Draw(const std::string& visualTemplate, const std::string& png);

  engine::Camera& Camera() { return *_camera; }

 private:
  engine::PixelImage DrawOver(const engine::Color& background);

  engine::Runtime& _runtime;
  engine::Window& _window;
  engine::Camera* _camera = nullptr;
};

}  // namespace car_icons
