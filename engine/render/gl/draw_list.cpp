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

const Material& DrawList::DefaultMaterial() {
  static const Material kDefault{"Default", Color::White(), {}, Color::Black(), false};
  return kDefault;
}

void DrawList::Build(const RenderList& list, const Mat4& view) {
  _models.clear();
  _opaqueItems.clear();
  _transparentItems.clear();
  int order = 0;
  for (const MeshRenderer* renderer : list.renderers) {
    const Mesh* mesh = renderer->GetMesh();
    if (!mesh || mesh->indices.empty()) continue;
    const int model = static_cast<int>(_models.size());
    _models.push_back(renderer->transform().LocalToWorld());
    const float depth = (view * _models.back()[3]).z;
    const MeshRenderer* morphed = IsMorphed(*renderer) ? renderer : nullptr;
    // A mesh built by hand may list no submeshes: then it is one, drawn with the first slot.
    const int subMeshes = std::max(1, mesh->SubMeshCount());
    for (int s = 0; s < subMeshes; ++s) {
      const SubMesh whole{0, static_cast<int>(mesh->indices.size())};
      const SubMesh& sub = mesh->subMeshes.empty() ? whole : mesh->subMeshes[s];
      if (sub.indexCount <= 0) continue;
      const Material* material = s < renderer->MaterialCount()
                                     ? renderer->SharedMaterial(s).get()
                                     : nullptr;
      if (!material) material = &DefaultMaterial();
      Item item{material, &renderer->SharedMesh(), morphed, sub.indexStart, sub.indexCount,
                model, depth, order++};
      (material->transparent ? _transparentItems : _opaqueItems).push_back(item);
    }
  }

  std::sort(_opaqueItems.begin(), _opaqueItems.end(), [](const Item& a, const Item& b) {
    const std::less<const void*> before;
    if (a.material != b.material) return before(a.material, b.material);
    if (a.mesh->get() != b.mesh->get()) return before(a.mesh->get(), b.mesh->get());
    if (a.indexStart != b.indexStart) return a.indexStart < b.indexStart;
    // Morphed ones after the rest, so they do not split the shared batch.
    if ((a.morphed != nullptr) != (b.morphed != nullptr)) return b.morphed != nullptr;
    return a.order < b.order;
  });
  // Farthest first; equals keep their submission order.
  std::sort(_transparentItems.begin(), _transparentItems.end(), [](const Item& a, const Item& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.order < b.order;
  });

  _instances.clear();
  _opaque.clear();
  _transparent.clear();
  AddBatches(_opaqueItems, _opaque, true);
  AddBatches(_transparentItems, _transparent, false);
}

void DrawList::AddBatches(std::vector<Item>& items, std::vector<DrawBatch>& out, bool merge) {
  for (const Item& item : items) {
    if (merge && !out.empty() && SameBatch(out.back(), item)) {
      ++out.back().instanceCount;
    } else {
      out.push_back({item.material, item.mesh, item.morphed, item.indexStart, item.indexCount,
                     static_cast<int>(_instances.size()), 1});
    }
    _instances.push_back(_models[item.model]);
  }
}

}  // namespace engine
