#pragma once
// The HUD while a default or bonus level is played: the level number, the cars that have left
// the lots, the keys, the merge score, the combo slots and the mission slot. Coins, keys and
// combo items picked up on the road fly to their counters; a coin is credited when it lands.
// Pickups count only between the end of the HUD's opening and the start of its closing.
#include <memory>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "src/gamecycle/kel_level_behaviour_base.h"
#include "src/ui_frames/kel_frame_parameter_base.h"
#include "src/ui_frames/kel_panel_base.h"

namespace engine {
class Entity;
class RectTransform;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class CarCounterElement;
class ComboFillElement;
class InGamePanel;
class KeyDisplayElement;
class MissionProgressElement;

class InGamePanelParameters : public KelFrameParameters<InGamePanel> {
 public:
  explicit InGamePanelParameters(KelLevelBehaviourBase* playedLevel) : level(playedLevel) {}
  engine::Ref<KelLevelBehaviourBase> level;  // weak: the level may be gone before the HUD
};

class InGamePanel : public KelPanelBase {
 public:
  static constexpr int kCoinWidgetsKeptReady = 2;

  // Designer-set.
  engine::Ref<engine::Text> levelText;
  engine::Asset<engine::Template> _movingCollectedCoinElementTemplate;
  engine::Asset<engine::Template> _movingCollectedComboItemElementTemplate;
  engine::Asset<engine::Template> _movingCollectedKeyItemElementTemplate;
  engine::Ref<engine::RectTransform> _movingCoinTargetPosition;
  engine::Ref<KeyDisplayElement> _keyDisplayElement;
  engine::Ref<ComboFillElement> _comboFillElement;
  engine::Ref<CarCounterElement> _carCounterElement;
  engine::Ref<MissionProgressElement> _missionProgressElement;  // the finished-mission toast

  static void Describe(engine::FieldList<InGamePanel>& fields);

  // Pickups on the road (amount or fill, where it was picked up). Ignored unless the HUD is
  // open.
  void OnCollectedCoin(int amount, const engine::Vec3& worldPosition);
  void OnCollectedKeyItem(const engine::Vec3& worldPosition);
  void OnCollectedComboItem(float fillAmount, const engine::Vec3& worldPosition);

 protected:
  void DoBeforeOpening() override;
  void DoAfterOpening() override;
  void DoBeforeClosing() override;
  void OnDestroy() override;

 private:
  // The level of the record, else the level cycle's current one.
  KelLevelBehaviourBase* Level() const;
  void CountCarsOf(KelLevelBehaviourBase* level);
  void SubscribeToPickups();
  void UnSubscribeFromPickups();
  // A flying element of the template (a kept one, or made) under the parent at the pickup's
  // screen point.
  template <class TElement>
  TElement* SpawnAt(const engine::Asset<engine::Template>& elementTemplate, engine::Entity& parent,
                    const engine::Vec3& worldPosition);

  bool _subscribedToPickups = false;
  bool _subscribedToComboItems = false;
};

}  // namespace vantaro
