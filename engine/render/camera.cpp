/*
 * Turns the lens, the target size and the entity's pose into matrices, and carries points between
 * world, viewport and screen. World points go through the view, the projection and the divide by w
 * to 0..1 viewport coordinates, then through the viewport rect to pixels; the way back inverts
 * those steps. Bad clip planes or target sizes are logged and leave the old ones in place.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/render_system.h"

namespace engine {

static const RegisterComponent<Camera> kCameraRegistration{"Camera"};

void Camera::Describe(FieldList<Camera>& fields) {
  fields.Add("fieldOfView", &Camera::_fieldOfView)
      .Add("nearClipPlane", &Camera::_near)
      .Add("farClipPlane", &Camera::_far)
      .Add("backgroundColor", &Camera::_background)
      .Add("depth", &Camera::_depth)
      .Add("clearFlags", &Camera::_clear);
}

namespace {

bool IsLive(const Component* c) { return !c->IsDestroying() && c->IsActiveAndEnabled(); }

// Keeps a division by a point's clip w finite when the point lies in the camera's plane.
float SafeW(float w) {
  constexpr float kTiny = 1e-7f;
  if (std::abs(w) >= kTiny) return w;
  return w < 0 ? -kTiny : kTiny;
}

}  // namespace

// Two passes, so a marked camera wins over a tagged one wherever it stands in the list; a marked
// camera that is disabled is passed over, and the tag decides.
Camera* Camera::Main() {
  if (!Runtime::HasCurrent()) return nullptr;
  const auto& cameras = Runtime::Current().OfExactType<Camera>();
  for (Component* c : cameras) {
    auto* camera = static_cast<Camera*>(c);
    if (camera->_markedMain && IsLive(camera)) return camera;
  }
  for (Component* c : cameras) {
    auto* camera = static_cast<Camera*>(c);
    if (IsLive(camera) && camera->entity().Tag() == kMainCameraTag) return camera;
  }
  return nullptr;
}

void Camera::MakeMain() {
  for (Component* c : runtime().OfExactType<Camera>()) static_cast<Camera*>(c)->_markedMain = false;
  _markedMain = true;
}

void Camera::Awake() {
  // Cameras made after the front end announced its size draw at that size from the start.
  RenderSystem& system = runtime().GetService<RenderSystem>();
  SetTargetSize(system.ScreenWidth(), system.ScreenHeight());
}

// At 0 or 180 degrees the tangent of the half angle would be 0 or unbounded and the projection
// unusable.
void Camera::SetFieldOfView(float degrees) { _fieldOfView = std::clamp(degrees, 0.01f, 179.0f); }

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
  // Negated comparisons, so a NaN is turned down too.
  if (!(nearPlane > 0) || !(farPlane > nearPlane)) {
    Log::Error("camera clip planes need 0 < near < far; kept " + std::to_string(_near) + ".." +
               std::to_string(_far));
    return;
  }
  _near = nearPlane;
  _far = farPlane;
}

void Camera::SetTargetSize(int widthPixels, int heightPixels) {
  if (widthPixels <= 0 || heightPixels <= 0) {
    Log::Error("camera target size must be positive, got " + std::to_string(widthPixels) + "x" +
               std::to_string(heightPixels));
    return;
  }
  _targetWidth = widthPixels;
  _targetHeight = heightPixels;
}

float Camera::Aspect() const {
  const float h = PixelHeight();
  return h > 0 ? PixelWidth() / h : 1.0f;
}

Mat4 Camera::WorldToCameraMatrix() const {
  // Scale of the camera's entity does not bend the view.
  const Mat4 pose =
      glm::translate(Mat4(1.0f), transform().Position()) * glm::mat4_cast(transform().Rotation());
  return glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix() const {
  Mat4 projection = _projectionOverride
                        ? *_projectionOverride
                        : glm::perspectiveLH_NO(_fieldOfView * kDegToRad, Aspect(), _near, _far);
  // Multiplied on the right, the flip acts on view space ahead of the lens or the override: view x
  // = 2 lands where -2 would.
  if (_mirrored) projection = projection * glm::scale(Mat4(1.0f), Vec3(-1, 1, 1));
  return projection;
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  const Vec4 clip = ViewProjection() * Vec4(world, 1);
  const float w = SafeW(clip.w);
  // Taken from view space, not clip space, so it stays in world units and UnprojectViewport can
  // take it back.
  const float depth = (WorldToCameraMatrix() * Vec4(world, 1)).z;
  return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, depth};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& v) const {
  // With a rect of x 0.5 and width 0.5 on a target 1080 wide, v.x = 0.5 gives (0.5 + 0.25) * 1080
  // = 810.
  return {(_rect.x + v.x * _rect.width) * _targetWidth,
          (_rect.y + v.y * _rect.height) * _targetHeight, v.z};
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& s) const {
  const float w = _rect.width * _targetWidth, h = _rect.height * _targetHeight;
  // The inverse: (810 - 540) / 540 = 0.5 for that same rect. An empty rect gives 0 instead of a
  // division by zero.
  return {w > 0 ? (s.x - _rect.x * _targetWidth) / w : 0,
          h > 0 ? (s.y - _rect.y * _targetHeight) / h : 0, s.z};
}

Vec3 Camera::UnprojectViewport(const Vec2& viewport, float depth) const {
  // The clip depth of a point `depth` in front of the camera, then back through the inverse.
  const Mat4 projection = ProjectionMatrix();
  // A point on the axis will do, since the lens makes clip z and w from depth alone; an override
  // must do the same for the result to match.
  const Vec4 onAxis = projection * Vec4(0, 0, depth, 1);
  const float ndcZ = onAxis.z / SafeW(onAxis.w);
  const Vec4 ndc(viewport.x * 2 - 1, viewport.y * 2 - 1, ndcZ, 1);
  const Vec4 world = glm::inverse(projection * WorldToCameraMatrix()) * ndc;
  return Vec3(world) / SafeW(world.w);
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
  return UnprojectViewport(Vec2(viewport), viewport.z);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vec3& viewport) const {
  const Vec2 v(viewport);
  const Vec3 nearPoint = UnprojectViewport(v, _near);
  const Vec3 farPoint = UnprojectViewport(v, _far);
  // _near < _far keeps the two points apart, so there is a direction to normalize.
  return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const Vec3& screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
