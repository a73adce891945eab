/*
 * Checks how a list of renderers becomes batches for opaque, transparent and shadow drawing. Each
 * test adds renderers to the fixture's list, builds, and reads the batches, which point into one
 * shared array of instance matrices through a first index and a count. The draw list keeps state
 * between builds, and some tests depend on it: storage is reused, casters settle after standing
 * still, and mesh bounds are kept until the revision changes. Building with only a view matrix
 * culls nothing; building with projection and shadow matrices as well culls for the camera and the
 * map separately.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/gl/draw_list.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_writer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// A mesh of two submeshes (two triangles each side of x = 0).
std::shared_ptr<const Mesh> TwoPartMesh() {
  // Each part adds one triangle, so the second submesh starts at index 3, a number the tests below
  // rely on.
  MeshWriter writer("TwoPart");
  writer.AddTriangleFacing({-2, 0, 0}, {-1, 0, 1}, {-1, 0, 0}, kUp);
  writer.BeginSubMesh();
  writer.AddTriangleFacing({1, 0, 0}, {2, 0, 1}, {2, 0, 0}, kUp);
  return std::make_shared<Mesh>(writer.Finish());
}

class DrawListTest : public ::testing::Test {
 protected:
  Runtime runtime;
  std::shared_ptr<const Mesh> box = std::make_shared<Mesh>(MakeBox({1, 1, 1}));
  std::shared_ptr<const Mesh> plane = std::make_shared<Mesh>(MakePlane(1, 1));
  MaterialPtr red = MakeMaterial("Red", {1, 0, 0});
  MaterialPtr blue = MakeMaterial("Blue", {0, 0, 1});
  RenderList list;
  DrawList drawList;

  // Creates the renderer and also appends it to `list`. The order of calls is therefore the order
  // in which Build sees the renderers.
  MeshRenderer* Add(const std::shared_ptr<const Mesh>& mesh, std::vector<MaterialPtr> materials,
                    const Vec3& position = Vec3(0)) {
    Entity* e = runtime.CreateEntity("r");
    e->transform().SetPosition(position);
    auto* r = e->AddComponent<MeshRenderer>();
    r->SetMesh(mesh);
    r->SetSharedMaterials(std::move(materials));
    list.renderers.push_back(r);
    return r;
  }
  // Every call makes a new material, so two renderers share a glass only if the test keeps the
  // pointer and passes it twice.
  MaterialPtr Glass(float alpha) {
    MaterialPtr m = MakeMaterial("Glass", {1, 1, 1, alpha});
    m->transparent = true;
    return m;
  }
  void Build() { drawList.Build(list, Mat4(1.0f)); }  // the camera at the origin, facing +Z
};

TEST_F(DrawListTest, RenderersSharingMaterialAndMeshAreOneInstancedBatch) {
  // Red boxes are added with other renderers in between, so batching has to gather them from
  // across the list.
  Add(box, {red}, {1, 0, 0});
  Add(plane, {red});
  Add(box, {blue});
  Add(box, {red}, {2, 0, 0});
  Add(box, {red}, {3, 0, 0});
  Build();

  // Three red boxes, one red plane and one blue box.
  ASSERT_EQ(drawList.Opaque().size(), 3u);
  int redBoxes = 0, total = 0;
  for (const DrawBatch& b : drawList.Opaque()) {
    total += b.instanceCount;
    if (b.material == red.get() && b.mesh->get() == box.get()) {
      redBoxes = b.instanceCount;
      // Its instances are the three red boxes, in the order they were given.
      for (int i = 0; i < b.instanceCount; ++i) {
        // Column 3 of an instance matrix is its translation, and the red boxes stand at x = 1, 2
        // and 3.
        EXPECT_EQ(drawList.Instances()[b.firstInstance + i][3].x, float(i + 1));
      }
    }
  }
  EXPECT_EQ(redBoxes, 3);
  EXPECT_EQ(total, 5);
  // Depth has no colour: the shadow map draws the four boxes, red and blue, as one batch.
  std::vector<std::pair<const Mesh*, int>> casters;
  for (const DrawBatch& b : drawList.ShadowCasters()) {
    casters.emplace_back(b.mesh->get(), b.instanceCount);
  }
  // The order of caster batches is left open, so both sides are sorted by mesh address before
  // comparing.
  std::sort(casters.begin(), casters.end());
  std::vector<std::pair<const Mesh*, int>> expected{{box.get(), 4}, {plane.get(), 1}};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(casters, expected);
  // Five matrices for the opaque batches and five more for the casters, which are grouped
  // differently and so need their own runs of instances.
  EXPECT_EQ(drawList.Instances().size(), 10u);
  // Batches of one material follow each other, so its settings go to the GPU once.
  const auto& o = drawList.Opaque();
  // With two red batches and one blue, this is false only for the order red, blue, red.
  const bool redTogether = (o[0].material == red.get()) == (o[1].material == red.get()) ||
                           (o[1].material == red.get()) == (o[2].material == red.get());
  EXPECT_TRUE(redTogether);
}

TEST_F(DrawListTest, TheShadowMapDrawsARenderersOpaqueSubmeshesAsOneRange) {
  const auto mesh = TwoPartMesh();
  // One draw can cover both submeshes only because their index ranges are adjacent. With glass
  // first, the range starts at `second` and holds the rest.
  const int whole = static_cast<int>(mesh->indices.size());
  const int second = mesh->subMeshes[1].indexStart;
  struct Case {
    std::vector<MaterialPtr> materials;
    int start, count;  // of the one caster range
  };
  const Case cases[] = {
      {{red, blue}, 0, whole},                       // two colours, one depth draw
      {{Glass(0.5f), red}, second, whole - second},  // the glass part casts nothing
      {{red, Glass(0.5f)}, 0, second},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    // Emptying the list is enough to drop the previous case's renderer: its entity still exists,
    // but Build works from the list.
    list.renderers.clear();
    Add(mesh, c.materials);
    Build();
    ASSERT_EQ(drawList.ShadowCasters().size(), 1u);
    EXPECT_EQ(drawList.ShadowCasters()[0].indexStart, c.start);
    EXPECT_EQ(drawList.ShadowCasters()[0].indexCount, c.count);
  }
}

TEST_F(DrawListTest, EachSubmeshGoesWithItsSlotAndSlotlessOnesWithTheDefault) {
  const auto mesh = TwoPartMesh();
  Add(mesh, {red, blue});
  // One material for two submeshes leaves the second without a slot.
  Add(mesh, {red});
  Build();

  std::vector<std::pair<const Material*, int>> seen;  // material, index start
  for (const DrawBatch& b : drawList.Opaque()) {
    // Counts instances, not batches, so the check holds however the draws are grouped.
    for (int i = 0; i < b.instanceCount; ++i) seen.emplace_back(b.material, b.indexStart);
  }
  ASSERT_EQ(seen.size(), 4u);
  const auto count = [&](const Material* m, int start) {
    return std::count(seen.begin(), seen.end(), std::make_pair(m, start));
  };
  EXPECT_EQ(count(red.get(), 0), 2);  // both first halves in red: one batch of two
  EXPECT_EQ(count(blue.get(), 3), 1);
  // Compared by address, so DefaultMaterial() has to return the same object each time.
  EXPECT_EQ(count(&DrawList::DefaultMaterial(), 3), 1);
}

TEST_F(DrawListTest, TransparentSubmeshesAreSingleDrawsFarthestFirst) {
  // Mesh and material are shared on purpose: opaque boxes like these would become one batch, but
  // blending depends on order, so they must stay separate.
  const MaterialPtr glass = Glass(0.5f);
  Add(box, {glass}, {0, 0, 5});
  Add(box, {glass}, {0, 0, 20});
  Add(box, {red}, {0, 0, 1});
  Add(box, {glass}, {0, 0, 10});
  Add(box, {glass}, {0, 0, -3});  // behind the camera: still drawn, and last
  Build();

  ASSERT_EQ(drawList.Opaque().size(), 1u);
  std::vector<float> depths;
  for (const DrawBatch& b : drawList.Transparent()) {
    EXPECT_EQ(b.instanceCount, 1);
    // The view matrix is the identity, so world z is the depth used for sorting. It is signed,
    // which puts -3 last.
    depths.push_back(drawList.Instances()[b.firstInstance][3].z);
  }
  EXPECT_EQ(depths, (std::vector<float>{20, 10, 5, -3}));
}

TEST_F(DrawListTest, AMorphedRendererIsABatchOfItsOwn) {
  Mesh shaped = MakeBox({1, 1, 1});
  // A blend shape holds one delta per vertex, hence the vector sized from the positions.
  shaped.blendShapes.push_back(
      {"Squash", std::vector<Vec3>(shaped.positions.size(), Vec3(0, -0.2f, 0))});
  const auto mesh = std::make_shared<const Mesh>(std::move(shaped));
  Add(mesh, {red});
  MeshRenderer* squashed = Add(mesh, {red});
  // All three renderers use the mesh with the blend shape, but only this one has a weight set. The
  // other two must still share a batch although it was added between them.
  squashed->SetBlendShapeWeight(0, 50);
  Add(mesh, {red});
  Build();

  ASSERT_EQ(drawList.Opaque().size(), 2u);
  for (const DrawBatch& b : drawList.Opaque()) {
    if (b.morphed) {
      EXPECT_EQ(b.morphed, squashed);
      EXPECT_EQ(b.instanceCount, 1);
    } else {
      EXPECT_EQ(b.instanceCount, 2);
    }
  }
}

TEST_F(DrawListTest, RenderersWithoutTrianglesAreLeftOut) {
  // A default-built mesh has no indices, and must leave neither a batch nor an unused instance
  // behind.
  Add(std::make_shared<const Mesh>(), {red});
  Build();
  EXPECT_TRUE(drawList.Opaque().empty());
  EXPECT_TRUE(drawList.Instances().empty());
}

TEST_F(DrawListTest, BuildingTheSameSceneAgainReusesItsStorage) {
  // Every third renderer gets a glass of its own, so 17 are transparent and 33 red, and the
  // opaque, transparent and instance arrays are all filled.
  for (int i = 0; i < 50; ++i)
    Add(i % 2 ? box : plane, {i % 3 ? red : Glass(0.5f)}, {0, 0, float(i)});
  Build();
  // Taken after the first build, which may allocate. If a later build of the same scene
  // reallocated an array, its address would normally change.
  const Mat4* instances = drawList.Instances().data();
  const DrawBatch* opaque = drawList.Opaque().data();
  const DrawBatch* transparent = drawList.Transparent().data();
  for (int frame = 0; frame < 3; ++frame) Build();
  EXPECT_EQ(drawList.Instances().data(), instances);
  EXPECT_EQ(drawList.Opaque().data(), opaque);
  EXPECT_EQ(drawList.Transparent().data(), transparent);
}

// The camera at the origin facing +Z, 60 degrees wide, seeing from 0.1 to 100 m.
const Mat4 kProjection = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.1f, 100.0f);

TEST(OutsideClipSpaceTest, OnlyABoxWhollyBeyondOnePlaneIsOutside) {
  // At depth 10 the view is 10 tan 30 = 5.77 wide on each side. The box centred at x = 5.9 starts
  // at 5.4, so part of it is still inside.
  const MeshBounds unit{Vec3(-0.5f), Vec3(0.5f)};
  struct Case {
    const char* what;
    Vec3 at;
    bool depth;
    bool outside;
  };
  const Case cases[] = {
      {"ahead", {0, 0, 10}, true, false},
      {"far to the left", {-30, 0, 10}, true, true},
      {"far above", {0, 30, 10}, true, true},
      {"half across the right edge", {5.9f, 0, 10}, true, false},
      {"behind the camera", {0, 0, -10}, true, true},
      {"behind, even with its depth left untested", {0, 0, -10}, false, true},
      {"beyond the far plane", {0, 0, 200}, true, true},
      {"round the camera itself", {0, 0, 0}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The matrix takes the box straight from its own space to clip space. Behind the camera w is
    // about -10, so x + w is negative for all corners and the side planes reject the box without a
    // depth test.
    EXPECT_EQ(OutsideClipSpace(unit, kProjection * glm::translate(Mat4(1.0f), c.at), c.depth),
              c.outside);
  }
  // A shadow map's box: along its depth it reaches as far as it must, so only its sides count.
  const Mat4 map = glm::orthoLH_NO(-5.0f, 5.0f, -5.0f, 5.0f, -50.0f, 50.0f);
  // The map's depth range ends at 50 and the box is at 80, but its x and y are in the middle, so
  // only the depth test can exclude it.
  const Mat4 farAlong = map * glm::translate(Mat4(1.0f), Vec3(0, 0, 80));
  EXPECT_FALSE(OutsideClipSpace(unit, farAlong, false));
  EXPECT_TRUE(OutsideClipSpace(unit, farAlong, true));
}

TEST(MeshBoundsTest, HoldTheMeshAndItsBlendShapesAtFullWeight) {
  Mesh mesh = MakeBox({2, 2, 2});
  mesh.blendShapes.push_back({"Stretch", std::vector<Vec3>(mesh.positions.size(), Vec3(0))});
  // Only vertex 0 moves, up by 5, so it alone sets the top of the bounds. The minimum stays that
  // of the plain box.
  mesh.blendShapes.back().positionDeltas[0] = {0, 5, 0};
  const MeshBounds b = BoundsOf(mesh);
  EXPECT_EQ(b.min, Vec3(-1, -1, -1));
  EXPECT_EQ(b.max.x, 1);
  EXPECT_EQ(b.max.y, mesh.positions[0].y + 5);
}

TEST_F(DrawListTest, TheCameraDrawsWhatItCanSeeAndTheMapWhatCanCastIntoIt) {
  // The map covers x and y from -5 to 5 and z from -50 to 50. The box at x = 8 misses it, yet the
  // camera sees it, because at depth 20 the view reaches 11.5 to each side.
  const Mat4 shadow = glm::orthoLH_NO(-5.0f, 5.0f, -5.0f, 5.0f, -50.0f, 50.0f);
  const MaterialPtr glass = Glass(0.5f);
  MeshRenderer* ahead = Add(box, {red}, {0, 0, 4});
  MeshRenderer* besideTheMap = Add(box, {red}, {8, 0, 20});  // seen, but off the map's side
  MeshRenderer* behind = Add(box, {red}, {0, 0, -4});        // unseen, yet it casts
  Add(box, {glass}, {-40, 0, 10});                           // neither
  Add(box, {red}, {40, 0, 10});
  drawList.Build(list, {Mat4(1.0f), kProjection, shadow});

  // Expands batches into instance positions. Instances keep the order in which they were added, so
  // whole vectors can be compared.
  const auto positionsOf = [&](const std::vector<DrawBatch>& batches) {
    std::vector<Vec3> at;
    for (const DrawBatch& b : batches) {
      for (int i = 0; i < b.instanceCount; ++i)
        at.push_back(drawList.Instances()[b.firstInstance + i][3]);
    }
    return at;
  };
  const Vec3 aheadAt = ahead->transform().Position(),
             besideAt = besideTheMap->transform().Position(),
             behindAt = behind->transform().Position();
  EXPECT_EQ(positionsOf(drawList.Opaque()), (std::vector<Vec3>{aheadAt, besideAt}));
  EXPECT_EQ(positionsOf(drawList.ShadowCasters()), (std::vector<Vec3>{aheadAt, behindAt}));
  EXPECT_TRUE(drawList.Transparent().empty());

  // Without views nothing is left out, and the casters are the opaque batches.
  Build();
  // Four red boxes; the glass one is transparent and so in neither list.
  EXPECT_EQ(positionsOf(drawList.Opaque()).size(), 4u);
  EXPECT_EQ(positionsOf(drawList.ShadowCasters()), positionsOf(drawList.Opaque()));
}

TEST_F(DrawListTest, WhatStandsStillSettlesIntoTheKeptShadowMapAndWhatMovesDoesNot) {
  MeshRenderer* still = Add(box, {red}, {0, 0, 4});
  MeshRenderer* moving = Add(plane, {red}, {1, 0, 4});
  const auto castersOf = [](std::span<const DrawBatch> batches) {
    std::vector<const Mesh*> meshes;
    for (const DrawBatch& b : batches) meshes.push_back(b.mesh->get());
    return meshes;
  };
  std::uint64_t signature = 0;
  // The bound is inclusive: the first build only meets the box, and kSettleFrames more without
  // movement are needed. The plane moves before each build, so it never gets there.
  for (int frame = 0; frame <= DrawList::kSettleFrames; ++frame) {
    moving->transform().SetPosition({1, 0, 4.0f + static_cast<float>(frame)});
    Build();
    // Nothing is settled before its frames are up; the last build settles the still box.
    const bool settled = frame == DrawList::kSettleFrames;
    EXPECT_EQ(castersOf(drawList.SettledCasters()),
              settled ? std::vector<const Mesh*>{box.get()} : std::vector<const Mesh*>{});
    // Overwritten in each round, so what remains is the signature of the build in which the box
    // settled.
    signature = drawList.SettledSignature();
  }
  EXPECT_EQ(castersOf(drawList.MovingCasters()), std::vector<const Mesh*>{plane.get()});

  // The plane moving on leaves the kept map as it is; the box moving changes it.
  moving->transform().SetPosition({1, 0, 40});
  Build();
  EXPECT_EQ(drawList.SettledSignature(), signature);
  // A single move sends the box back to the moving casters at once. The plane stood still for this
  // build, but one frame is not enough to settle it.
  still->transform().SetPosition({0, 0, 5});
  Build();
  EXPECT_NE(drawList.SettledSignature(), signature);
  EXPECT_TRUE(drawList.SettledCasters().empty());
  EXPECT_EQ(drawList.MovingCasters().size(), 2u);
}

TEST_F(DrawListTest, AMaterialThatCastsNoShadowIsDrawnButLeftOutOfTheMap) {
  MaterialPtr tyre = MakeMaterial("Tyre", {0, 0, 0});
  tyre->castsShadows = false;
  Add(TwoPartMesh(), {red, tyre});
  Build();
  EXPECT_EQ(drawList.Opaque().size(), 2u);
  ASSERT_EQ(drawList.ShadowCasters().size(), 1u);
  // Index 0 is the red half; the tyre half, from index 3, must not extend the range.
  EXPECT_EQ(drawList.ShadowCasters()[0].indexStart, 0);
}

// A mesh changed in place with its revision raised is culled by its new shape, not by the
// bounds kept from its old one.
TEST_F(DrawListTest, AMeshChangedInPlaceIsSeenByItsNewShape) {
  const Mat4 shadow = glm::orthoLH_NO(-5.0f, 5.0f, -5.0f, 5.0f, -50.0f, 50.0f);
  auto fan = std::make_shared<Mesh>(MakeBox({1, 1, 1}));
  Add(fan, {red}, {0, 0, 4});
  // The first build with views needs the mesh's bounds, so they are already kept when the
  // positions change.
  drawList.Build(list, {Mat4(1.0f), kProjection, shadow});
  ASSERT_EQ(drawList.Opaque().size(), 1u);
  for (Vec3& p : fan->positions) p.x += 100;  // now far off to the side
  // The mesh object stays the same, so the raised revision is what tells the draw list that its
  // kept bounds are out of date.
  ++fan->revision;
  drawList.Build(list, {Mat4(1.0f), kProjection, shadow});
  EXPECT_TRUE(drawList.Opaque().empty());
}

}  // namespace
}  // namespace engine
