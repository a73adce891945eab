#pragma once
// What a challenge layout adds to its level: the challenge car at the back of the queue (a lot
// car of its own, with its siren and its model), its way straight across the road to the goal,
// the barrier at the lot's exit, and the stage beyond the road: the goal with its final camera
// and the finale's props (the thief and the backup's lights, the burning house, the hospital).
//
// The challenge car's way leaves the exit lane where the others turn into the traffic: it
// meets the near lane at the join point (the lot counts it as gone), crosses the far lane and
// ends at the goal.
#include <span>
#include <string>

#include "engine/assets/json.h"
#include "tools/level_gen/layout_description.h"
#include "tools/level_gen/layout_geometry.h"
#include "tools/level_gen/track.h"

namespace vantaro::level_gen {

using engine::Json;

struct ChallengeMeasures {
  static constexpr double kGoalEndZ = 4.0;   // where the challenge car's way ends
  static constexpr double kGoalDepth = 1.2;  // the goal's volume along the way
  // The barrier's arm crosses the exit lane just in front of a car waiting at the stop point.
  static constexpr double kBarrierZ = -0.62;
};

struct ChallengeKindLook {
  const char* key;    // "Police", "FireTruck", "Ambulance"
  const char* model;  // the car visual: "Templates/Cars/<model>"
  engine::Color body;
  engine::Color trim;
  engine::Color sirenA;
  engine::Color sirenB;
};

// Null for a kind it does not know.
const ChallengeKindLook* FindChallengeKind(const std::string& challenge);
std::span<const ChallengeKindLook> ChallengeKinds();

std::string ChallengeCarTemplateName(
    const ChallengeKindLook& kind);  // "Templates/LotCars/ChallengeCar_<key>"
std::string ChallengeCarVisualName(const ChallengeKindLook& kind);  // "Templates/Cars/<model>"

// The lot car template made a challenge car of the kind: lowest priority, the kind's model,
// its distances along its way, its siren.
Json MakeChallengeCarTemplate(const Json& lotCar, const ChallengeKindLook& kind);
// The kind's car model, as the other car visuals are written.
Json MakeChallengeCarVisual(const ChallengeKindLook& kind);

// From the slot `slotDistance` back along the queue: up the exit lane and on to the goal.
Track ChallengeCarPath(const LotGeometry& lot, double slotDistance);

// The guard booth and its barrier beside the lot's exit lane (the lot's "shack").
Json ShackEntity(const LotGeometry& lot, const std::string& lotPath);

// The goal, its final camera and the props of the finale, beyond the road at the lot's exit;
// the level behaviour's fields that name them.
void AddChallengeStage(Json& root, Json& levelBehaviour, const LayoutSpec& layout,
                       const LotGeometry& lot);

}  // namespace vantaro::level_gen
