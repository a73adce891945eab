/*
 * Draws a frame with OpenGL, one camera view at a time. BeginFrame picks and clears the target,
 * each Submit batches and draws one view, and EndFrame adds the overlay, resolves multisampling
 * and frees dead meshes. Within Submit the draw list is built first, its matrices are uploaded
 * once, and then the shadow and lit passes both index into that buffer through a first-instance
 * uniform. Trails and particles follow the meshes, blended over them and tested against their
 * depth.
 */
#include "engine/render/gl/gl_render_backend.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/gl/gl_shaders.h"
#include "engine/render/gl/shadow_fit.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/trail_renderer.h"

namespace engine {
namespace {

// Texture units. The instance matrices are a buffer texture and the shadow maps are 2D textures
// with depth comparison; GL rejects a draw whose samplers of different types share a unit, so
// these must stay distinct.
constexpr GLint kInstanceUnit = 0;
constexpr GLint kShadowUnit = 1;
constexpr GLint kMovingShadowUnit = 2;
// BeginFrame does not reset the error count, so this limits the log over the back end's life, not
// per frame. Later errors are still counted.
constexpr int kMostErrorsLogged = 5;

// When the scene has no light: a sun from above, behind and to the right of the view.
const Vec3 kDefaultSunDirection = glm::normalize(Vec3(-0.4f, -1.0f, 0.55f));

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

void SetUniform(GLint at, const Mat4& m) { glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(m)); }
void SetUniform(GLint at, const Vec3& v) { glUniform3f(at, v.x, v.y, v.z); }
void SetUniform(GLint at, const Color& c) { glUniform4f(at, c.r, c.g, c.b, c.a); }

}  // namespace

// Returns null, with the reason logged, when the context is missing or too old or a program fails
// to build. The version string is asked for first because it is null without a current context.
std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(int multisamples) {
  const auto* version = glGetString(GL_VERSION);
  if (!version) {
    Log::Error("the OpenGL back end needs a current context");
    return nullptr;
  }
  if (epoxy_gl_version() < 33) {
    Log::Error(std::string("the OpenGL back end needs OpenGL 3.3; this context offers ") +
               reinterpret_cast<const char*>(version));
    return nullptr;
  }
  auto backend = std::unique_ptr<GlRenderBackend>(new GlRenderBackend());
  if (!backend->Init()) return nullptr;
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // Asking for 16 samples where the driver allows 8 gives 8; a negative request gives 0, which
  // draws straight into the window's framebuffer.
  backend->_multisamples = std::clamp(multisamples, 0, static_cast<int>(most));
  return backend;
}

bool GlRenderBackend::OnSoftwareRasterizer() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer) return false;
  const std::string_view name(renderer);
  // The renderer string usually holds more than the rasteriser's name, so the names are searched
  // for inside it.
  for (const std::string_view software : {"llvmpipe", "softpipe", "swrast"}) {
    if (name.find(software) != std::string_view::npos) return true;
  }
  return false;
}

// Makes the target match the screen and does nothing while the size stays the same. After a
// rebuild framebuffer 0 is bound, so the caller binds the one it wants. On failure everything is
// released and `framebuffer` is 0.
bool GlRenderBackend::MultisampleTarget::Fit(int screenWidth, int screenHeight, int samples) {
  if (framebuffer && width == screenWidth && height == screenHeight) return true;
  Release();
  glGenRenderbuffers(1, &color);
  glBindRenderbuffer(GL_RENDERBUFFER, color);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, screenWidth, screenHeight);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  // Colour and depth need the same sample count, or the framebuffer is incomplete.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, screenWidth,
                                   screenHeight);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  width = screenWidth;
  height = screenHeight;
  if (!complete) Release();
  return complete;
}

// Can be called when nothing was made, since GL ignores the name 0 in deletes. The zeroed names
// and size make the next Fit build anew.
void GlRenderBackend::MultisampleTarget::Release() {
  if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
  const GLuint buffers[] = {color, depth};
  glDeleteRenderbuffers(2, buffers);
  framebuffer = color = depth = 0;
  width = height = 0;
}

