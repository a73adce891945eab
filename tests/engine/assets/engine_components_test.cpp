// The engine's own components written in templates: bodies, boxes and paths.
#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/core/runtime.h"
#include "engine/path/spline_path.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

namespace engine::testing {
namespace {

// The JSON goes through the template parser and is then instantiated, so both the reading of the
// fields and their arrival on the live components are tested.
TEST(EngineComponentsTest, TemplatesSetBodiesBoxesAndPathsBeforeTheyJoinTheWorld) {
  Runtime runtime;
  AssetError error;
  const auto parsed = Template::Parse("Road", "Road.json", Json::parse(R"({
    "components": [
      {"type": "Rigidbody", "isKinematic": true, "useGravity": false, "mass": 2.5, "drag": 0.5,
       "angularDrag": 0.1},
      {"type": "BoxCollider", "isTrigger": true, "center": [0, 0.5, 0], "size": [1, 2, 3]},
      {"type": "SplinePath", "looped": false, "waypoints": [
        {"position": [0, 0, 0], "tangent": [0, 0, 1]},
        {"position": [0, 0, 6], "tangent": [0, 0, 1], "roll": 5}]}
    ]})"),
                                      error);
  // Stops the test with the parser's message, since `parsed` is used as a pointer right after.
  ASSERT_TRUE(parsed) << error.ToString();
  Entity* root = parsed->Instantiate(runtime);
  const auto* body = root->GetComponent<Rigidbody>();
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_FALSE(body->UseGravity());
  EXPECT_EQ(body->Mass(), 2.5f);
  EXPECT_EQ(body->Drag(), 0.5f);
  // Exact comparison works here: 2.5 and 0.5 have exact binary forms, and 0.1 from the JSON
  // narrows to the same float as `0.1f`.
  EXPECT_EQ(body->AngularDrag(), 0.1f);
  const auto* box = root->GetComponent<BoxCollider>();
  EXPECT_TRUE(box->IsTrigger());
  // The box has joined the world by the time `Instantiate` returns, with no tick of the runtime
  // needed.
  EXPECT_TRUE(box->InWorld());
  EXPECT_EQ(box->Size(), Vec3(1, 2, 3));
  EXPECT_EQ(box->Center(), Vec3(0, 0.5f, 0));
  const auto* path = root->GetComponent<SplinePath>();
  ASSERT_EQ(path->waypoints.size(), 2u);
  EXPECT_EQ(path->waypoints[1].roll, 5);
  // Both tangents point along the line from z 0 to z 6, so the curve is straight and its length is
  // the plain distance.
  EXPECT_NEAR(path->PathLength(), 6, 1e-3);
}

}  // namespace
}  // namespace engine::testing
