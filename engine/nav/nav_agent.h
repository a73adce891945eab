#pragma once
// A navigation agent on the ground plane: given a destination it walks its entity there in a
// straight line at `speed`, turning to face where it goes at `angularSpeed`, and keeps its own
// height. There is no mesh of walkable ground: the levels that use agents walk them over open
// ground, so a straight line is the whole path.
//
//   agent->speed = 2;
//   agent->SetDestination(target->transform().Position());
//   if (agent->HasPath() && agent->RemainingDistance() < 0.01f) ...  // arrived
//   agent->ResetPath();                                              // stands still
//
// Without a destination the remaining distance reads 0, as it does on arrival: ask HasPath()
// before taking a 0 for an arrival.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
class FieldList;

class NavAgent final : public Component {
 public:
  // Templates write "speed", "angularSpeed" and "stoppingDistance".
  static void Describe(FieldList<NavAgent>& fields);

  float speed = 3.5f;          // units per second
  float angularSpeed = 120;    // degrees per second
  float stoppingDistance = 0;  // it stops this far short of the destination

  // Always succeeds on open ground.
  bool SetDestination(const Vec3& destination);
  void ResetPath();
  bool HasPath() const { return _hasPath; }
  const Vec3& Destination() const { return _destination; }
  // Along the ground to the destination; 0 without one.
  float RemainingDistance() const;

 protected:
  void Update() override;

 private:
  Vec3 _destination{0, 0, 0};
  bool _hasPath = false;
};

}  // namespace engine
