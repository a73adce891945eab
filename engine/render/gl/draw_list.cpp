#include "engine/render/gl/draw_list.h"

#include <algorithm>
#include <functional>

#include "engine/core/entity.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

bool IsMorphed(const MeshRenderer& renderer) {
  const auto weights = renderer.BlendShapeWeights();
  return std::any_of(weights.begin(), weights.end(), [](float w) { return w != 0; });
}

// Items that can share one instanced draw compare equal here.
bool SameBatch(const auto& a, const auto& b) {
  return a.material == b.material && a.mesh->get() == b.mesh->get() &&
         a.indexStart == b.indexStart && a.indexCount == b.indexCount && !a.morphed && !b.morphed;
}

}  // namespace

MeshBounds BoundsOf(const Mesh& mesh) {
  if (mesh.positions.empty()) return {};
  MeshBounds b{mesh.positions.front(), mesh.positions.front()};
  for (const Vec3& p : mesh.positions) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  for (const BlendShape& shape : mesh.blendShapes) {
    for (std::size_t i = 0; i < shape.positionDeltas.size() && i < mesh.positions.size(); ++i) {
      const Vec3 p = mesh.positions[i] + shape.positionDeltas[i];
      b.min = glm::min(b.min, p);
      b.max = glm::max(b.max, p);
    }
  }
  return b;
}

bool OutsideClipSpace(const MeshBounds& bounds, const Mat4& toClip, bool depth) {
  Vec4 corners[8];
  for (int k = 0; k < 8; ++k) {
    const Vec3 corner{k & 1 ? bounds.max.x : bounds.min.x, k & 2 ? bounds.max.y : bounds.min.y,
                      k & 4 ? bounds.max.z : bounds.min.z};
    corners[k] = toClip * Vec4(corner, 1);
  }
  // The planes -w <= c <= w of each axis: the box is convex, so all its corners beyond one
  // plane put all of it there. The planes are linear in clip space, so this holds for corners
  // behind the camera (w < 0) too.
  const int axes = depth ? 3 : 2;
  for (int axis = 0; axis < axes; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      bool allBeyond = true;
      for (const Vec4& c : corners) allBeyond = allBeyond && side * c[axis] > c.w;
      if (allBeyond) return true;
    }
  }
  return false;
}

const Material& DrawList::DefaultMaterial() {
  static const Material kDefault{"Default", Color::White(), {}, Color::Black(), false};
  return kDefault;
}

const MeshBounds& DrawList::Bounds(const std::shared_ptr<const Mesh>& mesh) {
  auto [at, added] = _bounds.try_emplace(mesh.get());
  // A dead mesh whose address a new one took is another mesh.
  if (added || at->second.mesh.expired() || at->second.revision != mesh->revision) {
    at->second = {mesh, mesh->revision, BoundsOf(*mesh)};
  }
  return at->second.bounds;
}

