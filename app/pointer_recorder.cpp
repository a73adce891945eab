/*
 * Listens to the input phase and writes each press or release as a line of pointer script. To date
 * a change by the frame before it, the recorder carries the game times of the last two frames from
 * one call to the next, updating them on every frame, whether or not the pointer changed.
 */
#include "app/pointer_recorder.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/pointer_script.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/screen.h"

namespace vantaro::app {
namespace {

constexpr double kLineSteps = 10000;  // a line holds 4 decimals

// Prints the time as a line would and reads it back, giving the value a replay will compare with
// its frame times.
double ThroughLine(double seconds) {
  const std::string text = fmt::format("{:.4f}", seconds);
  double back = seconds;
  std::from_chars(text.data(), text.data() + text.size(), back);
  return back;
}

}  // namespace

// Rounds down to four decimals: 0.016667 becomes 166.67 steps, floored to 166, so 0.0166. Rounding
// to the nearest would give 0.0167, which is after the frame.
double PointerRecorder::ScriptTime(double frameTime) {
  double seconds = std::floor(frameTime * kLineSteps) / kLineSteps;
  // The floor of a value just below a step can print as the step above it.
  while (ThroughLine(seconds) > frameTime) seconds -= 1 / kLineSteps;
  // Stepping back from zero could go negative, so the result is held at 0.
  return std::max(seconds, 0.0);
}

std::unique_ptr<PointerRecorder> PointerRecorder::Open(engine::Runtime& runtime,
                                                       const std::string& path,
                                                       std::string& error) {
  std::ofstream out(path, std::ios::trunc);
  if (!out) {
    error = "cannot write the recording " + path;
    return nullptr;
  }
  return std::unique_ptr<PointerRecorder>(new PointerRecorder(runtime, std::move(out)));
}

PointerRecorder::PointerRecorder(engine::Runtime& runtime, std::ofstream out)
    : _runtime(runtime), _out(std::move(out)) {
  // The pointer samples first in the input phase, so this reads the frame the game will see.
  runtime.GetService<engine::PointerInput>();
  _hook = runtime.Hook(engine::Phase::Input).Subscribe([this] { OnInput(); });
  _out << "# recorded pointer: <game seconds> down|up x y (viewport)\n";
  _out.flush();
}

// The subscribed callback holds `this`, so it must be gone before the recorder is; the runtime has
// to outlive the recorder.
PointerRecorder::~PointerRecorder() { _runtime.Hook(engine::Phase::Input).UnSubscribe(_hook); }

void PointerRecorder::OnInput() {
  const engine::PointerFrame& frame = _runtime.GetService<engine::PointerInput>().Frame();
  if (frame.wentDown || frame.wentUp) {
    const double seconds = ScriptTime(_previousFrame);
    // If the written time is not after the frame before last, a replay would already reach it on
    // that earlier frame. The start, when both times are still 0, is left out, and the warning is
    // given once.
    if (seconds <= _frameBefore && _previousFrame > 0 && !_warnedStillTime) {
      _warnedStillTime = true;
      engine::Log::Warning(
          "pointer recording: game time stood still between frames; its replay may press a "
          "frame early");
    }
    engine::PointerScript line;
    // Dividing by the screen size stores the position as a fraction of the view, so it does not
    // depend on the window's size.
    line.events.push_back({seconds, frame.wentDown, frame.position / engine::Screen::Size()});
    _out << line.ToText();
    _out.flush();
    ++_events;
  }
  // The older time is saved first; in the other order both would hold the current frame's.
  _frameBefore = _previousFrame;
  _previousFrame = _runtime.time().time;
}

}  // namespace vantaro::app
