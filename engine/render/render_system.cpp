/*
 * Draws a frame each time the runtime reaches its Render phase. RenderFrame gathers the live
 * cameras and drawable things once, sorts the cameras by depth, then picks out by layer what each
 * camera sees and submits it to the back end. The buffers in _gathered are reused from frame to
 * frame. Each camera goes through a fixed order: PreCull, list and view, PreRender, Submit,
 * PostRender.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/particle_effect.h"
#include "engine/render/trail_renderer.h"

namespace engine {
namespace {

bool IsLiveComponent(const Component* c) { return !c->IsDestroying() && c->IsActiveAndEnabled(); }

// Refilled each frame; the vector keeps its capacity.
template <class T, class Keep>
void LiveOfType(const Runtime& runtime, Keep&& keep, std::vector<T*>& out) {
  out.clear();
  for (Component* c : runtime.OfExactType<T>()) {
    auto* t = static_cast<T*>(c);
    if (IsLiveComponent(t) && keep(*t)) out.push_back(t);
  }
}

template <class T>
void AddSeen(const Camera& camera, const std::vector<T*>& all, std::vector<const T*>& seen) {
  for (const T* t : all) {
    if (camera.SeesLayer(t->entity().Layer())) seen.push_back(t);
  }
}

CameraView MakeView(const Camera& camera) {
  CameraView view;
  view.camera = &camera;
  view.view = camera.WorldToCameraMatrix();
  view.projection = camera.ProjectionMatrix();
  view.invertCulling = camera.InvertCulling();
  const ViewportRect& r = camera.Rect();
  const float w = static_cast<float>(camera.TargetWidth());
  const float h = static_cast<float>(camera.TargetHeight());
  // Rounds to the nearest pixel instead of cutting off, so a product that falls a hair short of a
  // whole pixel still lands on it.
  view.viewportX = static_cast<int>(std::lround(r.x * w));
  view.viewportY = static_cast<int>(std::lround(r.y * h));
  view.viewportWidth = static_cast<int>(std::lround(r.width * w));
  view.viewportHeight = static_cast<int>(std::lround(r.height * h));
  view.clear = camera.ClearMode();
  view.background = camera.BackgroundColor();
  return view;
}

}  // namespace

RenderSystem::RenderSystem(Runtime& runtime)
    : _runtime(runtime), _backend(std::make_unique<NullRenderBackend>()) {
  // The subscription captures this, so the destructor has to remove it, and the runtime must
  // outlive the system.
  _hook = _runtime.Hook(Phase::Render).Subscribe([this] { RenderFrame(); });
}

RenderSystem::~RenderSystem() { _runtime.Hook(Phase::Render).UnSubscribe(_hook); }

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
  // Keeps _backend non-null, which RenderFrame relies on; passing null goes back to drawing
  // nothing.
  _backend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderSystem::SetScreenSize(int widthPixels, int heightPixels) {
  if (widthPixels <= 0 || heightPixels <= 0) {
    Log::Error("screen size must be positive, got " + std::to_string(widthPixels) + "x" +
               std::to_string(heightPixels));
    return;
  }
  _screenWidth = widthPixels;
  _screenHeight = heightPixels;
  // Reaches existing cameras whether live or not, so one enabled later already has this size.
  for (Component* c : _runtime.OfExactType<Camera>()) {
    static_cast<Camera*>(c)->SetTargetSize(widthPixels, heightPixels);
  }
}

void RenderSystem::RenderFrame() {
  Gathered& g = _gathered;
  LiveOfType(
      _runtime, [](const Camera&) { return true; }, g.cameras);
  // By depth, keeping the scene's order among equals; an insertion sort of the few cameras
  // needs no buffer, where std::stable_sort allocates one every frame.
  for (std::size_t i = 1; i < g.cameras.size(); ++i) {
    // The strict comparison stops at an equal depth: 2, 0, 2 becomes 0, 2, 2 with the first 2
    // still ahead of the last. Lower depths are submitted first.
    for (std::size_t j = i; j > 0 && g.cameras[j]->Depth() < g.cameras[j - 1]->Depth(); --j) {
      std::swap(g.cameras[j], g.cameras[j - 1]);
    }
  }
  if (_backend->ReadsRenderLists()) {
    LiveOfType(
        _runtime, [](const MeshRenderer& r) { return r.Visible() && r.GetMesh(); }, g.renderers);
    LiveOfType(
        _runtime, [](const ParticleEffect& p) { return p.ParticleCount() > 0; }, g.particles);
    LiveOfType(
        _runtime, [](const TrailRenderer& t) { return !t.Points().empty(); }, g.trails);
    LiveOfType(
        _runtime, [](const Light&) { return true; }, g.lights);
  } else {
    // Emptied because, after a change of back end, they could still hold pointers from an earlier
    // frame to things since destroyed.
    g.renderers.clear();
    g.particles.clear();
    g.trails.clear();
    g.lights.clear();
  }

  const TimeState& time = _runtime.time();
  _backend->BeginFrame({time.frameCount, time.time, _screenWidth, _screenHeight});
  for (Camera* camera : g.cameras) {
    if (!IsLiveComponent(camera)) continue;  // an earlier camera's handler turned it off
    // Raised before the list and view are built, so a handler can still move the camera for this
    // frame. The things to draw are already gathered, so a renderer made visible here first shows
    // next frame.
    camera->PreCull.Raise(*camera);
    RenderList& list = g.list;
    list.renderers.clear();
    list.particles.clear();
    list.trails.clear();
    list.lights.clear();
    list.settings = _settings;
    AddSeen(*camera, g.renderers, list.renderers);
    AddSeen(*camera, g.particles, list.particles);
    AddSeen(*camera, g.trails, list.trails);
    for (const Light* light : g.lights) list.lights.push_back(light);  // lights reach every layer
    const CameraView view = MakeView(*camera);
    // The view is fixed by now, so a handler that moves the camera here is too late for this
    // submission.
    camera->PreRender.Raise(*camera);
    _backend->Submit(view, list);
    camera->PostRender.Raise(*camera);
  }
  _backend->EndFrame();
}

}  // namespace engine
