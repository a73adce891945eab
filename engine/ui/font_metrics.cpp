/*
 * Holds the metrics shared by all texts, with a built-in font as fallback.
 */
#include "engine/ui/font_metrics.h"

namespace engine {
namespace {
const FixedAdvanceFont kDefaultFont;
const FontMetrics* g_currentFont = &kDefaultFont;
unsigned g_version = 0;
}  // namespace

const FontMetrics& FontMetrics::Current() { return *g_currentFont; }
unsigned FontMetrics::Version() { return g_version; }

void FontMetrics::SetCurrent(const FontMetrics* metrics) {
  g_currentFont = metrics ? metrics : &kDefaultFont;
  // Counts every call, even one that sets the same metrics again.
  ++g_version;
}

}  // namespace engine
