#!/usr/bin/env bash
# The include check names each forbidden include of a small tree, and only those.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
output=$("$here/../../scripts/check_includes.sh" "$here/include_check")
status=$?
expected='engine/render/draws_the_game.h:4:#include "src/game/lot/parking_lot.h": engine/ must not include src/
engine/render/draws_the_game.h:5:#include <app/game_run.h>: engine/ must not include app/
src/game/lot/lot_rule.h:4:#include "src/game/level/level_loader.h": src/game/lot/ must not include src/game/level/
src/game/lot/lot_rule.h:5:  #  include "src/game/screens/panels/in_game_panel.h": src/game/lot/ must not include src/game/screens/'
if [ "$status" -ne 1 ]; then echo "the check ended with $status, not 1"; exit 1; fi
if ! diff <(echo "$expected") <(echo "$output" | sort); then echo "the check named other includes"; exit 1; fi
echo "every forbidden include named"