// Makes a depth texture and a framebuffer that writes to it. False means the context will not
// render to it; the names are then left for the destructor to delete.
bool GlRenderBackend::ShadowTarget::Create() {
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
               GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // With comparison on, a shadow look-up takes a reference depth and returns how far it passes,
  // not the stored depth. A reference of 0.4 against a stored 0.5 passes as lit; 0.6 fails.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
  // There is no colour attachment, so drawing and reading colour are both switched off; otherwise
  // some drivers call the framebuffer incomplete.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return complete;
}

GlRenderBackend::ShadowTarget::~ShadowTarget() {
  glDeleteTextures(1, &texture);
  glDeleteFramebuffers(1, &framebuffer);
}

GlRenderBackend::GlRenderBackend() = default;

GlRenderBackend::~GlRenderBackend() {
  glDeleteTextures(1, &_instanceTexture);
  const GLuint arrays[] = {_emptyVertexArray, _morphVertexArray, _particleVertexArray,
                           _trailVertexArray};
  glDeleteVertexArrays(4, arrays);
}

// Builds what lasts for the back end's life. A program that fails to build ends it with false,
// while missing shadow maps only cost the shadows.
bool GlRenderBackend::Init() {
  if (!_lit.Build("lit", gl_shaders::kLitVertex, gl_shaders::kLitFragment) ||
      !_shadow.Build("shadow", gl_shaders::kShadowVertex, gl_shaders::kShadowFragment) ||
      !_sky.Build("sky", gl_shaders::kSkyVertex, gl_shaders::kSkyFragment) ||
      !_particle.Build("particle", gl_shaders::kParticleVertex, gl_shaders::kParticleFragment) ||
      !_trail.Build("trail", gl_shaders::kTrailVertex, gl_shaders::kTrailFragment)) {
    return false;
  }
  // The locations are filled in by position, so their order here must follow the order of the
  // struct's fields. The same holds for the sky and particle sets below.
  _litAt = {_lit.Uniform("uViewProjection"), _lit.Uniform("uShadowViewProjection"),
            _lit.Uniform("uFirstInstance"),  _lit.Uniform("uColor"),
            _lit.Uniform("uEmission"),       _lit.Uniform("uAmbient"),
            _lit.Uniform("uLightColor"),     _lit.Uniform("uToLight"),
            _lit.Uniform("uShadows"),        _lit.Uniform("uMovingShadows"),
            _lit.Uniform("uCameraPosition")};
  _shadowViewProjectionAt = _shadow.Uniform("uViewProjection");
  _shadowFirstInstanceAt = _shadow.Uniform("uFirstInstance");
  _skyAt = {_sky.Uniform("uInverseViewProjection"), _sky.Uniform("uTop"), _sky.Uniform("uHorizon"),
            _sky.Uniform("uBottom")};
  _particleAt = {_particle.Uniform("uViewProjection"), _particle.Uniform("uCameraRight"),
                 _particle.Uniform("uCameraUp")};
  _trailViewProjectionAt = _trail.Uniform("uViewProjection");

  // Samplers keep their units for good.
  glUseProgram(_lit.Id());
  // glUniform1i writes to the program in use, so each program is made current before its samplers
  // are set.
  glUniform1i(_lit.Uniform("uInstances"), kInstanceUnit);
  glUniform1i(_lit.Uniform("uShadowMap"), kShadowUnit);
  glUniform1i(_lit.Uniform("uMovingShadowMap"), kMovingShadowUnit);
  glUseProgram(_shadow.Id());
  glUniform1i(_shadow.Uniform("uInstances"), kInstanceUnit);
  glUseProgram(0);

  glGenTextures(1, &_instanceTexture);

  const bool shadowReady = _settledShadowMap.Create() && _movingShadowMap.Create();
  if (!shadowReady) {
    Log::Warning("no shadow map on this context; drawing without shadows");
    // Submit takes a distance of 0 to mean no shadows, and then neither fits nor draws a map.
    _shadowDistance = 0;
  }

  // The sky is drawn without vertex data, but a core profile still demands a bound vertex array.
  glGenVertexArrays(1, &_emptyVertexArray);

  glGenVertexArrays(1, &_morphVertexArray);
  glBindVertexArray(_morphVertexArray);
  // A zero-byte upload only binds the buffer. That is needed first, because the attribute
  // description captures the buffer bound at that moment. Later uploads refill the same buffer
  // name, so the description holds. The particle and trail arrays are set up the same way.
  _morphBuffer.Upload(nullptr, 0);
  DescribePositions();

  glGenVertexArrays(1, &_particleVertexArray);
  glBindVertexArray(_particleVertexArray);
  _particleBuffer.Upload(nullptr, 0);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                        reinterpret_cast<const void*>(offsetof(ParticleInstance, centerSize)));
  // A divisor of 1 advances the attribute once per instance, so all four corners of a quad read
  // the same particle.
  glVertexAttribDivisor(0, 1);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                        reinterpret_cast<const void*>(offsetof(ParticleInstance, color)));
  glVertexAttribDivisor(1, 1);

  glGenVertexArrays(1, &_trailVertexArray);
  glBindVertexArray(_trailVertexArray);
  _trailBuffer.Upload(nullptr, 0);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(TrailVertex),
                        reinterpret_cast<const void*>(offsetof(TrailVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(TrailVertex),
                        reinterpret_cast<const void*>(offsetof(TrailVertex, color)));
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  return true;
}

