#pragma once
// An animation controller with named parameters. The game sets a parameter by name; each pose
// listed for that parameter turns one part of the model (an arm, a head) to its pose's local
// rotation while the parameter is true, and back to where the part stood at the start when it
// turns false. A pose takes its `seconds` to get there.
//
//   {"type": "Animator", "poses": [
//     {"parameter": "IsCaught", "part": "Body/ArmLeft", "localEulerAngles": [0, 0, 170],
//      "seconds": 0.25}]}
//
//   animator->SetBool("IsCaught", true);
//
// A parameter no pose names is still kept (GetBool reads it back).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

template <class T>
class FieldList;

struct AnimatorPose {
  std::string parameter;
  Ref<Entity> part;
  Vec3 localEulerAngles{0, 0, 0};  // degrees, while the parameter is true
  float seconds = 0.25f;

  static void Describe(FieldList<AnimatorPose>& fields);
};

class Animator final : public Component {
 public:
  static void Describe(FieldList<Animator>& fields);

  std::vector<AnimatorPose> poses;

  void SetBool(std::string_view parameter, bool value);
  bool GetBool(std::string_view parameter) const;

 protected:
  void Awake() override;

 private:
  void RememberRestPoses();

  std::map<std::string, bool, std::less<>> _bools;
  std::vector<Quat> _rest;  // each pose's part as it stood at the start
};

}  // namespace engine
