#pragma once
// Base of the game's single-instance controllers. `Instance()` finds the one T among the loaded
// scenes (inactive ones included) and remembers it; with none or several there is no answer,
// and nothing is remembered, so the next call looks again.
//
//   class KelGameController : public SingletonComponent<KelGameController> { ... };
//   if (auto* controller = KelGameController::Instance()) controller->...;
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace vantaro {

template <class T>
class SingletonComponent : public engine::Component {
 public:
  // The single T, or null. An instance whose destruction was requested no longer counts: it
  // receives no more callbacks, and a replacement made in the same frame must win.
  static T* Instance() {
    if (!engine::Runtime::HasCurrent()) return nullptr;
    engine::Runtime& runtime = engine::Runtime::Current();
    if (T* cached = _instance.Get();
        cached && !cached->IsDestroying() && &cached->runtime() == &runtime) {
      return cached;
    }
    _instance.Reset();
    const std::vector<T*> found = runtime.template FindAll<T>(/*includeInactive=*/true);
    if (found.size() != 1) return nullptr;
    _instance = found.front();
    return found.front();
  }

 protected:
  SingletonComponent() = default;

 private:
  static inline engine::Ref<T> _instance;
};

}  // namespace vantaro