void GlRenderBackend::BeginFrame(const RenderFrameInfo& frame) {
  _frame = frame;
  _stats.drawCalls = 0;
  _stats.instances = 0;
  _stats.vertices = 0;
  _stats.shadowVertices = 0;
  _stats.settledShadowRedraws = 0;
  _frameTarget = 0;
  // A minimised window can have a zero size, for which no multisampled target is made.
  if (_multisamples > 0 && frame.screenWidth > 0 && frame.screenHeight > 0) {
    if (_multisampled.Fit(frame.screenWidth, frame.screenHeight, _multisamples)) {
      _frameTarget = _multisampled.framebuffer;
    } else {
      Log::Warning("no multisampled framebuffer on this context; drawing without");
      // Setting it to 0 keeps later frames from trying again and repeating the warning.
      _multisamples = 0;
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _frameTarget);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, frame.screenWidth, frame.screenHeight);
  // glClear obeys the scissor box and the depth mask, so both are opened up before the clear.
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Only the first light in the list counts. Its colour is scaled by its intensity, so it may exceed
// 1.
GlRenderBackend::Sun GlRenderBackend::SunOf(const RenderList& list) {
  if (list.lights.empty()) return {kDefaultSunDirection, Vec3(1.0f)};
  const Light& light = *list.lights.front();
  Vec3 direction = light.Direction();
  // Normalising a zero vector would give NaN and spoil both the lighting and the shadow fit.
  if (glm::length(direction) < 1e-6f) direction = kDefaultSunDirection;
  return {glm::normalize(direction), Rgb(light.color) * light.intensity};
}

// Draws one camera's view. The shadow view is fitted before the draw list is built, since the list
// uses it to cull casters, and the matrices are uploaded before the first draw reads them. A view
// with an empty viewport is skipped.
void GlRenderBackend::Submit(const CameraView& view, const RenderList& list) {
  if (view.viewportWidth <= 0 || view.viewportHeight <= 0) return;
  const Sun sun = SunOf(list);
  const bool shadows = _shadowDistance > 0;
  if (shadows) {
    _shadowViewProjection =
        FitShadow(view.view, view.projection, sun.direction, _shadowDistance, kShadowMapSize)
            .viewProjection;
  }
  DrawList::Views views{view.view, view.projection * view.view, {}};
  if (shadows) views.shadowViewProjection = _shadowViewProjection;
  _drawList.Build(list, views);
  UploadInstances();

  // Cleared for each view, so that without a shadow pass the lit shader is told not to use the
  // maps.
  _shadowsDrawn = false;
  if (shadows) DrawShadowMap();

  // The shadow pass leaves its own framebuffer and viewport set, so both are set again for the
  // view.
  glBindFramebuffer(GL_FRAMEBUFFER, _frameTarget);
  glViewport(view.viewportX, view.viewportY, view.viewportWidth, view.viewportHeight);
  glScissor(view.viewportX, view.viewportY, view.viewportWidth, view.viewportHeight);
  // The viewport does not limit glClear but the scissor box does. Without it, a second camera in a
  // corner of the screen would wipe the first one's picture.
  glEnable(GL_SCISSOR_TEST);
  Clear(view, list);
  DrawMeshes(view, list, sun);
  DrawTrails(view, list);
  DrawParticles(view, list);
  // The overlay and the next view start from these settings; a depth mask left off would also stop
  // the next depth clear.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void GlRenderBackend::UploadInstances() {
  const auto& instances = _drawList.Instances();
  _instanceBuffer.Upload(instances.data(), instances.size() * sizeof(Mat4));
  glActiveTexture(GL_TEXTURE0 + kInstanceUnit);
  glBindTexture(GL_TEXTURE_BUFFER, _instanceTexture);
  // Each matrix takes four RGBA32F texels, one per column, so the matrix of instance 5 starts at
  // texel 20. With no instances the buffer may have no storage yet, and nothing will be drawn from
  // it.
  if (!instances.empty()) glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, _instanceBuffer.Id());
}

