#include "app/window_options.h"

#include <optional>
#include <string>

namespace vantaro::app {

void AddWindowOptions(CLI::App& app, engine::WindowSize& windowSize) {
  CLI::Option* window =
      app.add_option_function<std::string>(
             "--window",
             [&windowSize](const std::string& text) {
               const std::optional<engine::WindowSize> size = engine::ParseWindowSize(text);
               if (!size)
                 throw CLI::ValidationError("--window", "expected WxH, got '" + text + "'");
               windowSize = *size;
             },
             "the window's size in screen points, e.g. 432x768 (default: 9:16 at 90 % of the "
             "display's usable height)")
          ->type_name("WxH");
  if (CLI::Option* headless = app.get_option_no_throw("--headless")) window->excludes(headless);
  app.footer(kWindowKeys);
}

}  // namespace vantaro::app
