#include "engine/platform/open_url.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/log.h"
#include "engine/sdl/sdl_library.h"

namespace engine {
namespace {

constexpr std::string_view kSchemes[] = {"http://", "https://", "mailto:"};
constexpr std::size_t kLongestUrl = 2048;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
           return std::tolower(static_cast<unsigned char>(t)) == p;
         });
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  if (url.size() > kLongestUrl) return false;
  const bool knownScheme = std::any_of(std::begin(kSchemes), std::end(kSchemes),
                                       [&](std::string_view s) { return StartsWithNoCase(url, s); });
  if (!knownScheme) return false;
  const auto rest = url.substr(url.find(':') + 1);
  if (rest.find_first_not_of('/') == std::string_view::npos) return false;  // nothing after it
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= ' ' || u == 0x7F;
  });
}

bool OpenUrl(std::string_view url) {
  const std::string text(url);
  if (!IsOpenableUrl(url)) {
    // Shown with its control characters blanked, so it cannot forge lines of the log.
    std::string shown = text.substr(0, 200);
    std::replace_if(shown.begin(), shown.end(), [](char c) {
      return static_cast<unsigned char>(c) < ' ' || c == 0x7F;
    }, '?');
    Log::Error("refused to open the address \"" + shown + "\"");
    return false;
  }
  if (!LoadSdl("a web browser")) return false;
  if (Sdl().SDL_OpenURL(text.c_str()) != 0) {
    Log::Warning("cannot open " + text + ": " + Sdl().SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