void GlRenderBackend::SetFrontFace(bool invertCulling) {
  // Our meshes wind front faces clockwise; a mirrored view sees them anticlockwise.
  glFrontFace(invertCulling ? GL_CCW : GL_CW);
}

// Fills the two shadow maps from the casters in the draw list. It expects the instance texture to
// be bound already by UploadInstances, and leaves the shadow program and a map's viewport set.
void GlRenderBackend::DrawShadowMap() {
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // The faces turned from the sun go into the map, so a lit face never shadows itself.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_FRONT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth a little away from the sun, more on steep faces, so rounding does not
  // speckle surfaces with shadow.
  glPolygonOffset(1.0f, 2.0f);
  glUseProgram(_shadow.Id());
  SetUniform(_shadowViewProjectionAt, _shadowViewProjection);
  _firstInstanceAt = _shadowFirstInstanceAt;

  // What stands still is drawn into a map of its own, kept while it stays as it is; only what
  // moves is drawn each frame, into a second map. Under a software GL the triangles sent cost
  // the frame's thread far more than the second look-up costs the rasteriser's threads.
  if (!_settledShadowValid || _drawList.SettledSignature() != _settledShadowSignature) {
    // Reached on the first shadow pass and whenever the signature differs from the one the map was
    // drawn with. An empty set of settled casters still clears the map, so old shadows go.
    glBindFramebuffer(GL_FRAMEBUFFER, _settledShadowMap.framebuffer);
    glClear(GL_DEPTH_BUFFER_BIT);
    for (const DrawBatch& batch : _drawList.SettledCasters()) Draw(batch, Pass::Shadow);
    _settledShadowSignature = _drawList.SettledSignature();
    _settledShadowValid = true;
    ++_stats.settledShadowRedraws;
  }
  // With nothing moving, the second map keeps its old contents, and DrawMeshes uses this flag to
  // tell the shader to ignore it.
  _movingShadowsDrawn = !_drawList.MovingCasters().empty();
  if (_movingShadowsDrawn) {
    glBindFramebuffer(GL_FRAMEBUFFER, _movingShadowMap.framebuffer);
    glClear(GL_DEPTH_BUFFER_BIT);
    for (const DrawBatch& batch : _drawList.MovingCasters()) Draw(batch, Pass::Shadow);
  }

  glDisable(GL_POLYGON_OFFSET_FILL);
  glCullFace(GL_BACK);
  _shadowsDrawn = true;
}

// Prepares the view's rectangle in the way the camera asks for. It relies on the scissor box set
// in Submit and on depth writes being on.
void GlRenderBackend::Clear(const CameraView& view, const RenderList& list) {
  switch (view.clear) {
    case CameraClear::Sky: {
      glClear(GL_DEPTH_BUFFER_BIT);
      // Turning the depth test off also stops depth writes, so the sky leaves the cleared far
      // depth behind and everything drawn later can cover it.
      glDisable(GL_DEPTH_TEST);
      glDisable(GL_BLEND);
      glDisable(GL_CULL_FACE);
      glUseProgram(_sky.Id());
      // The inverse takes points on the screen back into the world, which gives the sky a
      // direction to colour by.
      SetUniform(_skyAt.inverseViewProjection, glm::inverse(view.projection * view.view));
      SetUniform(_skyAt.top, Rgb(list.settings.sky.top));
      SetUniform(_skyAt.horizon, Rgb(list.settings.sky.horizon));
      SetUniform(_skyAt.bottom, Rgb(list.settings.sky.bottom));
      glBindVertexArray(_emptyVertexArray);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      ++_stats.drawCalls;
      break;
    }
    case CameraClear::SolidColor:
      glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::Nothing:
      break;
  }
}

