/*
 * Gives UI tests a runtime, a fixed 1080×1920 screen and builders that stack on one another: a
 * button is an image with a Button added, and an image is a rectangle with an Image added. Input
 * is simulated by setting the pointer state and ticking the runtime. Screen size, font metrics,
 * sprite sizes and the world projector are static state, so the destructor resets them to keep one
 * test from affecting the next.
 */
#pragma once
// A runtime with a portrait screen and helpers to build widgets in canvas units.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/sprite_sizes.h"

namespace engine::testing {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() { Screen::SetSize(1080, 1920); }
  ~UiFixture() override {
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    FontMetrics::SetCurrent(nullptr);
    SpriteSizes::Clear();
    Canvas::SetWorldProjector(nullptr);
  }

  Canvas* MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
    Entity* e = runtime.CreateEntity(name);
    auto* canvas = e->AddComponent<Canvas>();
    canvas->SetSortOrder(sortOrder);
    return canvas;
  }

  // A widget anchored at its parent's bottom-left corner, centred on `center`.
  RectTransform* MakeRect(Component* parent, const std::string& name, Vec2 center, Vec2 size) {
    // The pivot is left at its default, the middle, which is why the anchored position is the
    // widget's centre.
    Entity* e = runtime.CreateEntity(name, &parent->entity());
    auto* rect = e->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetAnchoredPosition(center);
    rect->SetSizeDelta(size);
    return rect;
  }

  Image* MakeImage(Component* parent, const std::string& name, Vec2 center, Vec2 size) {
    return MakeRect(parent, name, center, size)->entity().AddComponent<Image>();
  }

  // A button that counts its clicks into `clicks`.
  Button* MakeButton(Component* parent, const std::string& name, Vec2 center, Vec2 size,
                     int* clicks) {
    Image* image = MakeImage(parent, name, center, size);
    auto* button = image->entity().AddComponent<Button>();
    // The counter is held by pointer and must live as long as the button can be clicked; null adds
    // no listener.
    if (clicks) button->AddListener([clicks] { ++*clicks; });
    return button;
  }

  PointerInput& pointer() { return runtime.GetService<PointerInput>(); }
  EventSystem& events() { return runtime.GetService<EventSystem>(); }

  // Press at one point, release at another, one frame each.
  void Tap(Vec2 down, Vec2 up) {
    // Requests the EventSystem before the press, so even a test that never asks for it has done so
    // by the first tick.
    events();
    pointer().SetPointer(true, down);
    runtime.Tick();
    pointer().SetPointer(false, up);
    runtime.Tick();
  }
  void Tap(Vec2 at) { Tap(at, at); }

  // Outlives the members of derived fixtures, so callbacks that write to those and may run at
  // tear-down must be cleared first.
  Runtime runtime;
};

inline void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace engine::testing
