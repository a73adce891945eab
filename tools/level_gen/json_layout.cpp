/*
 * Turns a JSON value into indented text, deciding level by level whether it goes on one line or
 * several. WriteJson starts the recursion at indent 0. Write asks FitsOnOneLine first, then either
 * appends the text from Inline or opens a bracket and calls itself for the children, two spaces
 * deeper.
 */
#include "tools/level_gen/json_layout.h"

namespace vantaro::level_gen {
namespace {

constexpr size_t kLineWidth = 140;

bool IsPlain(const engine::Json& json) { return !json.is_object() && !json.is_array(); }

// Written on one line: plain values, and lists or records of them (a record may hold lists of
// plain values), as long as the line stays short.
std::string Inline(const engine::Json& json) {
  if (IsPlain(json)) return json.dump();
  std::string out = json.is_array() ? "[" : "{";
  bool first = true;
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (!first) out += ", ";
    first = false;
    if (json.is_object()) out += engine::Json(it.key()).dump() + ": ";
    out += Inline(*it);
  }
  return out + (json.is_array() ? "]" : "}");
}

// Looks two levels down: [[1, 2], [3, 4]] may stay on one line, but an object inside or a third
// level of lists breaks it. The width counts the indent and the value's own text: at indent 4, 136
// characters fit and 137 do not.
bool FitsOnOneLine(const engine::Json& json, size_t indent) {
  if (IsPlain(json)) return true;
  for (const engine::Json& value : json) {
    if (value.is_object()) return false;
    if (value.is_array()) {
      for (const engine::Json& inner : value) {
        if (!IsPlain(inner)) return false;
      }
    }
  }
  return indent + Inline(json).size() <= kLineWidth;
}

void Write(const engine::Json& json, size_t indent, std::string& out) {
  if (FitsOnOneLine(json, indent)) {
    out += Inline(json);
    return;
  }
  const std::string pad(indent + 2, ' ');
  out += json.is_array() ? "[\n" : "{\n";
  bool first = true;
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (!first) out += ",\n";
    first = false;
    out += pad;
    if (json.is_object()) out += engine::Json(it.key()).dump() + ": ";
    Write(*it, indent + 2, out);
  }
  out += "\n" + std::string(indent, ' ') + (json.is_array() ? "]" : "}");
}

}  // namespace

std::string WriteJson(const engine::Json& json) {
  std::string out;
  Write(json, 0, out);
  return out + "\n";
}

}  // namespace vantaro::level_gen
