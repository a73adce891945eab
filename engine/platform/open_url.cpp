#include "engine/platform/open_url.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace engine {
namespace {

constexpr std::string_view kScheme = "https://";
constexpr std::size_t kLongestUrl = 2048;
constexpr const char* kBrowserLauncher = "xdg-open";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
           return std::tolower(static_cast<unsigned char>(t)) == p;
         });
}

// What a URL may hold as it stands: letters, digits, the unreserved and reserved marks, and
// '%' for everything else escaped. No space, quote, backslash, control or non-ASCII byte.
bool IsUrlCharacter(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (std::isalnum(u)) return true;
  return u < 0x80 && std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr && c != '\0';
}

// The log shows a refused address with everything else blanked, so it cannot forge lines.
std::string Shown(std::string_view url) {
  std::string shown(url.substr(0, 200));
  std::replace_if(
      shown.begin(), shown.end(), [](char c) { return !IsUrlCharacter(c); }, '?');
  return shown;
}

bool Launch(const std::string& url) {
  char* const argv[] = {const_cast<char*>(kBrowserLauncher), const_cast<char*>(url.c_str()),
                        nullptr};
  pid_t child = 0;
  const int failed = posix_spawnp(&child, kBrowserLauncher, nullptr, nullptr, argv, environ);
  if (failed != 0) {
    Log::Warning(std::string("cannot start ") + kBrowserLauncher + ": " + std::strerror(failed));
    return false;
  }
  // The launcher hands the address to the browser and ends; reaped aside so the frame loop
  // never waits on it and no zombie is left.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  if (url.size() > kLongestUrl || !StartsWithNoCase(url, kScheme)) return false;
  const std::string_view rest = url.substr(kScheme.size());
  if (rest.empty() || rest.front() == '/') return false;  // no host
  return std::all_of(url.begin(), url.end(), IsUrlCharacter);
}

bool OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Warning("refused to open the address \"" + Shown(url) + "\": only https addresses open");
    return false;
  }
  return Launch(std::string(url));
}

}  // namespace engine
