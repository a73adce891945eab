// The platform half of ImGui written over the engine's window (SDL is loaded at run time, so
// ImGui's own SDL back end, which links SDL, does not fit); the drawing half is ImGui's OpenGL 3
// back end, which finds the GL functions itself.
#include "app/dev_tools_overlay.h"

#include "app/imgui/debug_options_panel.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/platform/key.h"
#include "engine/platform/window.h"
#include "engine/render/gl/gl_overlay.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gl/ui_fonts.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/rect_transform.h"
#include "src/debugger/debug_options.h"

namespace vantaro::app {
namespace {

// Ties an engine key to the ImGui key it plays.
struct KeyRow {
  engine::Key key;
  ImGuiKey imguiKey;
};

// The editing keys for ImGui's text fields; characters come separately, through the window's
// TextInput event.
constexpr KeyRow kKeys[] = {
    {engine::Key::Tab, ImGuiKey_Tab},
    {engine::Key::Left, ImGuiKey_LeftArrow},
    {engine::Key::Right, ImGuiKey_RightArrow},
    {engine::Key::Up, ImGuiKey_UpArrow},
    {engine::Key::Down, ImGuiKey_DownArrow},
    {engine::Key::Home, ImGuiKey_Home},
    {engine::Key::End, ImGuiKey_End},
    {engine::Key::Delete, ImGuiKey_Delete},
    {engine::Key::Backspace, ImGuiKey_Backspace},
    {engine::Key::Enter, ImGuiKey_Enter},
    {engine::Key::Escape, ImGuiKey_Escape},
};

// The window's text height for a portrait phone-sized window: 1/60 of its drawn height.
constexpr float kFontShareOfHeight = 1.0f / 60;
// Above the log console's canvas.
constexpr int kBlockerSortOrder = 4000;

// Draws the UI below, then the debug panel. Window events arrive between frames and are queued in
// _pressed and _typed; Draw hands them to ImGui through Feed, or drops them while the panel is
// hidden. The area the panel covered is then passed to Block, so that the engine's own pointer
// handling respects it.
class DebugOptionsOverlay final : public engine::GlOverlay {
 public:
  // Needs the window's OpenGL context to be current, since ImGui's back end is started here.
  // `below` may be null.
  DebugOptionsOverlay(engine::Runtime& runtime, engine::Window& window,
                      std::unique_ptr<engine::GlOverlay> below, bool shown)
      : _runtime(runtime), _window(window), _below(std::move(below)), _shown(shown) {
    IMGUI_CHECKVERSION();
    // ImGui makes a new context current only when there is none yet, and the GetIO and style calls
    // below act on the current one.
    _context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing written beside the game
    // Engine key values serve directly as indices into KeysDown, so they must stay within that
    // array.
    for (const KeyRow& row : kKeys) io.KeyMap[row.imguiKey] = static_cast<int>(row.key);
    const std::filesystem::path font = engine::UiFonts::FindFontFile("DejaVuSans.ttf");
    // A drawable height of 1920 gives 32 pixels; 900 would give 15 and is raised to 16.
    const float size =
        std::max(16.0f, static_cast<float>(window.DrawableHeight()) * kFontShareOfHeight);
    if (font.empty() || !io.Fonts->AddFontFromFileTTF(font.string().c_str(), size)) {
      ImFontConfig config;
      config.SizePixels = size;
      io.Fonts->AddFontDefault(&config);
    }
    ImGui::StyleColorsDark();
    // ImGui's default sizes suit its 13 pixel font, so padding and widgets grow with the text: at
    // 32 pixels, about 2.5 times.
    ImGui::GetStyle().ScaleAllSizes(size / 13.0f);
    // If this fails, Draw still draws the UI below, but the panel stays off whatever F1 says.
    _ready = ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!_ready) engine::Log::Error("the debug options window could not start its OpenGL drawing");
    // F1 is handled here and not queued, so it works while the panel is hidden. Repeats are
    // ignored, or holding the key would make the panel flicker.
    _keySubscription = window.KeyDown.Subscribe([this](const engine::KeyPress& press) {
      if (press.key == engine::Key::F1) {
        if (!press.repeat) _shown = !_shown;
        return;
      }
      _pressed.push_back(press);
    });
    _textSubscription =
        window.TextInput.Subscribe([this](const std::string& text) { _typed += text; });
    MakeBlocker();
  }

  // The callbacks capture `this`, so they go first, and the window must outlive this object. The
  // back end shuts down in the current context, hence before that context is destroyed.
  ~DebugOptionsOverlay() override {
    _window.KeyDown.UnSubscribe(_keySubscription);
    _window.TextInput.UnSubscribe(_textSubscription);
    ImGui::SetCurrentContext(_context);
    if (_ready) ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(_context);
  }