// Draws the opaque batches, then the transparent ones, with the lit program. It must follow
// DrawShadowMap, whose flags and textures it passes on.
void GlRenderBackend::DrawMeshes(const CameraView& view, const RenderList& list, const Sun& sun) {
  if (_drawList.Opaque().empty() && _drawList.Transparent().empty()) return;
  glUseProgram(_lit.Id());
  SetUniform(_litAt.viewProjection, view.projection * view.view);
  SetUniform(_litAt.shadowViewProjection, _shadowViewProjection);
  SetUniform(_litAt.ambient, Rgb(list.settings.ambientColor));
  SetUniform(_litAt.lightColor, sun.color);
  // The shader wants the direction towards the light; the sun's direction is the way the light
  // travels.
  SetUniform(_litAt.toLight, -sun.direction);
  // The inverse of the view matrix is the camera's own placement in the world, and its last column
  // is the position.
  SetUniform(_litAt.cameraPosition, Vec3(glm::inverse(view.view)[3]));
  glUniform1i(_litAt.shadows, _shadowsDrawn ? 1 : 0);
  glUniform1i(_litAt.movingShadows, _shadowsDrawn && _movingShadowsDrawn ? 1 : 0);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, _settledShadowMap.texture);
  glActiveTexture(GL_TEXTURE0 + kMovingShadowUnit);
  glBindTexture(GL_TEXTURE_2D, _movingShadowMap.texture);
  // Draw writes the first instance to this location, which is only valid for the program now in
  // use. Each pass has to set it to its own.
  _firstInstanceAt = _litAt.firstInstance;

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  SetFrontFace(view.invertCulling);

  const Material* current = nullptr;
  auto draw = [&](const DrawBatch& batch) {
    // Material uniforms are sent only when the material changes: batches using A, A, B cost two
    // updates. The pointer carries over into the transparent batches, as they use the same
    // program.
    if (batch.material != current) {
      current = batch.material;
      SetUniform(_litAt.color, current->color);
      SetUniform(_litAt.emission, Rgb(current->emissionColor));
    }
    Draw(batch, Pass::Lit);
  };
  for (const DrawBatch& batch : _drawList.Opaque()) draw(batch);
  if (_drawList.Transparent().empty()) return;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Transparent surfaces are hidden by opaque ones but do not write depth, so they cannot hide one
  // another where they overlap or cross.
  glDepthMask(GL_FALSE);
  for (const DrawBatch& batch : _drawList.Transparent()) draw(batch);
  glDepthMask(GL_TRUE);
}

void GlRenderBackend::CountVertices(long long count, Pass pass) {
  _stats.vertices += count;
  // Shadow vertices count in both totals: 300 in the shadow pass and 500 in the lit pass give 800
  // vertices, of which 300 are shadow.
  if (pass == Pass::Shadow) _stats.shadowVertices += count;
}

