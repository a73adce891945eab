#include "engine/sdl/loaded_libraries.h"

#include <dlfcn.h>
#include <link.h>

#include <cstddef>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_LEAK_CHECKED 1
#endif
#endif

namespace engine {

void PinLoadedLibraries() {
  // The names first, the dlopen calls after: a dlopen inside the walk holds the loader's locks
  // in the other order than a dlopen on another thread (the sound device opening) and both wait.
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* found) {
        if (info->dlpi_name && *info->dlpi_name) {
          static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
        }
        return 0;
      },
      &names);
  // NOLOAD: only a library already there; NODELETE: never unloaded from now on.
  for (const std::string& name : names)
    dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

void PinLoadedLibrariesForLeakCheck() {
#if defined(ENGINE_LEAK_CHECKED)
  PinLoadedLibraries();
#endif
}

}  // namespace engine
