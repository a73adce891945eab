// vantaro_level_gen [assets folder]: makes the level templates, the themes' scenery and the lot
// cars of each priority from tools/level_gen/layouts.json into the assets folder (assets/ by
// default), and tunes the level catalog's records by tools/level_gen/difficulty.json. Run from
// the project root after changing a layout, a look, the cars' lot car or the difficulty curve,
// then commit what it wrote.
#include <cstdio>
#include <string>

#include "tools/level_gen/level_gen.h"

int main(int argc, char** argv) {
  const std::string assets = argc > 1 ? argv[1] : "assets";
  std::string error;
  if (!vantaro::level_gen::WriteAllFiles("tools/level_gen/layouts.json", assets, assets, error)) {
    std::fprintf(stderr, "level_gen: %s\n", error.c_str());
    return 1;
  }
  std::printf("level templates, scenery and level catalog written to %s\n", assets.c_str());
  return 0;
}
