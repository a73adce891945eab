#pragma once
// Something a view cone can see (kel_field_of_view_detector_behaviour.h). Its visibility is
// kept for whoever asks; the detector itself does not weigh it.
#include "engine/core/component.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class KelFieldOfViewDetectableBehaviour : public engine::Component {
 public:
  static void Describe(engine::FieldList<KelFieldOfViewDetectableBehaviour>& fields);

  float VisibilityConstant() const { return _visibilityConstant; }
  void ChangeVisibility(float newValue) { _visibilityConstant = newValue; }

 private:
  float _visibilityConstant = 1;
};

}  // namespace vantaro
