#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <memory>

#include "app/validate_command.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"

int main(int argc, char** argv) {
  CLI::App app{"Vantaro: send the cars out of the lot into the traffic."};
  bool headless = false;
  int frames = 0;
  std::uint64_t seed = 1;
  app.add_flag("--headless", headless, "run without a window, on a simulated clock");
  app.add_option("--frames", frames, "stop after this many frames (0: run until quit)");
  app.add_option("--seed", seed, "seed of every random draw");
  AddValidateCommand(app);
  CLI11_PARSE(app, argc, argv);

  engine::Runtime runtime(std::make_unique<engine::SimulatedClock>(), seed);
  int count = 0;
  while ((frames <= 0 || count < frames) && !runtime.QuitRequested()) {
    runtime.Tick();
    ++count;
    if (frames <= 0 && count >= 600) break;
  }
  std::printf("frames: %d\n", count);
  return 0;
}