void DrawList::Build(const RenderList& list, const Views& views) {
  _models.clear();
  _opaqueItems.clear();
  _shadowItems.clear();
  _transparentItems.clear();
  // Meshes that died leave their bounds behind; a scene seldom has many, so sweep rarely.
  if (_bounds.size() > 2 * list.renderers.size() + 64) {
    std::erase_if(_bounds, [](const auto& entry) { return entry.second.mesh.expired(); });
  }
  int order = 0;
  _nextStillness.clear();
  for (const MeshRenderer* renderer : list.renderers) {
    const Mesh* mesh = renderer->GetMesh();
    if (!mesh || mesh->indices.empty()) continue;
    const Mat4 toWorld = renderer->transform().LocalToWorld();
    const int unmoved = UnmovedFrames(renderer, toWorld);
    _nextStillness.push_back({renderer, toWorld, unmoved});
    const bool cull = views.viewProjection || views.shadowViewProjection;
    const MeshBounds* bounds = cull ? &Bounds(renderer->SharedMesh()) : nullptr;
    const bool seen =
        !views.viewProjection || !OutsideClipSpace(*bounds, *views.viewProjection * toWorld, true);
    // Along the light the map reaches as far as it must; only its sides bound the casters.
    const bool casts = !views.shadowViewProjection ||
                       !OutsideClipSpace(*bounds, *views.shadowViewProjection * toWorld, false);
    if (!seen && !casts) continue;
    const int model = static_cast<int>(_models.size());
    _models.push_back(toWorld);
    const float depth = (views.view * toWorld[3]).z;
    const MeshRenderer* morphed = IsMorphed(*renderer) ? renderer : nullptr;
    // A mesh built by hand may list no submeshes: then it is one, drawn with the first slot.
    const int subMeshes = std::max(1, mesh->SubMeshCount());
    for (int s = 0; s < subMeshes; ++s) {
      const SubMesh whole{0, static_cast<int>(mesh->indices.size())};
      const SubMesh& sub = mesh->subMeshes.empty() ? whole : mesh->subMeshes[s];
      if (sub.indexCount <= 0) continue;
      const Material* material =
          s < renderer->MaterialCount() ? renderer->SharedMaterial(s).get() : nullptr;
      if (!material) material = &DefaultMaterial();
      Item item{material,
                &renderer->SharedMesh(),
                morphed,
                sub.indexStart,
                sub.indexCount,
                model,
                depth,
                order++,
                seen,
                casts,
                unmoved >= kSettleFrames};
      if (!material->transparent) {
        _opaqueItems.push_back(item);
        if (casts && material->castsShadows) AddShadowRange(item);
      } else if (seen) {
        _transparentItems.push_back(item);
      }
    }
  }

  const auto batchOrder = [](const Item& a, const Item& b) {
    const std::less<const void*> before;
    if (a.material != b.material) return before(a.material, b.material);
    if (a.mesh->get() != b.mesh->get()) return before(a.mesh->get(), b.mesh->get());
    if (a.indexStart != b.indexStart) return a.indexStart < b.indexStart;
    // Morphed ones after the rest, so they do not split the shared batch.
    if ((a.morphed != nullptr) != (b.morphed != nullptr)) return b.morphed != nullptr;
    return a.order < b.order;
  };
  std::sort(_opaqueItems.begin(), _opaqueItems.end(), batchOrder);
  std::sort(_shadowItems.begin(), _shadowItems.end(), [&](const Item& a, const Item& b) {
    if (a.settled != b.settled) return a.settled;
    return batchOrder(a, b);
  });
  std::sort(_nextStillness.begin(), _nextStillness.end(),
            [](const Stillness& a, const Stillness& b) {
              return std::less<const void*>()(a.renderer, b.renderer);
            });
  std::swap(_stillness, _nextStillness);
  // Farthest first; equals keep their submission order.
  std::sort(_transparentItems.begin(), _transparentItems.end(), [](const Item& a, const Item& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.order < b.order;
  });

  _instances.clear();
  _opaque.clear();
  _shadowCasters.clear();
  _transparent.clear();
  AddBatches(_opaqueItems, &Item::seen, _opaque, true);
  const auto firstMoving = std::find_if(_shadowItems.begin(), _shadowItems.end(),
                                        [](const Item& item) { return !item.settled; });
  const std::span<const Item> shadowItems(_shadowItems);
  const auto settledCount = static_cast<std::size_t>(firstMoving - _shadowItems.begin());
  AddBatches(shadowItems.first(settledCount), &Item::casts, _shadowCasters, true);
  _settledCasterCount = _shadowCasters.size();
  AddBatches(shadowItems.subspan(settledCount), &Item::casts, _shadowCasters, true);
  _settledSignature = SignatureOfSettled(views);
  AddBatches(_transparentItems, &Item::seen, _transparent, false);
}

int DrawList::UnmovedFrames(const MeshRenderer* renderer, const Mat4& model) const {
  const auto at = std::lower_bound(_stillness.begin(), _stillness.end(), renderer,
                                   [](const Stillness& s, const MeshRenderer* r) {
                                     return std::less<const void*>()(s.renderer, r);
                                   });
  if (at == _stillness.end() || at->renderer != renderer || at->model != model) return 0;
  return std::min(at->unmovedFrames + 1, kSettleFrames);
}

std::uint64_t DrawList::SignatureOfSettled(const Views& views) const {
  // FNV-1a over what decides the settled casters' map.
  std::uint64_t hash = 1469598103934665603ull;
  const auto mix = [&hash](const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
  };
  const Mat4 map = views.shadowViewProjection.value_or(Mat4(1.0f));
  mix(&map, sizeof(map));
  for (const DrawBatch& batch : SettledCasters()) {
    const Mesh* mesh = batch.mesh->get();
    const int range[] = {batch.indexStart, batch.indexCount, batch.instanceCount};
    mix(&mesh, sizeof(mesh));
    mix(&mesh->revision, sizeof(mesh->revision));
    mix(range, sizeof(range));
    mix(&_instances[batch.firstInstance], sizeof(Mat4) * batch.instanceCount);
  }
  return hash;
}

void DrawList::AddShadowRange(const Item& item) {
  // Depth is all the map keeps, so a renderer's opaque submeshes that follow one another in
  // its index buffer go in as one range, whatever their materials.
  if (!_shadowItems.empty()) {
    Item& last = _shadowItems.back();
    if (last.model == item.model && last.indexStart + last.indexCount == item.indexStart) {
      last.indexCount += item.indexCount;
      return;
    }
  }
  _shadowItems.push_back(item);
  _shadowItems.back().material = nullptr;
}

void DrawList::AddBatches(std::span<const Item> items, bool Item::*keep,
                          std::vector<DrawBatch>& out, bool merge) {
  const std::size_t ownFirst = out.size();  // batches before these are not ours to grow
  for (const Item& item : items) {
    if (!(item.*keep)) continue;
    if (merge && out.size() > ownFirst && SameBatch(out.back(), item)) {
      ++out.back().instanceCount;
    } else {
      out.push_back({item.material, item.mesh, item.morphed, item.indexStart, item.indexCount,
                     static_cast<int>(_instances.size()), 1});
    }
    _instances.push_back(_models[item.model]);
  }
}

}  // namespace engine
