#pragma once
// A scripted pointer for headless runs and replays. One event a line:
//   <game seconds> down|up [x y]
// with x and y in viewport coordinates (0..1, origin bottom-left; the centre when omitted).
// Blank lines and lines starting with '#' are skipped. The same format records a run.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

class Runtime;

struct PointerScriptEvent {
  double seconds = 0;
  bool down = false;
  Vec2 viewport{0.5f, 0.5f};
};

struct PointerScript {
  std::vector<PointerScriptEvent> events;  // in time order

  // Parses a script; on a malformed line returns nothing and sets `error` to a message naming
  // the line.
  static std::optional<PointerScript> Parse(std::string_view text, std::string& error);
  static std::optional<PointerScript> Load(const std::string& path, std::string& error);
  std::string ToText() const;
};

// Feeds a script into the runtime's pointer as game time (scaled seconds) reaches each event.
class PointerScriptPlayer {
 public:
  PointerScriptPlayer(Runtime& runtime, PointerScript script);
  ~PointerScriptPlayer();
  PointerScriptPlayer(const PointerScriptPlayer&) = delete;
  PointerScriptPlayer& operator=(const PointerScriptPlayer&) = delete;

  bool Finished() const { return _next >= _script.events.size(); }

 private:
  void OnInput();

  Runtime& _runtime;
  PointerScript _script;
  std::size_t _next = 0;
  SubscriptionId _hook = 0;
};

}  // namespace engine
