#pragma once
// The origins of a lot car's forward probes, each casting along its own forward direction. A
// template listing more than the speed proposals can hold fails to load, naming the car.
#include <string>
#include <vector>

#include "engine/assets/codec.h"
#include "engine/assets/codec_containers.h"
#include "engine/assets/codec_references.h"
#include "engine/core/entity.h"
#include "engine/core/object.h"
#include "src/game/lot/speed_proposals.h"

namespace vantaro {

struct RayPoints {
  std::vector<engine::Ref<engine::Entity>> points;
};

}  // namespace vantaro

namespace engine {

template <>
struct Codec<vantaro::RayPoints> {
  using List = Codec<std::vector<Ref<Entity>>>;
  using Parsed = List::Parsed;
  static bool Parse(const Json& json, ParseContext& context, Parsed& out) {
    if (json.is_array() && json.size() > vantaro::SpeedProposals::kMaxRayPoints) {
      return context.Fail("a lot car has at most " +
                          std::to_string(vantaro::SpeedProposals::kMaxRayPoints) +
                          " ray points, got " + std::to_string(json.size()));
    }
    return List::Parse(json, context, out);
  }
  static void Build(const Parsed& parsed, const Binder& binder, vantaro::RayPoints& out) {
    List::Build(parsed, binder, out.points);
  }
};

}  // namespace engine
