#pragma once
// A lot that knows its level and a screen, which it must never do.
#include "src/game/lot/may_drive_query.h"
#include "src/game/level/level_loader.h"
  #  include "src/game/screens/panels/in_game_panel.h"
// #include "src/game/level/in_a_comment.h" is not an include
