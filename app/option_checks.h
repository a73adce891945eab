#pragma once
// Checks of command-line values with plain messages, for options CLI11 would otherwise accept
// as they come ("nan" is a float, "-1" frames runs for ever) or refuse with its own wording (a
// 300-digit range). Each checks the text before it is converted, so a value that passes always
// fits the option's type:
//
//   app.add_option("--levels", levels)->check(WholeNumberCheck(1, INT_MAX));
//   // vantaro --levels 0  ->  "--levels: expected a whole number ≥ 1, got '0'"
#include <CLI/CLI.hpp>

#include <cstdint>
#include <limits>

namespace vantaro::app {

// A decimal whole number from `least` to `most` (no sign for a least of 0 or more).
CLI::Validator WholeNumberCheck(long long least, long long most = std::numeric_limits<int>::max());
// A whole number that fits 64 bits without a sign: a seed.
CLI::Validator SeedCheck();
// A finite decimal number from `least` to `most`.
CLI::Validator NumberCheck(double least, double most = std::numeric_limits<float>::max());
// A file or folder name that is not empty (an empty one would silently mean the default).
CLI::Validator NonEmptyCheck();

}  // namespace vantaro::app
