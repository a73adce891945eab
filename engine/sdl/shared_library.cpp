/*
 * Opens a shared library and looks up its functions by name, handing failures back as text in
 * `error`.
 */
#include "engine/sdl/shared_library.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary SharedLibrary::Open(const char* soname, std::string& error) {
  SharedLibrary library;
  library._handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!library._handle) {
    // dlerror() clears the message as it returns it, so it is called once and kept.
    const char* reason = dlerror();
    error = reason ? reason : std::string("cannot open ") + soname;
  }
  return library;
}

void* SharedLibrary::Lookup(const char* name, std::string& error) const {
  if (!_handle) {
    error = std::string("no library to find ") + name + " in";
    return nullptr;
  }
  // Discards any older message, so the one read below belongs to this dlsym.
  dlerror();
  void* found = dlsym(_handle, name);
  if (!found) {
    const char* reason = dlerror();
    error = reason ? reason : std::string("no function ") + name;
  }
  return found;
}

}  // namespace engine
