#pragma once
// What a particle effect emits, how, and how its particles change as they age. Plain designer
// data; ranges are drawn uniformly, both ends included.
#include <span>
#include <vector>

#include "engine/assets/enum_names.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
class FieldList;

struct FloatRange {
  static void Describe(FieldList<FloatRange>& fields);
  float min = 1;
  float max = 1;
};

struct ParticleBurst {
  static void Describe(FieldList<ParticleBurst>& fields);
  float time = 0;  // seconds into each cycle
  int count = 10;
};

// Where particles are born, in the effect's own frame (they fly along its +Z for cones and
// boxes, outwards for spheres).
enum class ParticleShape { Sphere = 0, Cone = 1, Box = 2 };
enum class ParticleSpace { World = 0, Local = 1 };
// What happens to the effect's entity once it has finished (stopped and every particle gone).
enum class ParticleStopAction { None = 0, Disable = 1, Destroy = 2 };

inline std::span<const EnumName<ParticleShape>> EnumNames(ParticleShape) {
  static constexpr EnumName<ParticleShape> kNames[] = {{"Sphere", ParticleShape::Sphere},
                                                       {"Cone", ParticleShape::Cone},
                                                       {"Box", ParticleShape::Box}};
  return kNames;
}
inline std::span<const EnumName<ParticleSpace>> EnumNames(ParticleSpace) {
  static constexpr EnumName<ParticleSpace> kNames[] = {{"World", ParticleSpace::World},
                                                       {"Local", ParticleSpace::Local}};
  return kNames;
}
inline std::span<const EnumName<ParticleStopAction>> EnumNames(ParticleStopAction) {
  static constexpr EnumName<ParticleStopAction> kNames[] = {
      {"None", ParticleStopAction::None},
      {"Disable", ParticleStopAction::Disable},
      {"Destroy", ParticleStopAction::Destroy}};
  return kNames;
}

// Templates write it as an object of these field names, for example
//   {"type": "ParticleEffect", "settings": {"looping": false, "bursts": [{"time": 0, "count": 80}],
//    "startColors": [[1, 0.3, 0.5, 1]], "shape": "Cone", "coneAngle": 30}}
struct ParticleSettings {
  static void Describe(FieldList<ParticleSettings>& fields);
  float duration = 5;  // seconds of one emission cycle
  bool looping = true;
  bool playOnAwake = true;  // plays whenever its entity turns active
  FloatRange startLifetime{5, 5};
  FloatRange startSpeed{5, 5};
  FloatRange startSize{1, 1};
  std::vector<Color> startColors{Color::White()};  // each particle takes one at random
  Color endColorMultiplier = Color::White();       // colour at death = start x this
  float endSizeMultiplier = 1;                     // size at death = start x this
  float gravityModifier = 0;                       // x 9.81 m/s^2 down
  float drag = 0;                                  // share of speed lost per second
  float rateOverTime = 10;                         // particles per second
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;
  ParticleShape shape = ParticleShape::Cone;
  float radius = 1;      // sphere and cone
  float coneAngle = 25;  // degrees from +Z
  Vec3 boxSize{1, 1, 1};
  ParticleSpace space = ParticleSpace::World;
  ParticleStopAction stopAction = ParticleStopAction::None;
  bool useUnscaledTime = false;
};

}  // namespace engine
