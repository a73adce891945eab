/*
 * Registers the window's size and sample count as options that write into the caller's variables,
 * which must outlive parsing, and sets the help's footer.
 */
#include "app/window_options.h"

#include <optional>
#include <string>

namespace vantaro::app {

void AddWindowOptions(CLI::App& app, engine::WindowSize& windowSize, int& multisamples) {
  CLI::Option* window =
      app.add_option_function<std::string>(
             "--window",
             [&windowSize](const std::string& text) {
               // The caller's size changes only once the text has parsed; a bad one ends parsing
               // with an error.
               const std::optional<engine::WindowSize> size = engine::ParseWindowSize(text);
               if (!size)
                 throw CLI::ValidationError("--window", "expected WxH, got '" + text + "'");
               windowSize = *size;
             },
             "the window's size in screen points, e.g. 432x768 (default: 9:16 at 90 % of the "
             "display's usable height)")
          ->type_name("WxH");
  CLI::Option* samples =
      app.add_option("--multisamples", multisamples,
                     "samples per pixel of the drawn frame, 0 to 16 (default: 4, or none on a "
                     "software rasteriser)")
          ->check(CLI::Range(0, 16))
          ->type_name("N");
  // Finds only an option already registered; if --headless came later, neither exclusion would be
  // set.
  if (CLI::Option* headless = app.get_option_no_throw("--headless")) {
    window->excludes(headless);
    samples->excludes(headless);
  }
  app.footer(kWindowKeys);
}

}  // namespace vantaro::app
