#pragma once
// Base of the components the layout pass reads from a widget's entity (its graphic, canvas
// group, layout group, mask, canvas). Each links itself to the entity's RectTransform when it
// awakes, adding one if the entity has none, so the pass finds them without searching.
#include "engine/core/component.h"

namespace engine {

class RectTransform;

enum class UiPartKind { Graphic, CanvasGroup, LayoutGroup, Mask, Canvas, kCount };

class UiPart : public Component {
 public:
  UiPartKind PartKind() const { return _kind; }
  // The entity's RectTransform (linked at Awake; looked up before that).
  RectTransform* rectTransform() const;

 protected:
  explicit UiPart(UiPartKind kind) : _kind(kind) {}
  // What a part does at creation besides linking itself.
  virtual void AwakePart() {}
  void Awake() final;
  void OnDestroyRequested() override;

 private:
  friend class RectTransform;
  UiPartKind _kind;
  RectTransform* _linked = nullptr;
};

}  // namespace engine
