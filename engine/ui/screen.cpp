/*
 * Holds one pixel size for the whole process in file-level variables, so a change shows at the
 * next call.
 */
#include "engine/ui/screen.h"

#include <algorithm>

namespace engine {
namespace {
int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
}  // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }

void Screen::SetSize(int width, int height) {
  g_width = std::max(1, width);
  g_height = std::max(1, height);
}

}  // namespace engine
