#pragma once
// A small street scene that shows what the window and the OpenGL back end draw: a parking lot
// in the lower half with a queue of cars up its exit lane, a road across the upper half with
// traffic leaving trails, trees, lamps and houses, confetti over the lot, under a sky gradient
// seen beyond the edge of the ground. Not the game: a picture to judge the look by.
#include "engine/core/runtime.h"
#include "engine/render/camera.h"

namespace render_demo {

struct DemoScene {
  engine::Camera* camera = nullptr;
};

// Builds the scene into the runtime's active scene and sets its sky and ambient light.
DemoScene BuildDemoScene(engine::Runtime& runtime);

}  // namespace render_demo
