/*
 * Spawns rings from a template under this entity and lays their growth and thinning out on a
 * single tween sequence. Play builds the whole timeline up front, and the sequence's completion
 * destroys the entity that carries the rings.
 */
#include "src/game/lot/car_join_indicator.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/core/runtime.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "src/game/effects/procedural_mesh.h"

namespace vantaro {

static const engine::RegisterComponent<CarJoinIndicator> kCarJoinIndicatorComponent{
    "CarJoinIndicator"};

void CarJoinIndicator::Describe(engine::FieldList<CarJoinIndicator>& fields) {
  fields.Add("indicatorTemplate", &CarJoinIndicator::indicatorTemplate);
}

// A ring with a procedural mesh answers with that mesh's renderer, otherwise with a mesh renderer
// found on or below it. On null the ring still grows but is not thinned.
static engine::MeshRenderer* RingRenderer(engine::Entity& ring) {
  if (auto* model = ring.GetComponentInChildren<ProceduralMesh>(true)) return model->Renderer();
  return ring.GetComponentInChildren<engine::MeshRenderer>(true);
}

void CarJoinIndicator::Play(int joinIndicatorSpawnAmount, float spawnInterval, float animationTime,
                            float animationSize, float scaleTime) {
  engine::Sequence sequence = engine::Sequence::Create();
  // Each growth starts `spawnInterval` after the part before it starts; each thinning follows
  // everything placed so far.
  float lastStart = 0;
  float end = 0;
  for (int i = 0; i < joinIndicatorSpawnAmount && indicatorTemplate; ++i) {
    engine::Entity* ring = indicatorTemplate->Instantiate(runtime(), &entity());
    indicatorsSpawned.emplace_back(ring);
    engine::Transform& t = ring->transform();
    t.SetLocalScale({0, 1, 0});
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation({1, 0, 0, 0});
    // With an interval of 0.1, growth of 0.2 and thinning of 0.3 seconds, the first ring grows
    // from 0.1 to 0.3 and thins until 0.6; the second counts from 0.3, grows from 0.4 to 0.6 and
    // thins until 0.9.
    lastStart += spawnInterval;
    sequence.Insert(lastStart, engine::tweens::Scale(
                                   t, engine::Vec3{animationSize, 1, animationSize}, scaleTime)
                                   .SetEase(engine::Ease::Linear));
    end = std::max(end, lastStart + scaleTime);
    if (engine::MeshRenderer* renderer = RingRenderer(*ring)) {
      // The tween runs long after this loop, so it holds a weak reference and skips a renderer
      // that has gone.
      engine::Ref<engine::MeshRenderer> weak(renderer);
      sequence.Insert(end, engine::Tween::To<float>([] { return 0.0f; },
                                                    [weak](const float& w) {
                                                      if (auto* r = weak.Get())
                                                        r->SetBlendShapeWeight(0, w);
                                                    },
                                                    engine::kFullBlendShapeWeight, animationTime)
                               .SetEase(engine::Ease::Linear));
      lastStart = end;
      end += animationTime;
    }
  }
  engine::Ref<engine::Entity> self(&entity());
  sequence.SetTarget(&entity()).OnComplete([self] {
    if (engine::Entity* e = self.Get()) e->runtime().Destroy(e);
  });
}

}  // namespace vantaro
