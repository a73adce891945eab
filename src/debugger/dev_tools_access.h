#pragma once
// Whether the developer tools may run: always in a development build, and in a release build
// only when the run was started with --dev-tools. The tools that wipe the player's progress or
// crash the game on purpose ask here before they act.
#include <optional>

namespace vantaro::DevToolsAccess {

// A build without NDEBUG.
bool IsDevelopmentBuild();
// --dev-tools was given.
void SetRequested(bool requested);
bool Enabled();

// Tests stand in for a release build (false) or a development one; none: the build's own.
void SetDevelopmentBuildForTesting(std::optional<bool> developmentBuild);

}  // namespace vantaro::DevToolsAccess
