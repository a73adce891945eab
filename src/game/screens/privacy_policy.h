#pragma once
// The privacy policy's web address (a setting of the build, never shown) and how it is opened:
// through a hook the front end sets (the window opens the system's browser); headless runs
// set none, and the request is only logged.
#include <functional>
#include <string>
#include <string_view>

namespace vantaro::PrivacyPolicy {

inline constexpr std::string_view DefaultAddress = "https://vantaro.example/privacy";

using UrlOpener = std::function<bool(std::string_view url)>;
void SetUrlOpener(UrlOpener opener);
void SetAddress(std::string address);
const std::string& Address();

// True when the hook took the address.
bool Open();

}  // namespace vantaro::PrivacyPolicy
