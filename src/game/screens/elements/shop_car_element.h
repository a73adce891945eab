#pragma once
// One car of the shop's collection: its icon on a frame, dimmed with a lock while the car is
// locked, opaque on the selected background once it is the player's, and a mark on the car in
// use. A press goes to the shop, which ignores it for a locked car.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "src/game/screens/elements/image_look.h"

namespace engine {
class Button;
class Entity;
class Image;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class ShopCarElement : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<engine::Image> _carIcon;
  engine::Ref<engine::Image> _selectionMark;  // shown on the car in use
  engine::Ref<engine::Entity> _lockMark;      // shown while the car is locked
  ImageLook _selectedBackground;
  ImageLook _notSelectedBackground;

  static void Describe(engine::FieldList<ShopCarElement>& fields);

  void Initialize(const std::string& carIcon, const std::string& carName,
                  std::function<void()> onClickCallback);
  void SetUnlocked();
  void ToggleSelectionMark(bool selected);
  void ToggleSelectionFrame(bool selected);

  const std::string& CarName() const { return _carName; }
  bool Unlocked() const { return _unlocked; }
  bool IsMarked() const;
  engine::Button* Self() const { return _self.Get(); }

 protected:
  void Awake() override;

 private:
  std::string _carName;
  engine::Ref<engine::Button> _self;
  engine::Ref<engine::Image> _selectionFrame;  // its own image
  bool _unlocked = false;
};

}  // namespace vantaro
