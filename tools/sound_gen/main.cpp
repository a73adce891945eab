// vantaro_sound_gen [folder]: synthesises the game's sound clips into the folder
// (assets/Sounds by default). Run from the project root after changing a recipe, then commit
// the clips with the recipe.
#include <cstdio>
#include <string>

#include "tools/sound_gen/sound_gen.h"

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "assets/Sounds";
  std::string error;
  if (!vantaro::sound_gen::WriteAllClips(folder, error)) {
    std::fprintf(stderr, "sound_gen: %s\n", error.c_str());
    return 1;
  }
  std::printf("clips written to %s\n", folder.c_str());
  return 0;
}
