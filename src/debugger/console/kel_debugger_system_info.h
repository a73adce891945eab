#pragma once
// What the console's system tab shows, one line each: a label by keyword and a value read from
// the running game's own services (nothing of its own is kept). A value is plain text (numbers,
// names, sizes) or, where it is a word, a keyword of the tables.
//
//   for (const KelDebuggerSystemLine& line : KelDebuggerSystemLines()) label->SetKeyword(...);
//   KelDebuggerSystemValue coins = KelDebuggerSystemLines()[i].read(facts);
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace vantaro {

// What only the console knows: its measured frame rate, and the window's size in screen points
// when the front end tells it (the drawable's pixels are the UI's screen size).
struct KelDebuggerSystemFacts {
  std::optional<float> framesPerSecond;
  std::optional<glm::ivec2> windowPoints;
};

struct KelDebuggerSystemValue {
  std::string text;     // shown as it stands, unless a keyword is given
  std::string keyword;  // a word of the tables, with its placeholders' arguments
  std::vector<std::string> args;
};

struct KelDebuggerSystemLine {
  std::string_view labelKeyword;
  KelDebuggerSystemValue (*read)(const KelDebuggerSystemFacts& facts);
};

std::span<const KelDebuggerSystemLine> KelDebuggerSystemLines();

// "Linux x86_64": the system and processor the build was made for.
std::string_view KelDebuggerPlatformName();

}  // namespace vantaro
