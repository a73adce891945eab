#pragma once
// Splits a text into styled runs. With rich text on, <b>…</b>, <color=#RRGGBB>…</color>
// (or #RRGGBBAA) and <size=N>…</size> change the style and are removed from what is shown;
// anything else that looks like a tag — unknown, malformed or unbalanced — is shown as written.
// With rich text off the whole text is one run shown literally (player-chosen text is never
// parsed).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct TextRun {
  std::size_t begin = 0;  // byte range in the shown text
  std::size_t end = 0;
  bool bold = false;
  bool hasColor = false;  // false: the label's own colour
  Color color;
  bool hasSize = false;  // false: the label's font size
  float size = 0;
};

// Fills `shown` with the text to display and `runs` with its styles (reusing their storage).
void ParseRichText(std::string_view source, bool richText, bool baseBold, std::string& shown,
                   std::vector<TextRun>& runs);

}  // namespace engine
