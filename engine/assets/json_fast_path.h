#pragma once
// A quicker reading of the JSON the assets are written in. The library's parser reads a text
// one character at a time through its lexer and spends most of a level's load there; this one
// scans the text in place and builds the same values (the same types: unsigned, signed and
// floating numbers as the library tells them apart; the same double for the same digits; the
// last of repeated keys, at the place of the first).
//
// It takes only what it is sure of: anything else (a text that is not valid JSON, a \u
// escape, a number out of range, nesting deeper than kMaxDepth, a byte-order mark) makes it
// answer false, and the caller reads the text with the library, which gives the value or its
// error as before.
#include <string_view>

#include "engine/assets/json.h"

namespace engine {

// True with `out` set when the text was read; false (`out` unspecified) when the library must.
bool TryParseJsonQuickly(std::string_view text, Json& out);

}  // namespace engine
