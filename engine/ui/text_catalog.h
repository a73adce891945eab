#pragma once
// Where a text named by a keyword gets its words. The game plugs in its translation service;
// until then (and in the engine's own tests and tools) a keyword reads as itself.
//
// Version() changes whenever the words may have changed (the catalog replaced, another language
// chosen), so a keyed Text looks its keyword up again at its next use, once, and never in the
// draw of an unchanged frame.
//
//   Text label;  label.SetKeyword("hud.level", {"7"});   // "Level {0}" → "Level 7"
#include <span>
#include <string>
#include <string_view>

namespace engine {

class TextCatalog {
 public:
  virtual ~TextCatalog() = default;
  // The words of a keyword in the catalog's language (the keyword itself when it has none).
  virtual std::string Translate(std::string_view keyword) const = 0;

  static std::string Lookup(std::string_view keyword);
  static unsigned Version();
  // Not owned; null goes back to keywords reading as themselves.
  static void SetCurrent(const TextCatalog* catalog);
  static const TextCatalog* Current();
  // The current catalog's words changed: keyed texts look their keywords up again.
  static void Changed();
};

// `format` with each "{N}" replaced by args[N]; a placeholder without an argument stays as it
// is, so a table's mistake shows on screen instead of stopping the game.
std::string FormatKeywordText(std::string_view format, std::span<const std::string> args);

}  // namespace engine
