#include "engine/sdl/loaded_libraries.h"

#include <dlfcn.h>
#include <link.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_LEAK_CHECKED 1
#endif
#endif

namespace engine {

void PinLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        if (info->dlpi_name && *info->dlpi_name) {
          // NOLOAD: only a library already there; NODELETE: never unloaded from now on.
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
}

void PinLoadedLibrariesForLeakCheck() {
#if defined(ENGINE_LEAK_CHECKED)
  PinLoadedLibraries();
#endif
}

}  // namespace engine
