#include "app/screenshot_options.h"

namespace vantaro::app {

void AddScreenshotOptions(CLI::App& app, std::string& screenshotFile) {
  CLI::Option* screenshot =
      app.add_option("--screenshot", screenshotFile,
                     "write the last frame drawn to this PNG (window only; with --frames N, "
                     "the Nth frame)")
          ->type_name("FILE.png");
  if (CLI::Option* headless = app.get_option_no_throw("--headless")) screenshot->excludes(headless);
}

}  // namespace vantaro::app