// Draws one batch for either pass. The caller has set the program, its other uniforms and
// `_firstInstanceAt`.
void GlRenderBackend::Draw(const DrawBatch& batch, Pass pass) {
  // The instance number in the shader starts at 0 for each draw, and OpenGL 3.3 has no base
  // instance, so the batch's place in the matrix buffer is passed as a uniform.
  glUniform1i(_firstInstanceAt, batch.firstInstance);
  const Mesh& mesh = **batch.mesh;
  if (batch.morphed) {
    // Morphed on the CPU into a buffer of its own, faces re-shaded flat.
    _morphPositions.assign(mesh.positions.begin(), mesh.positions.end());
    const auto weights = batch.morphed->BlendShapeWeights();
    for (std::size_t k = 0; k < weights.size() && k < mesh.blendShapes.size(); ++k) {
      const auto& deltas = mesh.blendShapes[k].positionDeltas;
      // A weight of half kFullBlendShapeWeight adds half of each delta. Several shapes add up on
      // the same vertex.
      const float w = weights[k] / kFullBlendShapeWeight;
      if (w == 0) continue;
      // A shape may hold fewer or more deltas than the mesh has vertices; only those that match
      // are applied.
      for (std::size_t v = 0; v < deltas.size() && v < _morphPositions.size(); ++v) {
        _morphPositions[v] += deltas[v] * w;
      }
    }
    _morphVertices.clear();
    // The range is cut to the indices the mesh has, and a triangle left incomplete is dropped. For
    // a range of 6 to 12 in a mesh of 10 indices, the triangle at 6 is drawn and the one at 9 is
    // not.
    const int end =
        std::min<int>(batch.indexStart + batch.indexCount, static_cast<int>(mesh.indices.size()));
    for (int i = batch.indexStart; i + 2 < end; i += 3) {
      const std::uint32_t ia = mesh.indices[i], ib = mesh.indices[i + 1], ic = mesh.indices[i + 2];
      // A triangle that refers to a vertex the mesh lacks is skipped, so the reads below stay in
      // range.
      if (std::max({ia, ib, ic}) >= _morphPositions.size()) continue;
      _morphVertices.push_back(_morphPositions[ia]);
      _morphVertices.push_back(_morphPositions[ib]);
      _morphVertices.push_back(_morphPositions[ic]);
    }
    glBindVertexArray(_morphVertexArray);
    _morphBuffer.Upload(_morphVertices.data(), _morphVertices.size() * sizeof(Vec3));
    glDrawArraysInstanced(GL_TRIANGLES, 0, static_cast<GLsizei>(_morphVertices.size()),
                          batch.instanceCount);
    CountVertices(static_cast<long long>(_morphVertices.size()) * batch.instanceCount, pass);
  } else {
    // Get may upload the mesh, which ends with no vertex array bound, so the binding has to come
    // after it.
    const GlMesh& gpu = _meshes.Get(*batch.mesh);
    glBindVertexArray(gpu.vertexArray);
    glDrawElementsInstanced(
        GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(batch.indexStart) * 4),
        batch.instanceCount);
    CountVertices(static_cast<long long>(batch.indexCount) * batch.instanceCount, pass);
  }
  ++_stats.drawCalls;
  _stats.instances += batch.instanceCount;
}

// Builds every trail as a ribbon turned to the camera, in world space, and draws them all in one
// call. The ribbons depend on the eye, so they are rebuilt for each view.
void GlRenderBackend::DrawTrails(const CameraView& view, const RenderList& list) {
  if (list.trails.empty()) return;
  const Vec3 eye = Vec3(glm::inverse(view.view)[3]);
  _trailVertices.clear();
  for (const TrailRenderer* trail : list.trails) {
    const auto& points = trail->Points();
    const int count = static_cast<int>(points.size()) + 1;  // and the head
    // The last index stands for the trail's moving head, which is not among the stored points:
    // three points give indices 0 to 2, and 3 is the head. The head's life share is 0.
    auto at = [&](int i) { return i < count - 1 ? points[i].position : trail->HeadPosition(); };
    auto share = [&](int i) { return i < count - 1 ? trail->LifeShare(points[i]) : 0.0f; };
    Vec3 previousSide(0);
    bool hasPrevious = false;
    Vec3 previousPoint(0);
    Color previousColor;
    for (int i = 0; i < count; ++i) {
      const Vec3 p = at(i);
      // The direction runs from the point before to the point after, which smooths corners. At
      // either end the index is clamped, so the point itself stands in for the missing neighbour.
      const Vec3 along = at(std::min(i + 1, count - 1)) - at(std::max(i - 1, 0));
      // At right angles to both the trail and the line to the eye, so the ribbon shows its full
      // width.
      Vec3 side = glm::cross(along, eye - p);
      const float length = glm::length(side);
      // The cross product vanishes when points coincide or the trail runs straight at the eye. The
      // last usable side is kept then, as dividing by this length would blow up.
      if (length < 1e-6f) {
        if (!hasPrevious) continue;  // no direction yet: wait for the next point
        side = previousSide;
      } else {
        // Scaled to half the width, since it is applied both ways: a width of 0.4 gives a side of
        // 0.2 and edges 0.4 apart.
        side *= 0.5f * trail->WidthAt(share(i)) / length;
      }
      const Color color = trail->ColorAt(share(i));
      if (hasPrevious) {
        // Two triangles join the previous point to this one, so four usable points make three
        // quads, or 18 vertices. Both ends of a joint share the same side, which leaves no gap.
        const TrailVertex quad[6] = {{previousPoint - previousSide, previousColor},
                                     {previousPoint + previousSide, previousColor},
                                     {p + side, color},
                                     {previousPoint - previousSide, previousColor},
                                     {p + side, color},
                                     {p - side, color}};
        _trailVertices.insert(_trailVertices.end(), std::begin(quad), std::end(quad));
      }
      previousSide = side;
      previousPoint = p;
      previousColor = color;
      hasPrevious = true;
    }
  }
  if (_trailVertices.empty()) return;
  glBindVertexArray(_trailVertexArray);
  _trailBuffer.Upload(_trailVertices.data(), _trailVertices.size() * sizeof(TrailVertex));
  glUseProgram(_trail.Id());
  SetUniform(_trailViewProjectionAt, view.projection * view.view);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  // A ribbon's winding depends on how it runs across the screen, so culling would drop parts of
  // it.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_trailVertices.size()));
  ++_stats.drawCalls;
}

