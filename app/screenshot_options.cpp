/*
 * Declares the two screenshot options and turns the text of each timed one into a TimedScreenshot.
 * Text that ParseTimedScreenshot refuses becomes a CLI::ValidationError, which the parser reports
 * as bad usage. The results go straight into the caller's string and vector, which must outlive
 * the parsing.
 */
#include "app/screenshot_options.h"

#include <charconv>
#include <cmath>

namespace vantaro::app {

std::optional<TimedScreenshot> ParseTimedScreenshot(std::string_view text) {
  // The first '=' splits the text, so a file name may hold more of them: "2.5=a=b.png" gives 2.5
  // and "a=b.png".
  const std::size_t equals = text.find('=');
  // In "2.5=" the sign is at 3 and the size is 4, so no file name is left and the text is refused.
  if (equals == std::string_view::npos || equals + 1 >= text.size()) return std::nullopt;
  TimedScreenshot shot;
  const char* first = text.data();
  const char* last = text.data() + equals;
  const auto [end, error] = std::from_chars(first, last, shot.gameSeconds);
  // The number must fill everything before the '=': "2s=a.png" stops at the 's' and is refused.
  // from_chars also accepts "inf" and "nan", which the isfinite test turns away.
  if (error != std::errc() || end != last || !std::isfinite(shot.gameSeconds) ||
      shot.gameSeconds < 0) {
    return std::nullopt;
  }
  shot.file = std::string(text.substr(equals + 1));
  return shot;
}

void AddScreenshotOptions(CLI::App& app, std::string& screenshotFile,
                          std::vector<TimedScreenshot>& timedScreenshots) {
  CLI::Option* screenshot =
      app.add_option("--screenshot", screenshotFile,
                     "write the last frame drawn to this PNG (window only; with --frames N, "
                     "the Nth frame)")
          ->type_name("FILE.png");
  // Each use takes one value, and TakeAll gathers the repeats, so the callback gets them together
  // in one vector.
  CLI::Option* timed =
      app.add_option_function<std::vector<std::string>>(
             "--screenshot-at",
             [&timedScreenshots](const std::vector<std::string>& texts) {
               for (const std::string& text : texts) {
                 const std::optional<TimedScreenshot> shot = ParseTimedScreenshot(text);
                 if (!shot) {
                   throw CLI::ValidationError("--screenshot-at",
                                              "expected SECONDS=FILE.png, got '" + text + "'");
                 }
                 timedScreenshots.push_back(*shot);
               }
             },
             "write the first frame at or after SECONDS of game time to FILE.png (window only; "
             "may be given again)")
          ->type_name("SECONDS=FILE.png")
          ->allow_extra_args(false)
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  // The lookup gives null when the flag is not registered, and the exclusion is then left out.
  if (CLI::Option* headless = app.get_option_no_throw("--headless")) {
    screenshot->excludes(headless);
    timed->excludes(headless);
  }
}

}  // namespace vantaro::app