  void Draw(int screenWidth, int screenHeight) override {
    if (_below) _below->Draw(screenWidth, screenHeight);
    if (!_shown || !_ready) {
      // Keys typed into the game while the panel is hidden must not pour into a field when it
      // opens.
      Forget();
      Block({});
      return;
    }
    ImGui::SetCurrentContext(_context);
    // ImGui::NewFrame reads the input and display size, so they are set before it.
    Feed(screenWidth, screenHeight);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    // The panel's close button clears the same flag that F1 toggles.
    const PanelArea area = DrawDebugOptionsPanel(DebugOptions::Current(), _shown);
    // When the close button was used in this very frame the area is empty, so the blocker goes at
    // once.
    Block(_shown ? area : PanelArea{});
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    FollowTextEntry(ImGui::GetIO().WantTextInput);
  }

 private:
  void Feed(int width, int height) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    // ImGui requires a time step above zero, which a frame of no length would not give.
    io.DeltaTime = std::max(engine::Time::UnscaledDeltaTime(), 1e-4f);
    const engine::PointerInput& pointer = _runtime.GetService<engine::PointerInput>();
    // The engine counts y from the bottom, ImGui from the top: at height 1000, a pointer at y 900
    // becomes 100.
    io.MousePos = ImVec2(pointer.Position().x, static_cast<float>(height) - pointer.Position().y);
    io.MouseDown[0] = pointer.IsDown();
    // The window tells presses only: each is down for the one frame that follows it.
    std::fill(std::begin(io.KeysDown), std::end(io.KeysDown), false);
    for (const engine::KeyPress& press : _pressed) {
      io.KeysDown[static_cast<int>(press.key)] = true;
      io.KeyCtrl = press.control;
      io.KeyShift = press.shift;
    }
    if (!_typed.empty()) io.AddInputCharactersUTF8(_typed.c_str());
    // Each press and each typed text is delivered once.
    Forget();
  }

  // An invisible widget of the engine's UI over the window's area: a press there is a press
  // on the UI, which neither the game's screens below nor the playfield take.
  void MakeBlocker() {
    engine::Entity* root = _runtime.CreateEntity("DebugOptionsWindowArea");
    // The blocker has to survive scene loads, as this overlay does.
    _runtime.DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetScaleMode(engine::Canvas::ScaleMode::ConstantPixelSize);  // units are pixels
    canvas->SetSortOrder(kBlockerSortOrder);
    engine::Entity* area = _runtime.CreateEntity("Area", root);
    auto* rect = area->AddComponent<engine::RectTransform>();
    // With anchors and pivot in the bottom left corner, the position set in Block is simply the
    // area's lower left corner in pixels.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    area->AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
    _blocker = rect;
  }

  // Moves the blocker over `area`, or switches it off when the area is empty. A non-empty area
  // needs Feed to have run first, because the height comes from DisplaySize.
  void Block(const PanelArea& area) {
    engine::RectTransform* rect = _blocker.Get();
    if (!rect) return;
    const bool any = area.width > 0 && area.height > 0;
    if (rect->entity().ActiveSelf() != any) rect->entity().SetActive(any);
    if (!any) return;
    const float screenHeight = ImGui::GetIO().DisplaySize.y;
    // From top-down to bottom-up: on a screen 1000 high, an area at y 40 and 700 high has its
    // lower edge at 260.
    rect->SetAnchoredPosition({area.x, screenHeight - area.y - area.height});
    rect->SetSizeDelta({area.width, area.height});
  }

  void Forget() {
    _pressed.clear();
    _typed.clear();
  }

  // Calls the window only when ImGui's wish differs from the window's state, not on every frame.
  void FollowTextEntry(bool wanted) {
    if (wanted == _window.IsTextInputActive()) return;
    if (wanted) {
      _window.StartTextInput();
    } else {
      _window.StopTextInput();
    }
  }

  engine::Runtime& _runtime;
  engine::Window& _window;
  std::unique_ptr<engine::GlOverlay> _below;
  bool _shown;
  bool _ready = false;
  ImGuiContext* _context = nullptr;
  std::vector<engine::KeyPress> _pressed;
  std::string _typed;
  engine::SubscriptionId _keySubscription = 0;
  engine::SubscriptionId _textSubscription = 0;
  // A Ref rather than a pointer: the runtime owns the entity, and Block does nothing once it is
  // gone.
  engine::Ref<engine::RectTransform> _blocker;
};

}  // namespace

std::unique_ptr<engine::GlOverlay> WithDebugOptionsWindow(engine::Runtime& runtime,
                                                          engine::Window& window,
                                                          std::unique_ptr<engine::GlOverlay> below,
                                                          bool shownAtStart) {
  return std::make_unique<DebugOptionsOverlay>(runtime, window, std::move(below), shownAtStart);
}

}  // namespace vantaro::app