// Gathers the particles of all effects into one instanced draw of quads that face the camera.
void GlRenderBackend::DrawParticles(const CameraView& view, const RenderList& list) {
  if (list.particles.empty()) return;
  _particleInstances.clear();
  for (const ParticleEffect* effect : list.particles) {
    const Mat4 toWorld = effect->SimulationToWorld();
    for (const Particle& p : effect->Particles()) {
      // The position is carried into world space, but the size is passed on as it is, so scale in
      // the effect's transform does not change it.
      _particleInstances.push_back({Vec4(Vec3(toWorld * Vec4(p.position, 1)), p.size), p.color});
    }
  }
  if (_particleInstances.empty()) return;
  const Mat4 cameraToWorld = glm::inverse(view.view);
  glBindVertexArray(_particleVertexArray);
  _particleBuffer.Upload(_particleInstances.data(),
                         _particleInstances.size() * sizeof(ParticleInstance));
  glUseProgram(_particle.Id());
  SetUniform(_particleAt.viewProjection, view.projection * view.view);
  // The first two columns of the camera's placement are its right and up axes in the world, along
  // which the quads are spread.
  SetUniform(_particleAt.cameraRight, Vec3(cameraToWorld[0]));
  SetUniform(_particleAt.cameraUp, Vec3(cameraToWorld[1]));
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Four strip vertices make one quad per particle; their corners come from the shader, as the
  // buffer holds only per-particle data.
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(_particleInstances.size()));
  ++_stats.drawCalls;
  _stats.instances += static_cast<int>(_particleInstances.size());
}

// Finishes the frame after the last Submit. The overlay is drawn before the resolve, so it is
// multisampled too and ends up in the window's picture.
void GlRenderBackend::EndFrame() {
  glBindFramebuffer(GL_FRAMEBUFFER, _frameTarget);
  if (_overlay) _overlay->Draw(_frame.screenWidth, _frame.screenHeight);
  if (_frameTarget) {
    // Resolved into the window's framebuffer, which is shown and read for screenshots.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frameTarget);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor box also limits a blit, and the overlay may have left it on.
    glDisable(GL_SCISSOR_TEST);
    // Source and destination rectangles are the same size because a multisampled resolve may not
    // scale. Only colour is needed in the window.
    glBlitFramebuffer(0, 0, _frame.screenWidth, _frame.screenHeight, 0, 0, _frame.screenWidth,
                      _frame.screenHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glBindVertexArray(0);
  glUseProgram(0);
  // GL can hold several error flags and returns one per call, so they are read until none is left;
  // otherwise an old error would show up in a later frame.
  for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
    if (++_stats.glErrors <= kMostErrorsLogged) {
      Log::Error("OpenGL error " + std::to_string(error) + " in frame " +
                 std::to_string(_frame.frame));
    }
  }
  // Done once all drawing is over, so no batch of this frame still needs a copy that is freed
  // here.
  _meshes.DropDead();
}

}  // namespace engine
