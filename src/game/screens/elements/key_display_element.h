#pragma once
// The key slots of the HUD: one lit key per key the player holds. A key that lands flashes
// the slots in the active colour, and with every slot filled they stay lit.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class RectTransform;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class KeyDisplayElement : public engine::Component {
 public:
  static constexpr float InactiveSeconds = 0.5f;
  static constexpr float ActiveSeconds = 0.75f;

  // Designer-set.
  std::vector<engine::Ref<engine::RectTransform>> _keys;  // the lit key of each slot, in order
  std::vector<engine::Ref<engine::Image>> _allImages;     // tinted together
  engine::Color _inactiveColor{1, 1, 1, 0.6f};
  engine::Color _activeColor{1, 0.84f, 0.2f, 1};

  static void Describe(engine::FieldList<KeyDisplayElement>& fields);

  int OwnedKeyCount() const;
  void Initialize();
  // The slot of the key just added (the last slot again when the slots were already full);
  // none when the player holds more keys than there are slots.
  bool TryGetNextEmptyKeyPosition(engine::RectTransform*& slot) const;
  void OnMoveTweenCompleted(engine::RectTransform* movedTo);

 private:
  void ApplyInactiveColor();
  void ApplyActiveColor();
  void TintAll(const engine::Color& color, float seconds, engine::Ease ease, bool flashBack);
};

}  // namespace vantaro
