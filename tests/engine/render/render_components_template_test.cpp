// Cameras, the camera brain and lights as templates write them.
#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/light.h"

namespace engine {
namespace {

TEST(RenderComponentsTemplateTest, FieldsWrittenInATemplateReachTheComponents) {
  // The runtime has to live to the end of the test, since the entity and its components are
  // reached through plain pointers.
  Runtime runtime;
  AssetError error;
  const auto parsed = Template::Parse("Camera", "Camera.json", Json::parse(R"({
    "tag": "MainCamera",
    "components": [
      {"type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.5, "farClipPlane": 300,
       "backgroundColor": [0.5, 0.7, 0.9, 1], "depth": 2},
      {"type": "CameraBrain", "defaultBlend": {"style": "Linear", "seconds": 1.25},
       "ignoreTimeScale": true},
      {"type": "Light", "color": [1, 0.9, 0.8, 1], "intensity": 1.5}
    ]})"),
                                      error);
  // An assertion rather than an expectation, because `parsed` is dereferenced next; on failure the
  // parse error is printed.
  ASSERT_TRUE(parsed) << error.ToString();
  Entity* root = parsed->Instantiate(runtime);
  const auto* camera = root->GetComponent<Camera>();
  EXPECT_EQ(camera->FieldOfView(), 50);
  EXPECT_EQ(camera->NearClipPlane(), 0.5f);
  EXPECT_EQ(camera->FarClipPlane(), 300);
  // Exact comparison works because the value in the JSON ends up as the same nearest float as the
  // literal 0.7f.
  EXPECT_EQ(camera->BackgroundColor().g, 0.7f);
  EXPECT_EQ(camera->Depth(), 2);
  // The template tags the entity MainCamera, and Main() must return this very component, not
  // merely one with equal fields.
  EXPECT_EQ(Camera::Main(), camera);
  const auto* brain = root->GetComponent<CameraBrain>();
  // The blend style is written as a name in the JSON and must arrive as the enum value.
  EXPECT_EQ(brain->DefaultBlend().style, CameraBlendStyle::Linear);
  EXPECT_EQ(brain->DefaultBlend().seconds, 1.25f);
  EXPECT_TRUE(brain->IgnoreTimeScale());
  const auto* light = root->GetComponent<Light>();
  EXPECT_EQ(light->intensity, 1.5f);
  EXPECT_EQ(light->color.b, 0.8f);
}

}  // namespace
}  // namespace engine
