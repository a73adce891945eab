/*
 * Drives the render system with a back end that records what it is given instead of drawing. Each
 * test builds a small scene, runs frames and reads the record: one entry per camera, with counts
 * of the renderers, particles and lights it was handed. The tests cover camera order, layer masks,
 * the events around a submission, the screen size and a back end that wants no lists. The trail
 * test at the end stands apart and looks at the component's own points.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/particle_effect.h"
#include "engine/render/render_system.h"
#include "engine/render/trail_renderer.h"

namespace engine {
namespace {

constexpr int kEffectsLayer = 5;

class RenderSystemTest : public ::testing::Test {
 protected:
  Runtime runtime;
  // Not owned: the render system holds the back end, and this pointer serves until another one is
  // set.
  NullRenderBackend* backend = nullptr;
  std::shared_ptr<const Mesh> box = std::make_shared<Mesh>(MakeBox({1, 1, 1}));

  void SetUp() override {
    auto owned = std::make_unique<NullRenderBackend>();
    // The pointer has to be taken before the move, which leaves owned null.
    backend = owned.get();
    runtime.GetService<RenderSystem>().SetBackend(std::move(owned));
  }

  Camera* MakeCamera(const char* name, float depth) {
    auto* camera = runtime.CreateEntity(name)->AddComponent<Camera>();
    camera->SetDepth(depth);
    return camera;
  }
  // Gives a renderer that cameras do show. A test then takes away one condition, such as
  // visibility or the mesh, to see it left out.
  MeshRenderer* MakeRenderer(const char* name, int layer = 0) {
    Entity* e = runtime.CreateEntity(name);
    e->SetLayer(layer);
    auto* renderer = e->AddComponent<MeshRenderer>();
    renderer->SetMesh(box);
    return renderer;
  }
};

TEST_F(RenderSystemTest, EachLiveCameraInDepthOrderGetsWhatItsLayersShow) {
  // Made first but with the greater depth, so finding it second in the frame shows that depth, not
  // creation order, decides.
  Camera* overlay = MakeCamera("Overlay", 1);
  // The mask has one bit per layer: 1 << 5 is 32, which shows layer 5 and nothing else.
  overlay->SetCullingMask(1u << kEffectsLayer);
  MakeCamera("Main", 0);
  MakeCamera("Off", 2)->SetEnabled(false);

  MakeRenderer("shown");
  MakeRenderer("hidden")->SetVisible(false);
  MakeRenderer("inactive")->entity().SetActive(false);
  MakeRenderer("no mesh")->SetMesh(nullptr);
  MakeRenderer("effects layer", kEffectsLayer);
  Entity* sparks = runtime.CreateEntity("sparks");
  sparks->SetLayer(kEffectsLayer);
  auto* effect = sparks->AddComponent<ParticleEffect>();
  // The steady stream is off, so the 7 particles emitted by hand are the number to expect.
  effect->settings.rateOverTime = 0;
  effect->Emit(7);
  runtime.CreateEntity("sun")->AddComponent<Light>();

  runtime.Tick();
  EXPECT_EQ(backend->FramesBegun(), 1);
  EXPECT_EQ(backend->FramesEnded(), 1);
  const auto& frame = backend->LastFrame();
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_EQ(frame[0].cameraName, "Main");
  // Main sees the shown box and the one on the effects layer. The hidden, inactive and meshless
  // ones are left out. Overlay's mask lets through just the effects box.
  EXPECT_EQ(frame[0].renderers, 2);
  EXPECT_EQ(frame[0].particles, 7);
  EXPECT_EQ(frame[0].lights, 1);
  EXPECT_EQ(frame[1].cameraName, "Overlay");
  EXPECT_EQ(frame[1].renderers, 1);
  EXPECT_EQ(frame[1].particles, 7);
  EXPECT_EQ(frame[1].lights, 1) << "lights reach every layer";
}

TEST_F(RenderSystemTest, CameraEventsSurroundTheSubmissionAndPreCullChangesReachIt) {
  Camera* camera = MakeCamera("Main", 0);
  std::vector<std::string> journal;
  camera->PreCull.Subscribe([&](Camera& c) {
    journal.push_back("PreCull");
    // The change is made inside the event and must already be in this same frame's submission,
    // where it appears as invertCulling.
    c.SetMirrored(true);  // what a mirrored level does each frame
  });
  camera->PreRender.Subscribe([&](Camera&) {
    // The recorded frame gains an entry with each submission, so 0 here and 1 in PostRender place
    // the two events on either side of it.
    journal.push_back("PreRender:" + std::to_string(backend->LastFrame().size()));
  });
  camera->PostRender.Subscribe([&](Camera&) {
    journal.push_back("PostRender:" + std::to_string(backend->LastFrame().size()));
  });
  runtime.Tick();
  EXPECT_EQ(journal, (std::vector<std::string>{"PreCull", "PreRender:0", "PostRender:1"}));
  ASSERT_EQ(backend->LastFrame().size(), 1u);
  EXPECT_TRUE(backend->LastFrame()[0].invertCulling);
}

// A back end that reads no lists (a headless run's) still gets every camera, with its events,
// but nothing it would have seen is gathered.
TEST_F(RenderSystemTest, ABackEndThatReadsNoListsGetsEveryCameraAndEmptyLists) {
  auto owned = std::make_unique<NullRenderBackend>(/*readsRenderLists=*/false);
  NullRenderBackend* blind = owned.get();
  // This replaces the back end installed by SetUp, so from here the test reads through blind and
  // leaves the fixture's backend pointer alone.
  runtime.GetService<RenderSystem>().SetBackend(std::move(owned));
  Camera* camera = MakeCamera("Main", 0);
  int preCulls = 0;
  camera->PreCull.Subscribe([&](Camera&) { ++preCulls; });
  MakeRenderer("shown");
  runtime.CreateEntity("sun")->AddComponent<Light>();
  runtime.Tick();
  // Culling work may be skipped but the event may not, since game code can rely on it each frame.
  EXPECT_EQ(preCulls, 1);
  ASSERT_EQ(blind->LastFrame().size(), 1u);
  EXPECT_EQ(blind->LastFrame()[0].cameraName, "Main");
  EXPECT_EQ(blind->LastFrame()[0].renderers, 0);
  EXPECT_EQ(blind->LastFrame()[0].lights, 0);
}

