#pragma once
// The level camera's mirror: when flipped, the picture is mirrored left to right. Every frame,
// just before its camera culls, the camera's projection is reset to its lens and mirrored on
// top when flipped; the camera itself then inverts face culling while it draws (a mirror turns
// every triangle's winding round) and projects world points through the mirrored matrix, so
// taps and screen-placed effects land where the player sees things.
//
//   FlipCamera::Instance()->ToggleFlip(levelData.IsFlipCam);
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "src/utils/singleton_component.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class FlipCamera final : public SingletonComponent<FlipCamera> {
 public:
  static void Describe(engine::FieldList<FlipCamera>& fields);

  // The camera it mirrors: its own entity's, or the main camera once ToggleFlip has run;
  // the main camera when it has none.
  engine::Camera* Camera() const;
  bool IsFlipped() const { return _flip; }

  // Takes the main camera as its camera and mirrors it or not, from now on.
  void ToggleFlip(bool shouldFlip);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Follow(engine::Camera* camera);
  void OnPreCull(engine::Camera& camera);

  bool _flip = false;
  engine::Ref<engine::Camera> _cam;
  engine::SubscriptionId _preCull = 0;
};

}  // namespace vantaro
