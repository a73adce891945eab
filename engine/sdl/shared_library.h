#pragma once
// Libraries the window front end opens when it first needs them. The sound mixer and the font
// library pull in dozens of libraries of their own; a headless run, which needs none of them,
// starts without loading them at all.
//
//   struct Mixer { ENGINE_DECLARE_LIBRARY_FUNCTION(Mix_OpenAudio) };
//   Mixer mixer;
//   SharedLibrary library = SharedLibrary::Open("libSDL2_mixer-2.0.so.0", error);
//   bool ok = library && library.Find("Mix_OpenAudio", mixer.Mix_OpenAudio, error);
//   mixer.Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024);
#include <string>

namespace engine {

// One function pointer member named and typed as the library's own declaration.
#define ENGINE_DECLARE_LIBRARY_FUNCTION(name) decltype(&::name) name = nullptr;

class SharedLibrary {
 public:
  // Opened for the rest of the process (closing would leave the functions dangling); empty,
  // with the reason in `error`, when it cannot be.
  static SharedLibrary Open(const char* soname, std::string& error);

  explicit operator bool() const { return _handle != nullptr; }

  // False, with the reason in `error`, when the library has no such function.
  template <class Function>
  bool Find(const char* name, Function& out, std::string& error) const {
    out = reinterpret_cast<Function>(Lookup(name, error));
    return out != nullptr;
  }

 private:
  void* Lookup(const char* name, std::string& error) const;
  void* _handle = nullptr;
};

}  // namespace engine
