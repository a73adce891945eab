#pragma once
// Draws a mesh at its entity's transform with one material per submesh (material slot i goes
// with submesh i), and morphs it by blend-shape weights.
//
// Materials: a slot normally holds a shared material. GetMaterial(i) gives this renderer its
// own copy of slot i the first time it is asked (named "<name> (Instance)") and the same copy
// afterwards, so the caller can change it without touching anyone else; SharedMaterial(i)
// reads the slot as it stands (that copy, once made). Setting a shared material drops the copy.
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshRenderer final : public Component {
 public:
  const Mesh* GetMesh() const { return _mesh.get(); }
  const std::shared_ptr<const Mesh>& SharedMesh() const { return _mesh; }
  // Keeps the weights of shapes the new mesh still has by index.
  void SetMesh(std::shared_ptr<const Mesh> mesh);

  // Hidden renderers stay in the scene but are not drawn.
  bool Visible() const { return _visible; }
  void SetVisible(bool visible) { _visible = visible; }

  int MaterialCount() const { return static_cast<int>(_slots.size()); }
  // Null (and an error logged) out of range.
  MaterialPtr SharedMaterial(int index = 0) const;
  void SetSharedMaterial(int index, MaterialPtr material);
  std::vector<MaterialPtr> SharedMaterials() const;
  void SetSharedMaterials(std::vector<MaterialPtr> materials);
  // This renderer's own copy of the slot, made on first use. Null (logged) out of range.
  Material* GetMaterial(int index = 0);
  // Own copies of every slot.
  std::vector<MaterialPtr> Materials();
  bool HasOwnMaterial(int index) const;

  int BlendShapeCount() const { return static_cast<int>(_blendWeights.size()); }
  float BlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);  // 0..100 per shape; logged when unknown
  // By the mesh's shape name; false (and logged) when the mesh has none of that name.
  bool SetBlendShapeWeight(std::string_view shapeName, float weight);
  std::span<const float> BlendShapeWeights() const { return _blendWeights; }

 private:
  struct Slot {
    MaterialPtr material;
    bool own = false;  // a copy made for this renderer
  };
  bool CheckSlot(int index, const char* operation) const;

  std::shared_ptr<const Mesh> _mesh;
  bool _visible = true;
  std::vector<Slot> _slots;
  std::vector<float> _blendWeights;
};

}  // namespace engine
