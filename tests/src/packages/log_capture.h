/*
 * Subscribes to the engine's log stream on construction and unsubscribes on destruction, so a test
 * limits what is recorded by the scope of the object. Count, Find and Errors search the lines in
 * the order they were written, and each capture holds its own lines when several are alive at
 * once.
 */
#pragma once
// Keeps every engine log message written while it lives, with the game time it was written at.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace vantaro::testing {

class LogCapture {
 public:
  struct Line {
    engine::LogKind kind;
    std::string message;
    double seconds;
  };

  LogCapture() {
    _id = engine::Log::Stream().Subscribe([this](const engine::LogMessage& m) {
      // Messages can be written while no runtime is current; those get time 0, as there is no game
      // clock to read.
      const double now = engine::Runtime::HasCurrent() ? engine::Time::Seconds() : 0;
      lines.push_back({m.kind, m.message, now});
    });
  }
  ~LogCapture() { engine::Log::Stream().UnSubscribe(_id); }
  // A copy would unsubscribe the same id a second time, and the callback would go on filling the
  // original's lines.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Lines that contain the text, of any kind.
  int Count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const Line& l) {
      return l.message.find(text) != std::string::npos;
    }));
  }
  // Gives the first match, or null. The pointer goes into lines, so a message logged later can
  // invalidate it.
  const Line* Find(std::string_view text) const {
    for (const Line& l : lines) {
      if (l.message.find(text) != std::string::npos) return &l;
    }
    return nullptr;
  }
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const Line& l : lines) {
      if (l.kind == engine::LogKind::Error) errors.push_back(l.message);
    }
    return errors;
  }

  std::vector<Line> lines;

 private:
  engine::SubscriptionId _id = 0;
};

}  // namespace vantaro::testing
