#include "src/game/screens/elements/screen_context.h"

#include "engine/render/camera.h"
#include "engine/ui/screen.h"

namespace vantaro::ScreenContext {

std::optional<engine::Vec2> ScreenPointOf(const engine::Vec3& world) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return std::nullopt;
  const engine::Vec3 target = camera->WorldToScreenPoint(world);
  if (target.z < 0) return std::nullopt;
  // The camera's pixels are its render target's; the canvas maps the screen's.
  const engine::Vec2 targetSize{static_cast<float>(camera->TargetWidth()),
                                static_cast<float>(camera->TargetHeight())};
  return engine::Vec2{target.x, target.y} / targetSize * engine::Screen::Size();
}

}  // namespace vantaro::ScreenContext
