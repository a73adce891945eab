#pragma once
// The thief of a police challenge. Caught at the goal, he raises his hands: the "IsCaught"
// parameter of his animation controller turns true.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/animator.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class ThiefBehaviour : public engine::Component {
 public:
  static constexpr std::string_view Caught = "IsCaught";

  static void Describe(engine::FieldList<ThiefBehaviour>& fields);

  engine::Ref<engine::Animator> selfAnimator;  // designer-set

  void RaiseHand();
  bool IsCaught() const;
};

}  // namespace vantaro
