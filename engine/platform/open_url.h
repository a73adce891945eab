#pragma once
// Opens a web address in the system's browser (xdg-open on Linux, through SDL, which hands
// the address over as one argument: no shell ever reads it). Only http, https and mailto
// addresses without spaces or control characters are opened; anything else is refused and
// logged, since an address often comes from remote data.
#include <string_view>

namespace engine {

bool IsOpenableUrl(std::string_view url);
// False when refused or when the system could not start a browser.
bool OpenUrl(std::string_view url);

}  // namespace engine
