/*
 * Holds the metrics pointer shared by all texts and the counter that moves on every SetCurrent
 * call, even one passing the same metrics.
 */
#include "engine/ui/font_metrics.h"

namespace engine {
namespace {
const FixedAdvanceFont kDefaultFont;
const FontMetrics* g_current = &kDefaultFont;
unsigned g_version = 0;
}  // namespace

const FontMetrics& FontMetrics::Current() { return *g_current; }
unsigned FontMetrics::Version() { return g_version; }

void FontMetrics::SetCurrent(const FontMetrics* metrics) {
  g_current = metrics ? metrics : &kDefaultFont;
  ++g_version;
}

}  // namespace engine
