// The CPU side of drawing a frame for 200 renderers: what the OpenGL back end does before it
// calls GL (batching by material and mesh, transparent order, instance matrices). The GL calls
// themselves are left out: under a software rasteriser they would time the rasteriser.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/gl/draw_list.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"

namespace {

using engine::MaterialPtr;
using engine::Mesh;
using engine::Vec3;

// 200 renderers as a level has them: a handful of meshes and paints shared by many parts, a
// few transparent ones, spread over the view.
struct StreetFixture {
  engine::Runtime runtime;
  engine::RenderList list;
  engine::Mat4 view = glm::inverse(glm::translate(engine::Mat4(1.0f), Vec3(0, 20, -9)));

  explicit StreetFixture(int renderers) {
    const std::vector<std::shared_ptr<const Mesh>> meshes = {
        std::make_shared<Mesh>(engine::MakeRoundedBox({1.8f, 0.7f, 3.9f}, 0.18f)),
        std::make_shared<Mesh>(engine::MakeCylinder(0.36f, 0.3f, 10)),
        std::make_shared<Mesh>(engine::MakeBox({1, 1, 1})),
        std::make_shared<Mesh>(engine::MakePlane(4, 4))};
    std::vector<MaterialPtr> paints;
    for (int i = 0; i < 8; ++i)
      paints.push_back(engine::MakeMaterial("Paint", {0.1f * i, 0.5f, 1}));
    MaterialPtr glass = engine::MakeMaterial("Glass", {1, 1, 1, 0.5f});
    glass->transparent = true;
    for (int i = 0; i < renderers; ++i) {
      engine::Entity* e = runtime.CreateEntity("part");
      e->transform().SetPosition({float(i % 20) - 10, 0, float(i / 20) * 3});
      auto* r = e->AddComponent<engine::MeshRenderer>();
      r->SetMesh(meshes[i % meshes.size()]);
      r->SetSharedMaterials({i % 25 == 0 ? glass : paints[i % paints.size()]});
      list.renderers.push_back(r);
    }
  }
};

void BM_DrawListBuild(benchmark::State& state) {
  StreetFixture street(static_cast<int>(state.range(0)));
  engine::DrawList drawList;
  for (auto _ : state) {
    drawList.Build(street.list, street.view);
    benchmark::DoNotOptimize(drawList.Instances().data());
  }
  state.counters["batches"] =
      static_cast<double>(drawList.Opaque().size() + drawList.Transparent().size());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawListBuild)->Arg(200);

}  // namespace
