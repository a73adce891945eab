/*
 * Turns pointer scripts into timed events and plays them back. Load reads a file and hands its
 * text to Parse, which checks, collects and sorts the events; ToText writes them out again. The
 * player walks the sorted list with a single index from the input phase, so its playback rests on
 * the order Parse sets.
 */
#include "engine/platform/pointer_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/escaped_text.h"
#include "engine/core/runtime.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

// The words are views into `line`, good only while its text lives. A '\r' counts as a gap, so
// files with CRLF line ends parse alike.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  // The whole text must be used up: "1.5" passes, "1.5s" does not.
  const auto* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, out);
  return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

std::optional<PointerScript> PointerScript::Parse(std::string_view text, std::string& error) {
  PointerScript script;
  int lineNumber = 0;
  while (!text.empty()) {
    const auto newline = text.find('\n');
    const std::string_view line = text.substr(0, newline);
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    ++lineNumber;
    const auto words = SplitWords(line);
    // SplitWords yields no empty word, so front() has a character to read.
    if (words.empty() || words[0].front() == '#') continue;
    PointerScriptEvent event;
    // A NaN time fails the >= test as well, which keeps the comparison in the sort below valid.
    const bool timeOk = ParseNumber(words[0], event.seconds) && event.seconds >= 0;
    const bool kindOk = words.size() >= 2 && (words[1] == "down" || words[1] == "up");
    const bool shapeOk = words.size() == 2 || words.size() == 4;
    bool positionOk = true;
    if (words.size() == 4) {
      // A position that is no number at all would reach every hit test.
      positionOk = ParseNumber(words[2], event.viewport.x) &&
                   ParseNumber(words[3], event.viewport.y) && std::isfinite(event.viewport.x) &&
                   std::isfinite(event.viewport.y);
    }
    if (!timeOk || !kindOk || !shapeOk || !positionOk) {
      error =
          fmt::format("pointer script line {}: expected \"<seconds> down|up [x y]\", got \"{}\"",
                      lineNumber, EscapedText(line));
      return std::nullopt;
    }
    event.down = words[1] == "down";
    script.events.push_back(event);
  }
  // Stable, so a down and an up at the same second keep their order in the script.
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const auto& a, const auto& b) { return a.seconds < b.seconds; });
  return script;
}

std::optional<PointerScript> PointerScript::Load(const std::string& path, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = fmt::format("cannot read pointer script \"{}\"", path);
    return std::nullopt;
  }
  std::stringstream text;
  text << file.rdbuf();
  return Parse(text.str(), error);
}

std::string PointerScript::ToText() const {
  std::string out;
  for (const auto& e : events) {
    // Four decimals are kept: a press at 0.25 s in the centre becomes "0.2500 down 0.5000 0.5000".
    out += fmt::format("{:.4f} {} {:.4f} {:.4f}\n", e.seconds, e.down ? "down" : "up", e.viewport.x,
                       e.viewport.y);
  }
  return out;
}

PointerScriptPlayer::PointerScriptPlayer(Runtime& runtime, PointerScript script)
    : _runtime(runtime), _script(std::move(script)) {
  _runtime.GetService<PointerInput>();  // sampling must exist before the script feeds it
  _hook = _runtime.Hook(Phase::Input).Subscribe([this] { OnInput(); });
}

// The subscription captures `this`, so it must end with the player, and the runtime must still be
// alive here.
PointerScriptPlayer::~PointerScriptPlayer() { _runtime.Hook(Phase::Input).UnSubscribe(_hook); }

void PointerScriptPlayer::OnInput() {
  const double now = _runtime.time().time;
  PointerInput& pointer = _runtime.GetService<PointerInput>();
  // Sends everything that is due, once and in order: with events at 1.00 and 1.01, a frame at 1.02
  // sends both.
  while (_next < _script.events.size() && _script.events[_next].seconds <= now) {
    const PointerScriptEvent& e = _script.events[_next++];
    pointer.SetPointer(e.down, e.viewport * Screen::Size());
  }
}

}  // namespace engine
