/*
 * Turns tagged source text into the text to display plus runs of bytes that share a style.
 * ParseRichText walks the source, ParseTag recognises one tag, Apply changes the current style and
 * keeps the stack of open tags, and Emit appends text under that style. Run offsets count bytes of
 * the shown text, not of the source, so everything shown has to pass through Emit.
 */
#include "engine/ui/rich_text.h"

#include <charconv>

namespace engine {
namespace {

struct Style {
  bool bold = false;
  bool hasColor = false;
  Color color;
  bool hasSize = false;
  float size = 0;
};

enum class TagKind { Bold, Color, Size };

struct Tag {
  TagKind kind = TagKind::Bold;
  bool closing = false;
  Color color;
  float size = 0;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Accepts only 7 or 9 characters, so the digits after '#' always come in pairs and v[i + 2] stays
// in range. Without an alpha pair, alpha keeps its initial 1: "#FF8000" gives 1, 128/255, 0, 1.
bool ParseHexColor(std::string_view v, Color& out) {
  if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return false;
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
    const int hi = HexDigit(v[i + 1]), lo = HexDigit(v[i + 2]);
    if (hi < 0 || lo < 0) return false;
    channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

bool ParseSize(std::string_view v, float& out) {
  int value = 0;
  auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), value);
  // The number must use up the whole value and be positive, so "12px", "0", "-3" and a number too
  // large for int all fail, and the tag is then shown as text.
  if (error != std::errc() || end != v.data() + v.size() || value <= 0) return false;
  out = static_cast<float>(value);
  return true;
}

Tag Simple(TagKind kind, bool closing) {
  Tag tag;
  tag.kind = kind;
  tag.closing = closing;
  return tag;
}

// The tag spelled by `body` (the text between '<' and '>'), if it is one we know.
bool ParseTag(std::string_view body, Tag& tag) {
  if (body == "b" || body == "/b") {
    tag = Simple(TagKind::Bold, body[0] == '/');
    return true;
  }
  if (body == "/color") {
    tag = Simple(TagKind::Color, true);
    return true;
  }
  if (body == "/size") {
    tag = Simple(TagKind::Size, true);
    return true;
  }
  if (body.starts_with("color=")) {
    tag = Simple(TagKind::Color, false);
    return ParseHexColor(body.substr(6), tag.color);
  }
  if (body.starts_with("size=")) {
    tag = Simple(TagKind::Size, false);
    return ParseSize(body.substr(5), tag.size);
  }
  return false;
}

// Open tags, innermost last; each records the style that was in force before it.
struct OpenTag {
  TagKind kind;
  Style before;
};

bool Apply(const Tag& tag, Style& style, std::vector<OpenTag>& open) {
  if (tag.closing) {
    // Only the innermost open tag of the same kind can close; anything else is shown.
    if (open.empty() || open.back().kind != tag.kind) return false;
    // Restoring the whole saved style, rather than clearing one flag, lets nested tags of one kind
    // work: closing an inner colour brings back the outer one, and </b> keeps a bold base bold.
    style = open.back().before;
    open.pop_back();
    return true;
  }
  // Saved before the switch below changes the style, so the matching closing tag can return to it.
  open.push_back({tag.kind, style});
  switch (tag.kind) {
    case TagKind::Bold:
      style.bold = true;
      break;
    case TagKind::Color:
      style.hasColor = true;
      style.color = tag.color;
      break;
    case TagKind::Size:
      style.hasSize = true;
      style.size = tag.size;
      break;
  }
  return true;
}

void Emit(std::string& shown, std::vector<TextRun>& runs, std::string_view piece, const Style& s) {
  if (piece.empty()) return;
  const std::size_t begin = shown.size();
  shown.append(piece);
  TextRun* last = runs.empty() ? nullptr : &runs.back();
  // Text that continues the last run in the same style extends that run instead of adding one, so
  // a '<' shown literally does not split its surroundings. Colours are compared only when one is
  // set.
  if (last && last->end == begin && last->bold == s.bold && last->hasColor == s.hasColor &&
      (!s.hasColor || last->color == s.color) && last->hasSize == s.hasSize &&
      last->size == s.size) {
    last->end = shown.size();
    return;
  }
  runs.push_back({begin, shown.size(), s.bold, s.hasColor, s.color, s.hasSize, s.size});
}

}  // namespace

void ParseRichText(std::string_view source, bool richText, bool baseBold, std::string& shown,
                   std::vector<TextRun>& runs) {
  shown.clear();
  runs.clear();
  Style style;
  style.bold = baseBold;
  if (!richText) {
    Emit(shown, runs, source, style);
    return;
  }
  std::vector<OpenTag> open;
  std::size_t i = 0;
  while (i < source.size()) {
    const std::size_t lt = source.find('<', i);
    if (lt == std::string_view::npos) break;
    const std::size_t gt = source.find('>', lt + 1);
    if (gt == std::string_view::npos) break;
    Emit(shown, runs, source.substr(i, lt - i), style);
    Tag tag;
    // In "a < b <b>c</b>" the first '<' pairs with the '>' of "<b>", giving the unknown body " b
    // <b". Only that '<' is shown and the scan resumes right after it, so the real <b> is still
    // found.
    if (ParseTag(source.substr(lt + 1, gt - lt - 1), tag) && Apply(tag, style, open)) {
      i = gt + 1;
    } else {
      Emit(shown, runs, source.substr(lt, 1), style);  // show the '<' and read on after it
      i = lt + 1;
    }
  }
  // Shows what follows the last complete tag, including a '<' that has no '>' after it.
  Emit(shown, runs, source.substr(i), style);
}

}  // namespace engine
