#pragma once
// Fades and switches a whole subtree: its alpha multiplies every graphic below it, and its
// interactable and blocks-raycasts flags, when off, turn buttons off and let the pointer pass
// through everything below it. Nested groups multiply alphas and AND the flags. A disabled
// group has no effect.
#include "engine/core/math.h"
#include "engine/ui/ui_part.h"

namespace engine {

class Entity;
template <class T>
class FieldList;  // engine/assets/field_list.h

// What the groups above a widget add up to.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

class CanvasGroup final : public UiPart {
 public:
  CanvasGroup() : UiPart(UiPartKind::CanvasGroup) {}

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool on) { _interactable = on; }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }

  // The state below this group given the state above it.
  GroupState Apply(const GroupState& above) const;
  // The state every group from the entity up to its root adds up to.
  static GroupState Inherited(const Entity& entity);

  // Designer fields, for templates.
  static void Describe(FieldList<CanvasGroup>& fields);

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

}  // namespace engine
