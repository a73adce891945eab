/*
 * Connects a component to its entity and the runtime. Switching it on or off keeps OnEnable and
 * OnDisable strictly paired and updates the runtime's per-frame lists before either callback runs.
 * Coroutines are handed to the runtime's routines with the component as owner, which is how they
 * can be stopped together.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/entity.h"
#include "engine/core/runtime.h"

namespace engine {

Transform& Component::transform() const { return _entity->transform(); }
Runtime& Component::runtime() const { return _entity->runtime(); }

void Component::FixedUpdate() { runtime().DropPerFrameCall(this, PerFrameCall::FixedUpdate); }
void Component::Update() { runtime().DropPerFrameCall(this, PerFrameCall::Update); }
void Component::LateUpdate() { runtime().DropPerFrameCall(this, PerFrameCall::LateUpdate); }

bool Component::IsActiveAndEnabled() const {
  return _enabled && !_removed && _entity->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // The new flag is stored even when no callback may run yet; the entity reads it when it next
  // becomes active.
  if (_removed || IsDestroying() || !_awoken || !_entity->ActiveInHierarchy()) return;
  if (enabled && !_enabledCalled) {
    // Marked before the callback, so an OnEnable that disables its own component gets the matching
    // OnDisable.
    _enabledCalled = true;
    runtime().RefreshPerFrameCalls(this);
    OnEnable();
    if (!_started) runtime().QueueStart(this);
  } else if (!enabled && _enabledCalled) {
    _enabledCalled = false;
    runtime().RefreshPerFrameCalls(this);
    OnDisable();
  }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  // The refused routine never runs, and the caller gets an empty handle.
  if (IsDestroying() || _removed || !_entity->ActiveInHierarchy()) return {};
  return runtime().routines().Start(std::move(routine), this);
}

void Component::StopCoroutine(RoutineHandle& handle) {
  runtime().routines().Stop(handle.state());
  handle.Reset();
}

void Component::StopAllCoroutines() { runtime().routines().StopOwnedBy(this); }

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // If demangling fails, the mangled name is used instead.
  std::string name = (status == 0 && demangled) ? demangled : mangled;
  // The demangler allocates with malloc, so the buffer is released with free, which accepts null.
  std::free(demangled);
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
