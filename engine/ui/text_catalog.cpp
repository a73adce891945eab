/*
 * Holds the current catalog and a version number that keyed texts compare with the one they last
 * read, and fills numbered placeholders in the words found.
 */
#include "engine/ui/text_catalog.h"

#include <charconv>

namespace engine {
namespace {
const TextCatalog* g_catalog = nullptr;
// Starts at 1, so a reader's initial 0 counts as not yet read.
unsigned g_version = 1;
}  // namespace

std::string TextCatalog::Lookup(std::string_view keyword) {
  return g_catalog ? g_catalog->Translate(keyword) : std::string(keyword);
}

unsigned TextCatalog::Version() { return g_version; }

void TextCatalog::SetCurrent(const TextCatalog* catalog) {
  g_catalog = catalog;
  ++g_version;
}

const TextCatalog* TextCatalog::Current() { return g_catalog; }

void TextCatalog::Changed() { ++g_version; }

std::string FormatKeywordText(std::string_view format, std::span<const std::string> args) {
  std::string out;
  out.reserve(format.size());
  for (std::size_t i = 0; i < format.size();) {
    if (format[i] == '{') {
      const std::size_t close = format.find('}', i + 1);
      std::size_t index = 0;
      if (close != std::string_view::npos && close > i + 1) {
        const char* first = format.data() + i + 1;
        const char* last = format.data() + close;
        const auto [end, error] = std::from_chars(first, last, index);
        // The braces must hold just an index within args: "{0}/{1}" with the single argument "3"
        // gives "3/{1}". Otherwise only the '{' is copied and scanning goes on after it. Inserted
        // arguments are not scanned again.
        if (error == std::errc() && end == last && index < args.size()) {
          out += args[index];
          i = close + 1;
          continue;
        }
      }
    }
    out += format[i++];
  }
  return out;
}

}  // namespace engine
