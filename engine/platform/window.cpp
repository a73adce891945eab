/*
 * Opens an SDL window with its OpenGL context and carries input and sizes from it to the engine.
 * Events pass through Handle, which turns mouse and finger positions into drawable pixels for the
 * pointer tracker; the input phase then takes one sample a frame and hands it to Pointer and, when
 * it matters, to PointerInput. Sizes are cached by ReadSizes and compared with the render system
 * and Screen in that same phase. The destructor undoes the opening steps in an order that keeps
 * the context alive until its back end is gone.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/pointer.h"
#include "engine/platform/window_size.h"
#include "engine/render/render_system.h"
#include "engine/sdl/sdl_library.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

struct KeyName {
  SDL_Keycode code;
  Key key;
};

constexpr KeyName kKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_F1, Key::F1},
    {SDLK_F11, Key::F11},
};

// A key that is not in the table still gets through, as Key::Other.
Key KeyOf(SDL_Keycode code) {
  for (const KeyName& k : kKeys) {
    if (k.code == code) return k.key;
  }
  return Key::Other;
}

// SDL reads these when it creates the window and the context, so they must be set before each try.
// The reset clears what an earlier try left behind.
void SetContextAttributes(int multisamples) {
  Sdl().SDL_GL_ResetAttributes();
  Sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  Sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  Sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  Sdl().SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Sdl().SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Sdl().SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Sdl().SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisamples > 0 ? 1 : 0);
  Sdl().SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisamples > 0 ? multisamples : 0);
}

// When the display's usable area cannot be read (no window manager tells it), the old fixed size.
constexpr WindowSize kFallbackSize{540, 960};

// The size asked for, or the portrait size that fits the primary display's usable area.
WindowSize OpeningSize(const WindowSettings& settings) {
  // Both sides must be given: 640 by 0 is sized from the display as if nothing had been asked.
  if (settings.width > 0 && settings.height > 0) return {settings.width, settings.height};
  SDL_Rect usable{};
  if (Sdl().SDL_GetDisplayUsableBounds(0, &usable) != 0) return kFallbackSize;
  return PortraitWindowSize({usable.w, usable.h}, kFallbackSize);
}

// Counted from an arbitrary start, so only differences between two readings mean anything. Changes
// to the system's clock do not disturb it.
double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::unique_ptr<Window> Window::Open(Runtime& runtime, const WindowSettings& settings) {
  if (!LoadSdl("the video system")) return nullptr;
  // A finger drives the pointer itself; the mouse events SDL would make from it are doubles.
  Sdl().SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window forward is a tap like any other.
  Sdl().SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // From here on the video part is held: a failed opening gives it back at the end of this
  // function, a successful one leaves that to the window's destructor.
  if (!StartSdl(SDL_INIT_VIDEO, "the video system")) return nullptr;
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

  const WindowSize size = OpeningSize(settings);
  // With multisampling first; a display without such a mode gets a plain one.
  const int tries[] = {std::max(0, settings.multisamples), 0};
  // Asking for 4 samples tries 4, then 0. Asking for none starts at the second entry, so the same
  // plain mode is not tried twice.
  for (int i = tries[0] > 0 ? 0 : 1; i < 2; ++i) {
    const int samples = tries[i];
    SetContextAttributes(samples);
    SDL_Window* window =
        Sdl().SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window) continue;
    SDL_GLContext context = Sdl().SDL_GL_CreateContext(window);
    // A mode can also fail only at this point; its window must go before the next try makes
    // another.
    if (!context) {
      Sdl().SDL_DestroyWindow(window);
      continue;
    }
    auto opened = std::unique_ptr<Window>(new Window(runtime, window, context, settings));
    opened->_multisamples = samples;
    return opened;
  }
  // The reason is the last try's, and is read before SDL is stopped.
  Log::Error(std::string("cannot open an OpenGL 3.3 window: ") + Sdl().SDL_GetError());
  StopSdl(SDL_INIT_VIDEO);
  return nullptr;
}

Window::Window(Runtime& runtime, SDL_Window* window, void* context, const WindowSettings& settings)
    : _runtime(runtime),
      _window(window),
      _context(context),
      _screenBefore(Screen::Width(), Screen::Height()) {
  // The pacer counts on vsync only if it was wanted and SDL accepted it. Both calls need the
  // context to be current, which creating it has seen to.
  _pacer.SetVsync(settings.vsync && Sdl().SDL_GL_SetSwapInterval(1) == 0);
  if (!settings.vsync) Sdl().SDL_GL_SetSwapInterval(0);
  Sdl().SDL_StopTextInput();  // until a field asks for it, so no input method pops up
  // Must come before the lines below, which pass the drawable size on.
  ReadSizes();
  _runtime.GetService<RenderSystem>().SetScreenSize(_drawableWidth, _drawableHeight);
  // Canvases size themselves by the screen from the first frame on.
  Screen::SetSize(_drawableWidth, _drawableHeight);
  _inputHook = _runtime.Hook(Phase::Input).Subscribe([this] { OnInputPhase(); });
}

// The order matters. The input hook goes first, since it captures `this`; the back end is dropped
// while its context still exists; then come the context, the window and SDL's video part.
Window::~Window() {
  _runtime.Hook(Phase::Input).UnSubscribe(_inputHook);
  if (auto* render = _runtime.FindService<RenderSystem>()) {
    if (render->Backend().LivesInWindowContext()) render->SetBackend(nullptr);
  }
  Screen::SetSize(_screenBefore.x, _screenBefore.y);
  Sdl().SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
  Sdl().SDL_DestroyWindow(_window);
  StopSdl(SDL_INIT_VIDEO);
}

// The two sizes are read together because PointToPixels uses their ratio. Whatever can change the
// window's size has to lead here, or pointer positions come out wrong.
void Window::ReadSizes() {
  Sdl().SDL_GetWindowSize(_window, &_width, &_height);
  Sdl().SDL_GL_GetDrawableSize(_window, &_drawableWidth, &_drawableHeight);
}

Vec2 Window::PointToPixels(float x, float y) const {
  // In a 540x960 window with a 1080x1920 drawable the scale is 2, so the top left point (0, 0)
  // becomes (1, 1919). A side of zero scales by 1 instead of dividing by zero.
  const float sx = _width > 0 ? static_cast<float>(_drawableWidth) / _width : 1;
  const float sy = _height > 0 ? static_cast<float>(_drawableHeight) / _height : 1;
  // The centre of the point, measured from the bottom.
  return {(x + 0.5f) * sx, (_height - y - 0.5f) * sy};
}

// A share is already an exact place, so no half point is added. With a drawable 1920 high, y =
// 0.25 from the top gives 1440 from the bottom.
Vec2 Window::ShareToPixels(float x, float y) const {
  return {x * _drawableWidth, (1 - y) * _drawableHeight};
}

void Window::OnInputPhase() {
  PollEvents();
  const PointerSample sample = _pointer.Sample();
  _runtime.GetService<Pointer>().SetState(sample.down, sample.position.x, sample.position.y);
  // The game and the UI event system read the same press through the UI's pointer queue. Only
  // what the person did goes there (a press, a release, a drag): a pointer script or the
  // built-in player drives the same queue, and a mouse merely resting or hovering over the
  // window must not let go of their press.
  const bool pressedOrReleased = sample.down != _forwarded.down;
  const bool dragged = sample.down && sample.position != _forwarded.position;
  // A press at (10, 10) is sent once; holding still sends nothing, moving to (12, 10) sends again,
  // and so does the release. `_forwarded` changes only when something is sent, so the comparison
  // is with what the queue last got from here.
  if (pressedOrReleased || dragged) {
    _runtime.GetService<PointerInput>().SetPointer(sample.down, sample.position);
    _forwarded = sample;
  }
  RenderSystem& render = _runtime.GetService<RenderSystem>();
  // Compared with what the render system holds now, so a size set by other code is put right as
  // well.
  if (render.ScreenWidth() != _drawableWidth || render.ScreenHeight() != _drawableHeight) {
    render.SetScreenSize(_drawableWidth, _drawableHeight);
  }
  if (Screen::Width() != _drawableWidth || Screen::Height() != _drawableHeight) {
    Screen::SetSize(_drawableWidth, _drawableHeight);
  }
}

void Window::PollEvents() {
  SDL_Event event;
  while (Sdl().SDL_PollEvent(&event)) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      _runtime.RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          // Only asks: the window stays open until its owner destroys it.
          _runtime.RequestQuit();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          _runtime.SetFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          _pointer.Cancel();
          _runtime.SetFocus(false);
          break;
        // SDL sends this for resizes by the user and by the program alike. The render system and
        // Screen follow at the next size check in OnInputPhase.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          ReadSizes();
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Drops mouse events made from touches even if the hint set in Open has no effect.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        _pointer.Press(PointerTracker::kMouse, PointToPixels(event.button.x, event.button.y));
      } else {
        _pointer.Release(PointerTracker::kMouse, PointToPixels(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      _pointer.Move(PointerTracker::kMouse, PointToPixels(event.motion.x, event.motion.y));
      break;
    case SDL_FINGERDOWN:
      _pointer.Press(event.tfinger.fingerId, ShareToPixels(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      _pointer.Release(event.tfinger.fingerId, ShareToPixels(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      _pointer.Move(event.tfinger.fingerId, ShareToPixels(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_KEYDOWN: {
      // KMOD_SHIFT and KMOD_CTRL cover the left and the right key.
      const KeyPress press{KeyOf(event.key.keysym.sym), event.key.repeat != 0,
                           (event.key.keysym.mod & KMOD_SHIFT) != 0,
                           (event.key.keysym.mod & KMOD_CTRL) != 0};
      // Without the repeat check, holding F11 would flip the mode over and over. The switch comes
      // before the event is raised, so listeners already see the new mode.
      if (press.key == Key::F11 && !press.repeat) ToggleFullscreen();
      KeyDown.Raise(press);
      break;
    }
    case SDL_TEXTINPUT:
      // Only for a field that asked: stray text (an input method late to close) goes nowhere.
      if (Sdl().SDL_IsTextInputActive()) TextInput.Raise(std::string(event.text.text));
      break;
    default:
      break;
  }
}

void Window::Present() {
  Sdl().SDL_GL_SwapWindow(_window);
  // The time is taken after the swap, so time spent waiting in it counts towards the frame, and
  // the finished frame is not held back by the sleep.
  const double wait = _pacer.WaitAfterFrame(SteadySeconds(), _runtime.time().targetFrameRate);
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

glm::ivec2 Window::Position() const {
  glm::ivec2 at{0, 0};
  Sdl().SDL_GetWindowPosition(_window, &at.x, &at.y);
  return at;
}

void Window::SetSize(int width, int height) {
  Sdl().SDL_SetWindowSize(_window, width, height);
  // Read at once so the accessors are up to date; if the window manager settles on another size
  // later, the size event reads it again.
  ReadSizes();
}

bool Window::IsFullscreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test holds for the mode SetFullscreen
  // uses.
  return (Sdl().SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullscreen(bool fullscreen) {
  if (Sdl().SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(std::string("cannot switch full screen: ") + Sdl().SDL_GetError());
  }
  // Runs after a failure too. IsFullscreen asks SDL and not a stored flag, so it stays right
  // either way.
  ReadSizes();
}

// SDL itself keeps whether text input is on; Handle checks that same state before raising
// TextInput.
void Window::StartTextInput() { Sdl().SDL_StartTextInput(); }
void Window::StopTextInput() { Sdl().SDL_StopTextInput(); }
bool Window::IsTextInputActive() const { return Sdl().SDL_IsTextInputActive() == SDL_TRUE; }

}  // namespace engine
