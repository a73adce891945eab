/*
 * Works out on each call whether the developer tools are enabled, from the build kind fixed at
 * compile time and a request flag that holds until it is set again.
 */
#include "src/debugger/dev_tools_access.h"

namespace vantaro::DevToolsAccess {
namespace {

#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

bool g_requested = false;
std::optional<bool> g_developmentBuildForTesting;

}  // namespace

// An override of false still counts as set, so it wins over the build's own value.
bool IsDevelopmentBuild() { return g_developmentBuildForTesting.value_or(kDevelopmentBuild); }

void SetRequested(bool requested) { g_requested = requested; }

bool Enabled() { return IsDevelopmentBuild() || g_requested; }

void SetDevelopmentBuildForTesting(std::optional<bool> developmentBuild) {
  g_developmentBuildForTesting = developmentBuild;
}

}  // namespace vantaro::DevToolsAccess
