/*
 * Keeps a renderer's material slots and blend-shape weights, checking the caller's indices before
 * using them. The slot count follows the last SetSharedMaterials call, not the mesh, while the
 * weight count follows the mesh given to SetMesh. A slot's own flag decides whether GetMaterial
 * copies the material or hands back the copy made before; both shared setters clear it.
 */
#include "engine/render/mesh_renderer.h"

#include <string>

#include "engine/core/entity.h"
#include "engine/core/log.h"

namespace engine {

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
  _mesh = std::move(mesh);
  // Reads _mesh because the move has emptied the parameter. Weights {40, 70} become {40, 70, 0}
  // for a mesh with three shapes and {40} for one; without a mesh none remain.
  _blendWeights.resize(_mesh ? _mesh->blendShapes.size() : 0, 0.0f);
}

bool MeshRenderer::CheckSlot(int index, const char* operation) const {
  if (index >= 0 && index < MaterialCount()) return true;
  Log::Error(std::string(operation) + ": material slot " + std::to_string(index) +
             " out of range (" + std::to_string(MaterialCount()) + " slots) on " + entity().Path());
  return false;
}

MaterialPtr MeshRenderer::SharedMaterial(int index) const {
  return CheckSlot(index, "SharedMaterial") ? _slots[index].material : nullptr;
}

void MeshRenderer::SetSharedMaterial(int index, MaterialPtr material) {
  if (!CheckSlot(index, "SetSharedMaterial")) return;
  _slots[index] = {std::move(material), false};
}

std::vector<MaterialPtr> MeshRenderer::SharedMaterials() const {
  std::vector<MaterialPtr> out;
  out.reserve(_slots.size());
  for (const Slot& slot : _slots) out.push_back(slot.material);
  return out;
}

void MeshRenderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
  _slots.clear();
  for (auto& m : materials) _slots.push_back({std::move(m), false});
}

Material* MeshRenderer::GetMaterial(int index) {
  if (!CheckSlot(index, "GetMaterial")) return nullptr;
  Slot& slot = _slots[index];
  if (!slot.own) {
    // An empty slot starts from a default Material. The slot owns the copy, so the raw pointer
    // returned below may dangle once the slot is given another material.
    auto copy = std::make_shared<Material>(slot.material ? *slot.material : Material{});
    copy->name += " (Instance)";
    slot = {std::move(copy), true};
  }
  return slot.material.get();
}

std::vector<MaterialPtr> MeshRenderer::Materials() {
  for (int i = 0; i < MaterialCount(); ++i) GetMaterial(i);
  return SharedMaterials();
}

bool MeshRenderer::HasOwnMaterial(int index) const {
  return index >= 0 && index < MaterialCount() && _slots[index].own;
}

float MeshRenderer::BlendShapeWeight(int index) const {
  return index >= 0 && index < BlendShapeCount() ? _blendWeights[index] : 0.0f;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || index >= BlendShapeCount()) {
    Log::Error("blend shape " + std::to_string(index) + " out of range (" +
               std::to_string(BlendShapeCount()) + " shapes) on " + entity().Path());
    return;
  }
  _blendWeights[index] = weight;
}

bool MeshRenderer::SetBlendShapeWeight(std::string_view shapeName, float weight) {
  const int index = _mesh ? _mesh->BlendShapeIndex(shapeName) : -1;
  if (index < 0) {
    Log::Error("no blend shape \"" + std::string(shapeName) + "\" on " + entity().Path());
    return false;
  }
  // The mesh's index fits because SetMesh sized the weights by the same shape list; a mesh changed
  // in place must keep its shape count.
  _blendWeights[index] = weight;
  return true;
}

}  // namespace engine
