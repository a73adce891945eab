#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context, feeding the runtime
// from its events. Once open it takes part in every frame through the runtime's input phase:
// it reads the system's events, sets the Pointer service for the frame and tells the render
// system and the UI's Screen the drawable size (the Screen gets its old size back at close).
// The front end shows each frame with Present().
//
//   if (!engine::HasDisplay()) ...                           // run headless instead
//   auto window = engine::Window::Open(runtime);            // null (logged) when it cannot
//   auto backend = engine::GlRenderBackend::Create();        // in the window's context
//   runtime.GetService<engine::RenderSystem>().SetBackend(std::move(backend));
//   while (!runtime.QuitRequested()) { runtime.Tick(); window->Present(); }
//
// The mouse or a finger drives the UI's pointer queue (PointerInput) when it is pressed,
// released or dragged, so a pointer script or the built-in player can drive it too.
// Closing the window asks the runtime to quit; losing and regaining focus set the runtime's
// focus. F11 switches full screen; every key press is raised through KeyDown (Escape among them)
// for the front end to act on. Sizes come in two units: the window in screen points, the
// drawable in pixels (larger on a high-DPI screen); the game sees pixels only. The runtime
// must outlive the window; closing the window drops a back end it finds in the render system
// that lives in the window's context (RenderBackend::LivesInWindowContext(): the OpenGL one),
// since that back end's resources die with the context.
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/key.h"
#include "engine/platform/pointer_tracker.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowSettings {
  std::string title = "Vantaro";
  // Screen points; 0 (either) sizes the window from the display (PortraitWindowSize).
  int width = 0;
  int height = 0;
  bool resizable = true;
  bool fullscreen = false;
  bool vsync = true;  // where the display offers it; otherwise frames are paced by sleeping
  // 0 for none; dropped quietly when the display has no such mode. None by default: the GL back
  // end draws into a multisampled framebuffer of its own, and a software GL opens a
  // multisampled window a quarter of a second slower.
  int multisamples = 0;
};

class Window {
 public:
  static std::unique_ptr<Window> Open(Runtime& runtime, const WindowSettings& settings = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Reads every waiting system event. The input phase calls it; a front end that waits outside
  // the frame loop may call it too.
  void PollEvents();
  // Shows the frame just drawn, then waits as long as the frame rate asks
  // (Time::TargetFrameRate(), else the display's refresh or FramePacer::kFallbackFrameRate).
  void Present();

  // Where the window's top-left corner is on the desktop, in screen points.
  glm::ivec2 Position() const;
  int Width() const { return _width; }  // screen points
  int Height() const { return _height; }
  int DrawableWidth() const { return _drawableWidth; }  // pixels
  int DrawableHeight() const { return _drawableHeight; }
  bool HasVsync() const { return _pacer.Vsync(); }
  int Multisamples() const { return _multisamples; }

  // In screen points; the drawable follows.
  void SetSize(int width, int height);

  bool IsFullscreen() const;
  void SetFullscreen(bool fullscreen);
  void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }

  // Text entry for an input field: between Start and Stop, typed text (after the system's
  // input method) arrives through TextInput, in UTF-8.
  void StartTextInput();
  void StopTextInput();
  bool IsTextInputActive() const;
  Event<const std::string&> TextInput;
  Event<const KeyPress&> KeyDown;

 private:
  Window(Runtime& runtime, SDL_Window* window, void* context, const WindowSettings& settings);
  void Handle(const SDL_Event& event);
  void ReadSizes();
  Vec2 PointToPixels(float x, float y) const;  // window points, origin top left
  Vec2 ShareToPixels(float x, float y) const;  // 0..1 of the window, origin top left
  void OnInputPhase();

  Runtime& _runtime;
  SDL_Window* _window;
  void* _context;  // SDL_GLContext
  SubscriptionId _inputHook = 0;
  PointerTracker _pointer;
  PointerSample _forwarded;  // the person's pointer as last given to the UI's pointer queue
  FramePacer _pacer;
  int _multisamples = 0;
  int _width = 0, _height = 0;
  int _drawableWidth = 0, _drawableHeight = 0;
  glm::ivec2 _screenBefore;  // the UI's screen size, given back when the window closes
};

}  // namespace engine
