#pragma once
// The engine reaching into the game and the command line, which it must never do.
#include "engine/core/entity.h"
#include "src/game/lot/parking_lot.h"
#include <app/game_run.h>
