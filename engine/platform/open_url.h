#pragma once
// Opens a web address in the system's browser: xdg-open is started directly (no shell ever
// reads the address), with the address as its one argument. Only https addresses made of
// plain URL characters are opened; anything else is refused with a warning, since an address
// may come from data the game does not control.
#include <string_view>

namespace engine {

bool IsOpenableUrl(std::string_view url);
// False when refused or when the browser could not be started.
bool OpenUrl(std::string_view url);

}  // namespace engine
