// Opens a window and draws the demo street scene until it is closed, or for --frames frames;
// --screenshot writes the last frame drawn to a PNG.
#include <CLI/CLI.hpp>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/display.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"
#include "engine/render/gl/gl_render_backend.h"
#include "engine/render/render_system.h"
#include "tools/render_demo/demo_scene.h"

int main(int argc, char** argv) {
  CLI::App app{"Draws a small street scene through the window and the OpenGL back end."};
  int frames = 0;
  std::string screenshot;
  app.add_option("--frames", frames, "Frames to draw before closing (0: until closed)");
  app.add_option("--screenshot", screenshot, "PNG to write the last frame to");
  // Returns from main here on --help or bad arguments.
  CLI11_PARSE(app, argc, argv);

  if (!engine::HasDisplay()) {
    engine::Log::Error("no display to open a window on (set DISPLAY, or run under Xvfb)");
    return 1;
  }
  // Frames advance by real time, so the traffic's speed does not depend on the frame rate.
  engine::Runtime runtime(std::make_unique<engine::RealClock>());
  auto window = engine::Window::Open(runtime);
  if (!window) return 1;
  // Comes after the window, since OpenGL calls need a current context.
  auto backend = engine::GlRenderBackend::Create();
  if (!backend) return 1;
  runtime.GetService<engine::RenderSystem>().SetBackend(std::move(backend));
  render_demo::BuildDemoScene(runtime);

  // Decides the exit code: with no picture asked for it starts out true, otherwise only a
  // successful write makes it so. Closing the window before the last frame therefore returns 1.
  bool saved = screenshot.empty();
  for (int frame = 1; !runtime.QuitRequested(); ++frame) {
    runtime.Tick();
    if (frames > 0 && frame >= frames) {
      if (!screenshot.empty()) {
        // Read before Present, because a buffer swap leaves the back buffer's contents undefined.
        saved =
            engine::SaveScreenshot(window->DrawableWidth(), window->DrawableHeight(), screenshot);
      }
      // The current frame is still presented; the loop ends at its next test.
      runtime.RequestQuit();
    }
    window->Present();
  }
  return saved ? 0 : 1;
}
