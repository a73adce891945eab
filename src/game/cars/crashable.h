#pragma once
// What a lot car can crash into, and what the level can remove.
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace vantaro {

// Something that can be taken out of the level (cars, collectables); the despawners at the
// road ends call it.
class IDespawnable {
 public:
  virtual ~IDespawnable() = default;
  virtual void Despawn() = 0;
};

// Something a lot car can hit (traffic cars, cyclists).
class ICrashable {
 public:
  virtual ~ICrashable() = default;
  // Raised once it has been knocked.
  virtual engine::Event<ICrashable*>& CrashedEvent() = 0;
  // The kind of thing, as crash reports name it ("traffic_car", "bicycle").
  virtual std::string Type() const = 0;
  virtual bool HasCrashed() const = 0;
  // Knocked at a world point with a force (a velocity change, mass ignored).
  virtual void OnCrashed(const engine::Vec3& crashWorldPosition, float crashForceApplied) = 0;
  virtual void Despawn() = 0;
};

}  // namespace vantaro
