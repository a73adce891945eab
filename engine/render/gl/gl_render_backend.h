#pragma once
// The OpenGL 3.3 back end: draws each camera's view into the current context's default
// framebuffer. Create it with the window's context current; it lives no longer than that
// context.
//
// A view is drawn as: the sun's shadow maps (opaque meshes; what stands still in a map kept
// from frame to frame, what moves in one drawn each frame), the clear (sky gradient, solid
// colour or depth), opaque meshes batched per material and mesh, transparent meshes back to
// front, trails, then particles. Meshes wholly outside the view (or beside the shadow map)
// are left out of that pass. Every pass draws the same position-only copy of a mesh (see
// GlMeshCache). When every view is drawn, the overlay (when one is set: the UI renderer) draws
// over them. Lighting is one directional light (the first Light, else a default sun) plus the
// render settings' ambient, per face: the meshes are flat-shaded.
// A mirrored camera's projection already flips the picture; the back end turns its face
// culling round for it.
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/gl_buffers.h"
#include "engine/render/gl/gl_mesh_cache.h"
#include "engine/render/gl/gl_overlay.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/render_backend.h"

namespace engine {

class GlRenderBackend final : public RenderBackend {
 public:
  static constexpr int kShadowMapSize = 1024;
  static constexpr float kDefaultShadowDistance = 60;  // metres from the camera

  static constexpr int kDefaultMultisamples = 4;

  // Null (logged) when the context lacks what it needs or a shader does not build. The scene
  // and its overlay are drawn into a framebuffer of `multisamples` samples, resolved into the
  // window's at the frame's end (0: straight into the window's). The window itself is opened
  // without samples: a software GL takes a quarter of a second longer to open a multisampled one.
  static std::unique_ptr<GlRenderBackend> Create(int multisamples = DefaultMultisamples());
  // Whether the current context draws on the processor (Mesa's llvmpipe, softpipe, swrast).
  static bool OnSoftwareRasterizer();
  // kDefaultMultisamples, or none on a software rasteriser: there the first multisampled frame
  // costs a quarter of a second and every later one a good share more.
  static int DefaultMultisamples() { return OnSoftwareRasterizer() ? 0 : kDefaultMultisamples; }
  ~GlRenderBackend() override;

  void BeginFrame(const RenderFrameInfo& frame) override;
  void Submit(const CameraView& view, const RenderList& list) override;
  void EndFrame() override;
  bool LivesInWindowContext() const override { return true; }

  // Drawn over each frame (the UI); null draws none.
  void SetOverlay(std::unique_ptr<GlOverlay> overlay) { _overlay = std::move(overlay); }

  // Shadows fall within this distance of the camera; 0 turns them off.
  void SetShadowDistance(float metres) { _shadowDistance = metres; }
  float ShadowDistance() const { return _shadowDistance; }

  // What the last frame cost, for tests and the debug overlay.
  struct Stats {
    int drawCalls = 0;
    int instances = 0;
    long long vertices = 0;        // vertices sent, all passes
    long long shadowVertices = 0;  // of them, the shadow map's
    int settledShadowRedraws = 0;  // times the settled casters' map was drawn again
    int glErrors = 0;              // errors GL reported, over every frame
  };
  const Stats& LastFrameStats() const { return _stats; }
  const GlMeshCache& Meshes() const { return _meshes; }

 private:
  GlRenderBackend();
  bool Init();
  struct Sun {
    Vec3 direction;
    Vec3 color;
  };
  static Sun SunOf(const RenderList& list);
  void UploadInstances();
  void DrawShadowMap();  // of _drawList's casters, through _shadowViewProjection
  void Clear(const CameraView& view, const RenderList& list);
  void DrawMeshes(const CameraView& view, const RenderList& list, const Sun& sun);
  enum class Pass { Shadow, Lit };
  void Draw(const DrawBatch& batch, Pass pass);
  void CountVertices(long long count, Pass pass);
  void DrawTrails(const CameraView& view, const RenderList& list);
  void DrawParticles(const CameraView& view, const RenderList& list);
  void SetFrontFace(bool invertCulling);

  // Uniform locations, looked up once.
  struct LitUniforms {
    GLint viewProjection, shadowViewProjection, firstInstance, color, emission, ambient, lightColor,
        toLight, shadows, movingShadows, cameraPosition;
  };
  struct SkyUniforms {
    GLint inverseViewProjection, top, horizon, bottom;
  };
  struct ParticleUniforms {
    GLint viewProjection, cameraRight, cameraUp;
  };

  GlProgram _lit, _shadow, _sky, _particle, _trail;
  LitUniforms _litAt{};
  GLint _shadowViewProjectionAt = -1, _shadowFirstInstanceAt = -1;
  SkyUniforms _skyAt{};
  ParticleUniforms _particleAt{};
  GLint _trailViewProjectionAt = -1;
  GLint _firstInstanceAt = -1;  // of the program drawing batches right now
  GlMeshCache _meshes;
  DrawList _drawList;

  GlStreamBuffer _instanceBuffer{GL_TEXTURE_BUFFER};
  GLuint _instanceTexture = 0;

  // A depth texture and the framebuffer that draws into it.
  struct ShadowTarget {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    bool Create();
    ShadowTarget() = default;
    ShadowTarget(const ShadowTarget&) = delete;
    ShadowTarget& operator=(const ShadowTarget&) = delete;
    ~ShadowTarget();
  };
  // The multisampled colour and depth the frame is drawn into, sized to the screen.
  struct MultisampleTarget {
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;
    // Made again when the screen's size changed; false when the context cannot.
    bool Fit(int screenWidth, int screenHeight, int samples);
    void Release();
    MultisampleTarget() = default;
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;
    ~MultisampleTarget() { Release(); }
  };
  MultisampleTarget _multisampled;
  int _multisamples = 0;    // 0 once the target could not be made
  GLuint _frameTarget = 0;  // the framebuffer this frame draws into

  ShadowTarget _settledShadowMap;  // drawn again only when what it shows changed
  ShadowTarget _movingShadowMap;   // drawn every frame
  std::uint64_t _settledShadowSignature = 0;
  bool _settledShadowValid = false;
  bool _shadowsDrawn = false;
  bool _movingShadowsDrawn = false;
  Mat4 _shadowViewProjection{1.0f};
  float _shadowDistance = kDefaultShadowDistance;

  GLuint _emptyVertexArray = 0;  // for draws whose vertices the shader makes up
  GlStreamBuffer _morphBuffer;
  GLuint _morphVertexArray = 0;
  std::vector<Vec3> _morphVertices;  // a morphed batch's triangles, corners apart
  std::vector<Vec3> _morphPositions;

  struct ParticleInstance {
    Vec4 centerSize;
    Color color;
  };
  GlStreamBuffer _particleBuffer;
  GLuint _particleVertexArray = 0;
  std::vector<ParticleInstance> _particleInstances;

  struct TrailVertex {
    Vec3 position;
    Color color;
  };
  GlStreamBuffer _trailBuffer;
  GLuint _trailVertexArray = 0;
  std::vector<TrailVertex> _trailVertices;

  std::unique_ptr<GlOverlay> _overlay;

  RenderFrameInfo _frame;
  Stats _stats;
};

}  // namespace engine
