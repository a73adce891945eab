/*
 * Opens a real SDL window with an OpenGL context, feeds it made-up SDL events and checks what
 * reaches the runtime: render size, pointer, text, keys, focus and the request to quit. Pushed
 * events wait in SDL's queue until the next runtime tick, so the tests tick before they look.
 * Tests that draw first swap in the GL back end, then build a scene, and read the picture after a
 * tick but before Present. The fixture holds the runtime and the window, and the window must go
 * first.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/pointer.h"
#include "engine/platform/pointer_script.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"
#include "engine/render/gl/gl_render_backend.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/ui/pointer_input.h"
#include "tests/engine/platform/test_display.h"
#include "tools/render_demo/demo_scene.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

// Always asks for four channels, so the pixel data has one layout whatever the file stores. A file
// that cannot be read gives an empty image with zero size, which the caller's size checks then
// catch.
PixelImage LoadPng(const std::string& path) {
  PixelImage image;
  int channels = 0;
  stbi_uc* pixels = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
  if (!pixels) return {};
  // Widened before multiplying, so the byte count is not worked out in int; 540 × 960 takes
  // 2073600 bytes.
  image.rgba.assign(pixels, pixels + static_cast<std::size_t>(image.width) * image.height * 4);
  stbi_image_free(pixels);
  return image;
}

// Scales bytes from 0..255 to 0..1 and drops alpha, to compare with the scene's colours.
Vec3 PixelColor(const PixelImage& image, int x, int y) {
  return Vec3(image.At(x, y, 0), image.At(x, y, 1), image.At(x, y, 2)) / 255.0f;
}

// Projects p onto the line through a and b, then clamps to the ends: with a at 0, b at 1 and p at
// 2 along one axis, t is held at 1 and the distance is 1. The small floor under the division
// covers a equal to b, where the result is the distance to that point.
float DistanceToSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
  const Vec3 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-9f), 0.0f, 1.0f);
  return glm::distance(p, a + ab * t);
}

// A colour the sky gradient can show: between its horizon and its top or bottom colour.
bool IsSkyColor(const Vec3& c, const Sky& sky) {
  // The gradient is treated as two straight lines in colour space that meet at the horizon colour,
  // and a pixel passes if it is near either. The tolerance is about ten of the 255 levels.
  const Vec3 top(sky.top.r, sky.top.g, sky.top.b),
      horizon(sky.horizon.r, sky.horizon.g, sky.horizon.b),
      bottom(sky.bottom.r, sky.bottom.g, sky.bottom.b);
  constexpr float kTolerance = 0.04f;
  return std::min(DistanceToSegment(c, horizon, top), DistanceToSegment(c, horizon, bottom)) <
         kTolerance;
}

// Share of pixels that `keep` accepts in rows firstRow up to but not including endRow. With no
// pixels it gives 0, which would satisfy an upper bound, so check the picture's size first.
float ShareOfRows(const PixelImage& image, int firstRow, int endRow, auto&& keep) {
  int kept = 0, all = 0;
  for (int y = firstRow; y < endRow; ++y) {
    for (int x = 0; x < image.width; ++x, ++all) kept += keep(PixelColor(image, x, y)) ? 1 : 0;
  }
  return all ? static_cast<float>(kept) / all : 0.0f;
}

SDL_Event WindowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

// x and y are window points from the top left, as SDL reports them; the fixture's Pixels() turns
// them into what the pointer should show.
SDL_Event MouseButton(bool down, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL copies the event into its queue, so passing the address of the parameter is fine. Nothing
// reacts until a tick handles the queue.
void Push(SDL_Event e) { SDL_PushEvent(&e); }

// The size these tests measure against (a window asked for no size follows the display).
const WindowSettings kFixedSize{.width = 540, .height = 960};

class WindowTest : public ::testing::Test {
 protected:
  // The order matters: libraries can be pinned only once opening the window has loaded them, and
  // the error count is taken last so that it covers the test body alone.
  void SetUp() override {
    std::string why;
    if (!test_support::EnsureDisplay(why)) GTEST_SKIP() << "no window tests: " << why;
    window = Window::Open(runtime, kFixedSize);
    ASSERT_NE(window, nullptr);
    test_support::PinLoadedLibraries();
    errorsBefore = Log::ErrorCount();
  }

  // The render system takes ownership and the returned pointer only borrows, so it must not be
  // used after the window closes or another back end is set. Null means creation failed and the
  // old back end is still in place.
  GlRenderBackend* UseGl() {
    auto backend = GlRenderBackend::Create();
    GlRenderBackend* gl = backend.get();
    if (gl) runtime.GetService<RenderSystem>().SetBackend(std::move(backend));
    return gl;
  }
  // Tests that read pixels call the two steps themselves and read in between, since the back
  // buffer's contents are not defined after a swap.
  void Frame() {
    runtime.Tick();
    window->Present();
  }
  Pointer& pointer() { return runtime.GetService<Pointer>(); }
  // The centre of a window point in drawable pixels from the bottom left.
  Vec2 Pixels(int x, int y) const {
    // Half a point moves to the centre, and y is flipped. In a 540 × 960 window the point (100,
    // 200) becomes (100.5, 759.5), or (201, 1519) when each point is two pixels wide.
    const float sx = float(window->DrawableWidth()) / window->Width();
    const float sy = float(window->DrawableHeight()) / window->Height();
    return {(x + 0.5f) * sx, (window->Height() - y - 0.5f) * sy};
  }

  // Members are destroyed in reverse order, so this has to stay declared above `window`.
  Runtime runtime;  // outlives the window
  std::unique_ptr<Window> window;
  int errorsBefore = 0;
};

TEST_F(WindowTest, OpensPortraitWithAnOpenGlContext) {
  EXPECT_EQ(window->Width(), 540);
  EXPECT_EQ(window->Height(), 960);
  EXPECT_GE(window->DrawableWidth(), window->Width());  // the same or more on high DPI
  EXPECT_EQ(window->DrawableWidth() * window->Height(), window->DrawableHeight() * window->Width());
  RenderSystem& render = runtime.GetService<RenderSystem>();
  EXPECT_EQ(render.ScreenWidth(), window->DrawableWidth());
  EXPECT_EQ(render.ScreenHeight(), window->DrawableHeight());
  // epoxy gives the version as ten times the major number plus the minor, so this asks for OpenGL
  // 3.3 or later.
  EXPECT_GE(epoxy_gl_version(), 33);
  EXPECT_TRUE(epoxy_is_desktop_gl());
}

TEST_F(WindowTest, DrawsTheDemoSceneIntoAScreenshot) {
  GlRenderBackend* gl = UseGl();
  ASSERT_NE(gl, nullptr);
  render_demo::BuildDemoScene(runtime);
  for (int i = 0; i < 4; ++i) Frame();
  // Ticked without Present, so the finished picture is still in the back buffer for the
  // screenshot.
  runtime.Tick();
  const std::string path =
      ::testing::TempDir() + "vantaro_render_demo_" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(SaveScreenshot(window->DrawableWidth(), window->DrawableHeight(), path));
  window->Present();

  const PixelImage image = LoadPng(path);
  // Removed before the checks, so a failed assertion leaves no file behind.
  unlink(path.c_str());
  ASSERT_EQ(image.width, window->DrawableWidth());
  ASSERT_EQ(image.height, window->DrawableHeight());

  std::set<std::uint32_t> colors;
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    // Packs red, green and blue into one number and leaves out alpha, so the set counts distinct
    // visible colours.
    colors.insert(image.rgba[i] << 16 | image.rgba[i + 1] << 8 | image.rgba[i + 2]);
  }
  EXPECT_GE(colors.size(), 200u) << "a nearly blank picture";

  const Sky& sky = runtime.GetService<RenderSystem>().Settings().sky;
  auto isSky = [&](const Vec3& c) { return IsSkyColor(c, sky); };
  // The first rows look past the end of the ground into the sky (the file's rows run top
  // down: a picture upside down fails here).
  EXPECT_GT(ShareOfRows(image, 0, 4, isSky), 0.9f);
  // The lower half must show ground and objects, with almost no sky.
  EXPECT_LT(ShareOfRows(image, image.height / 2, image.height, isSky), 0.02f);

  const GlRenderBackend::Stats& stats = gl->LastFrameStats();
  EXPECT_EQ(stats.glErrors, 0);
  // Counts what one draw call per part would cost. The check below wants fewer than half as many
  // calls: 100 submeshes allow at most 49.
  int submeshes = 0;
  for (Component* c : runtime.OfExactType<MeshRenderer>()) {
    submeshes += static_cast<MeshRenderer*>(c)->GetMesh()->SubMeshCount();
  }
  // Shared materials and meshes draw in batches: far fewer calls than parts.
  EXPECT_LT(stats.drawCalls * 2, submeshes);
  EXPECT_EQ(Log::ErrorCount(), errorsBefore);
}

TEST_F(WindowTest, AMirroredCameraShowsTheSamePictureFlipped) {
  ASSERT_NE(UseGl(), nullptr);
  const render_demo::DemoScene scene = render_demo::BuildDemoScene(runtime);
  // Set before the first frame, so that both pictures show the same moment and differ only by the
  // camera.
  runtime.time().timeScale = 0;  // everything holds still between the two pictures
  Frame();
  runtime.Tick();
  const PixelImage straight = ReadFramebuffer(window->DrawableWidth(), window->DrawableHeight());
  window->Present();
  scene.camera->SetMirrored(true);
  runtime.Tick();
  const PixelImage mirrored = ReadFramebuffer(window->DrawableWidth(), window->DrawableHeight());
  window->Present();

  // Without pixels the share at the end would be zero divided by zero.
  ASSERT_FALSE(straight.Empty());
  int matching = 0;
  const int w = straight.width, h = straight.height;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Column x is compared with its mirror image: in a picture 540 wide, column 0 goes with
      // column 539. A pixel matches when its worst channel differs by less than 0.1.
      const Vec3 d = glm::abs(PixelColor(straight, x, y) - PixelColor(mirrored, w - 1 - x, y));
      matching += std::max({d.x, d.y, d.z}) < 0.1f ? 1 : 0;
    }
  }
  // Edges may round the other way; faces culled the wrong way round would show the insides.
  EXPECT_GT(static_cast<float>(matching) / (w * h), 0.97f);
}

TEST_F(WindowTest, EachMeshIsUploadedOnceAndFreedWhenItDies) {
  GlRenderBackend* gl = UseGl();
  ASSERT_NE(gl, nullptr);
  render_demo::BuildDemoScene(runtime);
  Entity* extra = runtime.CreateEntity("Extra");
  // This mesh is made for the one renderer and no other reference is kept here, so destroying the
  // entity can free it.
  extra->AddComponent<MeshRenderer>()->SetMesh(std::make_shared<Mesh>(MakeBox({1, 2, 3})));
  Frame();
  const int uploads = gl->Meshes().Uploads();
  const int cached = gl->Meshes().Size();
  // Equal counts mean that no mesh was uploaded twice and none has been dropped yet. Three more
  // frames must then add no uploads.
  EXPECT_EQ(uploads, cached);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(gl->Meshes().Uploads(), uploads);

  runtime.Destroy(extra);
  Frame();  // gone at the end of this frame, its mesh with it
  Frame();
  // Only the extra box has left the cache; the demo scene's meshes are still in it.
  EXPECT_EQ(gl->Meshes().Size(), cached - 1);
}

TEST_F(WindowTest, MouseAndFingerDriveThePointerInPixelsFromTheBottomLeft) {
  // A click inside one frame: down this frame, up the next.
  Push(MouseButton(true, 100, 200));
  Push(MouseButton(false, 110, 210));
  // Both events are already queued, yet this tick may show only the press, at its own position.
  // The release waits for the next tick, otherwise a quick click would be missed by code that
  // looks once a frame.
  runtime.Tick();
  EXPECT_TRUE(pointer().IsDown());
  EXPECT_TRUE(pointer().WentDown());
  EXPECT_EQ(pointer().Position(), Pixels(100, 200));
  runtime.Tick();
  EXPECT_TRUE(pointer().WentUp());
  EXPECT_EQ(pointer().Position(), Pixels(110, 210));

  // SDL gives finger positions as fractions from the top left, so 0.75 down is 0.25 up from the
  // bottom: (135, 240) in a 540 × 960 drawable.
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 3;
  finger.tfinger.x = 0.25f;
  finger.tfinger.y = 0.75f;
  Push(finger);
  runtime.Tick();
  EXPECT_TRUE(pointer().WentDown());
  EXPECT_EQ(pointer().Position(),
            Vec2(0.25f * window->DrawableWidth(), 0.25f * window->DrawableHeight()));

  // Losing focus lets go of the pointer and tells the runtime.
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  runtime.Tick();
  EXPECT_FALSE(runtime.HasFocus());
  // No finger-up event was pushed, so this release can only come from the lost focus.
  EXPECT_TRUE(pointer().WentUp());
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  runtime.Tick();
  EXPECT_TRUE(runtime.HasFocus());
}

// A script (or the built-in player) feeds the pointer before the window does each frame, as
// the game sets them up; the mouse resting over the window must not let go of its press.
TEST(WindowPointerTest, AScriptedHoldLastsUntilThePersonClicks) {
  std::string why;
  if (!test_support::EnsureDisplay(why)) GTEST_SKIP() << "no window tests: " << why;
  Runtime runtime;
  std::string error;
  // Made before the window, so that it feeds the pointer first in each frame. The script has a
  // press and no release, so the hold has no end of its own.
  PointerScriptPlayer script(runtime, *PointerScript::Parse("0 down 0.5 0.5\n", error));
  std::unique_ptr<Window> window = Window::Open(runtime);
  ASSERT_NE(window, nullptr);
  test_support::PinLoadedLibraries();
  const PointerInput& input = runtime.GetService<PointerInput>();

  runtime.Tick();  // the press is given in this frame and shows from the next
  for (int frame = 2; frame <= 6; ++frame) {
    runtime.Tick();
    EXPECT_TRUE(input.IsDown()) << "frame " << frame;
  }
  Push(MouseButton(true, 100, 200));
  Push(MouseButton(false, 100, 200));
  // The click's press and release take a frame each, and a change shows in PointerInput a frame
  // after it is given, hence three ticks.
  for (int frame = 0; frame < 3; ++frame) runtime.Tick();
  EXPECT_FALSE(input.IsDown()) << "the person's click lets go";
}

TEST_F(WindowTest, TextArrivesOnlyWhileAFieldAsksForItAndKeysAreNamed) {
  std::vector<std::string> texts;
  std::vector<Key> keys;
  window->TextInput.Subscribe([&](const std::string& t) { texts.push_back(t); });
  window->KeyDown.Subscribe([&](const KeyPress& k) { keys.push_back(k.key); });
  auto typeText = [](const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copies at most what the event's fixed buffer holds and always ends it with a zero.
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    Push(e);
  };
  auto press = [](SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    Push(e);
  };

  EXPECT_FALSE(window->IsTextInputActive());
  typeText("lost");
  // This tick handles "lost" while no field is asking. Starting text input before it would let the
  // text through.
  runtime.Tick();
  window->StartTextInput();
  // The accented letter is two bytes in UTF-8 and has to arrive whole.
  typeText("h\xC3\xA9llo");
  press(SDLK_BACKSPACE);
  // A key without a name of its own is still reported, as Key::Other.
  press(SDLK_a);
  runtime.Tick();
  window->StopTextInput();
  EXPECT_EQ(texts, std::vector<std::string>{"h\xC3\xA9llo"});
  EXPECT_EQ(keys, (std::vector<Key>{Key::Backspace, Key::Other}));
}

TEST_F(WindowTest, F11SwitchesFullScreenAndBack) {
  SDL_Event f11{};
  f11.type = SDL_KEYDOWN;
  f11.key.keysym.sym = SDLK_F11;
  ASSERT_FALSE(window->IsFullscreen());
  Push(f11);
  runtime.Tick();
  EXPECT_TRUE(window->IsFullscreen());
  // A repeat that switched again would leave full screen here, so the state must hold until a
  // fresh press.
  f11.key.repeat = 1;  // held down: no flicker
  Push(f11);
  runtime.Tick();
  EXPECT_TRUE(window->IsFullscreen());
  f11.key.repeat = 0;
  Push(f11);
  runtime.Tick();
  EXPECT_FALSE(window->IsFullscreen());
}

TEST_F(WindowTest, ResizingReachesTheRenderSystemInPixels) {
  window->SetSize(360, 640);
  runtime.Tick();
  RenderSystem& render = runtime.GetService<RenderSystem>();
  EXPECT_EQ(window->Width(), 360);
  EXPECT_EQ(render.ScreenWidth(), window->DrawableWidth());
  EXPECT_EQ(render.ScreenHeight(), window->DrawableHeight());
  // The 360 to 640 shape is compared without division, so it holds at any pixel density: 720 ×
  // 1280 gives 460800 on both sides.
  EXPECT_EQ(render.ScreenHeight() * 360, render.ScreenWidth() * 640);
}

TEST_F(WindowTest, ClosingAsksToQuitAndTheWindowLeavesCleanly) {
  ASSERT_NE(UseGl(), nullptr);
  render_demo::BuildDemoScene(runtime);
  Frame();
  Push(WindowEvent(SDL_WINDOWEVENT_CLOSE));
  while (!runtime.QuitRequested() && runtime.time().frameCount < 10) Frame();
  EXPECT_TRUE(runtime.QuitRequested());
  // One frame ran before the close was pushed and the next one handled it. The limit of 10 in the
  // loop keeps a missed close from running forever.
  EXPECT_EQ(runtime.time().frameCount, 2);

  window.reset();
  // The GL back end went with its context; the runtime can still render (to nothing).
  EXPECT_NE(dynamic_cast<NullRenderBackend*>(&runtime.GetService<RenderSystem>().Backend()),
            nullptr);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  // The scene is still there, so this tick shows that the runtime can go on without the closed
  // window and logs no error.
  runtime.Tick();
  EXPECT_EQ(Log::ErrorCount(), errorsBefore);
}

}  // namespace
}  // namespace engine
