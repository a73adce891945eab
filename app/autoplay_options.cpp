/*
 * Binds the switches of an automatically played or recorded run to an AutoplayOptions, which must
 * outlive the parse because the parser writes straight into its fields.
 */
#include "app/autoplay_options.h"

#include "app/option_checks.h"

namespace vantaro::app {

void AddAutoplayOptions(CLI::App& app, AutoplayOptions& options) {
  app.add_flag("--autoplay", options.autoplay, "the built-in player plays");
  app.add_option("--autoplay-skill", options.skill,
                 "how carefully the built-in player plays, 0 (careless) to 1 (careful)")
      ->check(NumberCheck(0, 1));
  // Sets only its own field; it does not turn --autoplay on.
  app.add_flag(
      "--autoplay-rewarded", options.rewarded,
      "the built-in player also watches rewarded ads: to multiply a win's coins when the "
      "arrow is on x5 or more, to skip a level it failed twice in a row, to take a progress "
      "car and for 3 more chest keys");
  // The check applies to a value that is given, so the default of 0 can still stand for no limit.
  app.add_option("--levels", options.levels, "stop after this many completed levels, won or lost")
      ->check(WholeNumberCheck(1));
  app.add_option("--report", options.reportFile,
                 "write one JSON line per completed level, and a summary line at the end")
      ->type_name("FILE")
      ->check(NonEmptyCheck());
  app.add_option("--record", options.recordFile,
                 "write every pointer press and release as a script for --input")
      ->type_name("FILE")
      ->check(NonEmptyCheck());
}

}  // namespace vantaro::app
