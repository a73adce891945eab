#pragma once
// The CPU half of drawing one camera's view: the renderers it sees cut into batches, one per
// material, mesh and submesh, so each batch is a single instanced draw. Opaque batches come
// sorted by material (each material's settings go to the GPU once); transparent submeshes are
// single draws sorted back to front. Renderers morphed by blend shapes get a batch of their
// own, since their vertices are theirs alone.
//
// No GL here, so it is tested and measured without a display. Its vectors keep their capacity
// from frame to frame: building the same scene again allocates nothing.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_backend.h"

namespace engine {

class MeshRenderer;

struct DrawBatch {
  const Material* material = nullptr;
  const std::shared_ptr<const Mesh>* mesh = nullptr;  // the renderer's own handle
  const MeshRenderer* morphed = nullptr;  // set when the batch draws this renderer's blend
  int indexStart = 0;
  int indexCount = 0;
  int firstInstance = 0;  // into Instances()
  int instanceCount = 0;
};

class DrawList {
 public:
  // What a submesh without a material slot is drawn with.
  static const Material& DefaultMaterial();

  // `view` is the camera's world-to-camera matrix (for the transparent order).
  void Build(const RenderList& list, const Mat4& view);

  const std::vector<DrawBatch>& Opaque() const { return _opaque; }
  const std::vector<DrawBatch>& Transparent() const { return _transparent; }
  // Model matrices, batch after batch: opaque ones first, then the transparent ones.
  const std::vector<Mat4>& Instances() const { return _instances; }

 private:
  struct Item {
    const Material* material;
    const std::shared_ptr<const Mesh>* mesh;
    const MeshRenderer* morphed;
    int indexStart, indexCount;
    int model;     // into _models
    float depth;   // along the camera's view, for the transparent order
    int order;     // submission order, for a stable sort
  };
  void AddBatches(std::vector<Item>& items, std::vector<DrawBatch>& out, bool merge);

  std::vector<Mat4> _models;
  std::vector<Item> _opaqueItems;
  std::vector<Item> _transparentItems;
  std::vector<DrawBatch> _opaque;
  std::vector<DrawBatch> _transparent;
  std::vector<Mat4> _instances;
};

}  // namespace engine
