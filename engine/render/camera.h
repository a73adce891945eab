#pragma once
// A perspective camera: where the scene is seen from and how it lands on the target's pixels.
//
// Frames: the view looks down its entity's +Z with +Y up (our left-handed world frame). Screen
// points are pixels of the render target with the origin at the bottom left; their z is the
// depth in world units in front of the camera (negative behind it). Viewport points are the
// same in 0..1 of the camera's viewport rect.
//
// A mirrored camera flips its picture left to right (projection x scale(-1, 1, 1)); every
// projection through it (world to screen and back) uses the mirrored matrix, and the back end
// inverts its face culling for it, since the mirror turns every triangle's winding round.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/assets/enum_names.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/ray.h"

namespace engine {

template <class T>
class FieldList;

// A rectangle in 0..1 of the render target, origin bottom left.
struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;
  bool operator==(const ViewportRect&) const = default;
};

enum class CameraClear { Sky = 0, SolidColor = 1, DepthOnly = 2, Nothing = 3 };
inline std::span<const EnumName<CameraClear>> EnumNames(CameraClear) {
  static constexpr EnumName<CameraClear> kNames[] = {{"Sky", CameraClear::Sky},
                                                     {"SolidColor", CameraClear::SolidColor},
                                                     {"DepthOnly", CameraClear::DepthOnly},
                                                     {"Nothing", CameraClear::Nothing}};
  return kNames;
}

class Camera final : public Component {
 public:
  static constexpr int kDefaultTargetWidth = 1080;
  static constexpr int kDefaultTargetHeight = 1920;
  static constexpr const char* kMainCameraTag = "MainCamera";

  // Templates write "fieldOfView", "nearClipPlane", "farClipPlane", "backgroundColor" and
  // "depth".
  static void Describe(FieldList<Camera>& fields);

  // The main camera: the first live camera marked main with MakeMain(), else the first live
  // camera whose entity is tagged "MainCamera"; null when there is none.
  static Camera* Main();

  // Marks this camera as the main one and unmarks every other.
  void MakeMain();
  bool IsMarkedMain() const { return _markedMain; }

  // Lens.
  float FieldOfView() const { return _fieldOfView; }  // vertical, degrees
  void SetFieldOfView(float degrees);
  float NearClipPlane() const { return _near; }
  float FarClipPlane() const { return _far; }
  void SetClipPlanes(float nearPlane, float farPlane);

  // Target and viewport.
  int TargetWidth() const { return _targetWidth; }
  int TargetHeight() const { return _targetHeight; }
  void SetTargetSize(int widthPixels, int heightPixels);  // the front end's drawable size
  const ViewportRect& Rect() const { return _rect; }
  void SetRect(const ViewportRect& rect) { _rect = rect; }
  float PixelWidth() const { return _rect.width * _targetWidth; }
  float PixelHeight() const { return _rect.height * _targetHeight; }
  float Aspect() const;

  // What the back end does before drawing, and which layers it draws.
  CameraClear ClearMode() const { return _clear; }
  void SetClearMode(CameraClear clear) { _clear = clear; }
  const Color& BackgroundColor() const { return _background; }
  void SetBackgroundColor(const Color& c) { _background = c; }
  std::uint32_t CullingMask() const { return _cullingMask; }
  void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
  bool SeesLayer(int layer) const { return (_cullingMask >> layer) & 1u; }
  // Cameras render in increasing depth; later ones draw over earlier ones.
  float Depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }

  // Matrices. The projection is the lens's perspective unless overridden, and mirrored on top
  // of that when SetMirrored(true).
  Mat4 WorldToCameraMatrix() const;
  Mat4 ProjectionMatrix() const;
  void SetProjectionOverride(const Mat4& projection) { _projectionOverride = projection; }
  void ResetProjectionMatrix() { _projectionOverride.reset(); }
  bool HasProjectionOverride() const { return _projectionOverride.has_value(); }
  void SetMirrored(bool mirrored) { _mirrored = mirrored; }
  bool IsMirrored() const { return _mirrored; }
  // True when the back end must cull front faces instead of back faces for this camera.
  bool InvertCulling() const { return _mirrored; }

  // Projections.
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;  // screen.z: depth in front of the camera
  Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
  Vec3 ScreenToViewportPoint(const Vec3& screen) const;
  Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
  // From the near plane through the screen point, away from the camera.
  Ray ScreenPointToRay(const Vec3& screen) const;
  Ray ViewportPointToRay(const Vec3& viewport) const;

  // Raised by the render system for this camera each frame it renders.
  Event<Camera&> PreCull;
  Event<Camera&> PreRender;
  Event<Camera&> PostRender;

 protected:
  void Awake() override;

 private:
  Mat4 ViewProjection() const { return ProjectionMatrix() * WorldToCameraMatrix(); }
  // The world point seen at a viewport position, a depth in front of the camera.
  Vec3 UnprojectViewport(const Vec2& viewport, float depth) const;

  float _fieldOfView = 60;
  float _near = 0.3f;
  float _far = 1000;
  int _targetWidth = kDefaultTargetWidth;
  int _targetHeight = kDefaultTargetHeight;
  ViewportRect _rect;
  CameraClear _clear = CameraClear::Sky;
  Color _background{0.19f, 0.3f, 0.47f, 1};
  std::uint32_t _cullingMask = 0xFFFFFFFFu;
  float _depth = 0;
  std::optional<Mat4> _projectionOverride;
  bool _mirrored = false;
  bool _markedMain = false;
};

}  // namespace engine