TEST_F(RenderSystemTest, ScreenSizeReachesCamerasMadeBeforeAndAfter) {
  Camera* before = MakeCamera("before", 0);
  EXPECT_EQ(before->TargetWidth(), 1080);
  EXPECT_EQ(before->TargetHeight(), 1920);
  // The new size must reach the existing camera at once, with no frame run, and also be the
  // starting size of cameras made later.
  runtime.GetService<RenderSystem>().SetScreenSize(720, 1280);
  Camera* after = MakeCamera("after", 0);
  for (Camera* c : {before, after}) {
    EXPECT_EQ(c->TargetWidth(), 720);
    EXPECT_EQ(c->TargetHeight(), 1280);
  }
}

TEST(TrailRenderer, DropsPointsAsItMovesAndForgetsThemAfterItsTime) {
  Runtime runtime;
  Entity* car = runtime.CreateEntity("car");
  auto* trail = car->AddComponent<TrailRenderer>();
  trail->time = 0.25f;
  trail->minVertexDistance = 0.5f;
  for (int frame = 0; frame < 10; ++frame) {  // 0.3 m a frame
    // Moving before the Tick lets the trail see the new position in the same frame. One step of
    // 0.3 is below the 0.5 minimum, two steps are above it.
    car->transform().Translate({0, 0, 0.3f});
    runtime.Tick();
  }
  // A point every second frame (0.6 m apart), each lasting 15 frames: all 5 still there.
  ASSERT_EQ(trail->Points().size(), 5u);
  EXPECT_GT(trail->LifeShare(trail->Points().front()), trail->LifeShare(trail->Points().back()));

  // The trail adds no more points, but the existing ones go on ageing.
  trail->emitting = false;
  runtime.RunFrames(6);
  EXPECT_LT(trail->Points().size(), 5u) << "the oldest have gone";
  // 16 frames since the last point could be added are about 0.27 s, more than the 0.25 s a point
  // lasts, so the newest has gone too.
  runtime.RunFrames(10);
  EXPECT_TRUE(trail->Points().empty());
}

}  // namespace
}  // namespace engine
