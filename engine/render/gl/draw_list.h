#pragma once
// The CPU half of drawing one camera's view: the renderers it sees cut into batches, one per
// material, mesh and submesh, so each batch is a single instanced draw. Opaque batches come
// sorted by material (each material's settings go to the GPU once); transparent submeshes are
// single draws sorted back to front. Renderers morphed by blend shapes get a batch of their
// own, since their vertices are theirs alone.
//
// Given the camera's clip space, renderers whose bounds lie wholly outside it are left out of
// the camera's batches; given the shadow map's, opaque renderers wholly beside the map (seen
// along the light) are left out of the shadow casters, which are batched by mesh alone (depth
// has no colour) and split into those that have stood still and those that move. Under a
// software GL every triangle sent costs CPU time, visible or not.
//
// No GL here, so it is tested and measured without a display. Its vectors keep their capacity
// from frame to frame: building the same scene again allocates nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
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

// A mesh's box in its own space, blend shapes at full weight included.
struct MeshBounds {
  Vec3 min{0};
  Vec3 max{0};
};
MeshBounds BoundsOf(const Mesh& mesh);

// True when the box, carried into clip space by `toClip`, lies wholly beyond one of the side
// planes (left, right, bottom, top), or with `depth` also the near or far plane.
bool OutsideClipSpace(const MeshBounds& bounds, const Mat4& toClip, bool depth);

class DrawList {
 public:
  // What a submesh without a material slot is drawn with.
  static const Material& DefaultMaterial();

  struct Views {
    Mat4 view{1.0f};                     // the camera's world-to-camera matrix (transparent order)
    std::optional<Mat4> viewProjection;  // world to the camera's clip space; none: keep all
    std::optional<Mat4> shadowViewProjection;  // world to the shadow map's; none: all casters
  };
  void Build(const RenderList& list, const Views& views);
  void Build(const RenderList& list, const Mat4& view) { Build(list, Views{view, {}, {}}); }

  const std::vector<DrawBatch>& Opaque() const { return _opaque; }
  const std::vector<DrawBatch>& Transparent() const { return _transparent; }
  // The opaque submeshes of the renderers that can cast into the shadow map, without their
  // materials: a renderer's adjacent submeshes are one range, so one draw covers a whole car.
  // Settled casters (unmoved for kSettleFrames frames) come first, then the moving ones.
  const std::vector<DrawBatch>& ShadowCasters() const { return _shadowCasters; }
  std::span<const DrawBatch> SettledCasters() const {
    return std::span(_shadowCasters).first(_settledCasterCount);
  }
  std::span<const DrawBatch> MovingCasters() const {
    return std::span(_shadowCasters).subspan(_settledCasterCount);
  }
  // Changes whenever the settled casters would draw a different shadow map: one of them came,
  // went or changed its mesh, or the map's view moved. Equal signatures, equal maps.
  std::uint64_t SettledSignature() const { return _settledSignature; }
  static constexpr int kSettleFrames = 8;
  // Model matrices, batch after batch: opaque ones, shadow casters, then the transparent ones.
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
    bool seen;     // by the camera
    bool casts;    // into the shadow map
    bool settled;  // unmoved for kSettleFrames frames
  };
  // A renderer's model matrix last frame, and for how many frames before it had not changed.
  struct Stillness {
    const MeshRenderer* renderer;
    Mat4 model;
    int unmovedFrames;
  };
  int UnmovedFrames(const MeshRenderer* renderer, const Mat4& model) const;
  std::uint64_t SignatureOfSettled(const Views& views) const;
  struct CachedBounds {
    std::weak_ptr<const Mesh> mesh;
    std::uint64_t revision = 0;
    MeshBounds bounds;
  };
  const MeshBounds& Bounds(const std::shared_ptr<const Mesh>& mesh);
  void AddShadowRange(const Item& item);
  void AddBatches(std::span<const Item> items, bool Item::*keep, std::vector<DrawBatch>& out,
                  bool merge);

  std::vector<Mat4> _models;
  std::vector<Item> _opaqueItems;
  std::vector<Item> _shadowItems;
  std::vector<Item> _transparentItems;
  std::vector<DrawBatch> _opaque;
  std::vector<DrawBatch> _shadowCasters;
  std::size_t _settledCasterCount = 0;
  std::uint64_t _settledSignature = 0;
  std::vector<Stillness> _stillness;      // last frame's, sorted by renderer
  std::vector<Stillness> _nextStillness;  // this frame's, being gathered
  std::vector<DrawBatch> _transparent;
  std::vector<Mat4> _instances;
  std::unordered_map<const Mesh*, CachedBounds> _bounds;
};

}  // namespace engine
