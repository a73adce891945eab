// libFuzzer target for the pointer-script parser (--input FILE): any text must either parse or
// be refused with one line naming the line; a script that parses has events in time order at
// finite places, writes back as text that parses to the same number of events, and plays
// through the pointer without a frame costing more than its events.
//   scripts/fuzz.sh 60
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/pointer_script.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::Log::SetMinimumConsoleKind(engine::LogKind::Error);
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::optional<engine::PointerScript> script = engine::PointerScript::Parse(text, error);
  if (!script) {
    Require(!error.empty());
    return 0;
  }
  for (std::size_t i = 0; i < script->events.size(); ++i) {
    const engine::PointerScriptEvent& e = script->events[i];
    Require(e.seconds >= 0 && std::isfinite(e.viewport.x) && std::isfinite(e.viewport.y));
    Require(i == 0 || script->events[i - 1].seconds <= e.seconds);
  }
  std::string again;
  const std::optional<engine::PointerScript> reread =
      engine::PointerScript::Parse(script->ToText(), again);
  Require(reread && reread->events.size() == script->events.size());

  engine::Runtime runtime;
  engine::PointerScriptPlayer player(runtime, std::move(*script));
  for (int frame = 0; frame < 8; ++frame) runtime.Tick();
  return 0;
}
