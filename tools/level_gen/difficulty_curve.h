#pragma once
// The difficulty curve: how the level records of each layout get harder along the level order,
// as tools/level_gen/difficulty.json writes it:
//
//   {"layouts": [{
//     "layout": "single_lot_layout",
//     "stages": [{"from": 11, "SpawnSequenceText": "1-0-0-0-1-0-0-0-0-0-0-0-0", "CarCount": [6]},
//                {"from": 21, "CarCount": [7]}, ...],
//     "TrafficFlowSpeed": {"from": 11, "to": 115, "start": 3.8, "end": 5.2},
//     "speedModes": {"from": 61, "cycle": ["InstantSpeedChange", ...], "spread": 1,
//                    "MinSpeedDuration": 3, "MaxSpeedDuration": 2}}]}
//
// "layout" may also be a list of layouts that share one curve. A record is tuned by the first entry
// of the level order that plays it (a name played again later keeps what its first entry gave it).
// Its layout's stages that begin at or before that entry set their fields in turn, the later over
// the earlier, so a stage names only what changes. A record first played before the first stage, or
// not played at all, is left alone: the opening levels stay as they were written.
//
// TrafficFlowSpeed, when given, runs in a straight line from `start` at entry `from` to `end`
// at entry `to` (held beyond both), in hundredths. From entry `speedModes.from` on, records
// with no bicycle lane, reversed road or mirrored view take the modes of `cycle` in turn, in
// the order they are first played (earlier records keep their own); every tuned record with a
// speed mode then swings `spread` either side of its flow speed for the durations given.
#include <string>
#include <vector>

#include "engine/assets/json.h"

namespace vantaro::level_gen {

// The level list of the game scene (Templates/Game.json): the names in the order they play.
std::vector<std::string> LevelOrderOf(const engine::Json& gameScene);

// Tunes `catalog` (Records/VantaroLevelData.json) in place. False, with `error` naming the
// layout and what is wrong, when the curve is malformed or names a layout the catalog lacks.
bool ApplyDifficultyCurve(const engine::Json& curve, const std::vector<std::string>& levelOrder,
                          engine::Json& catalog, std::string& error);

}  // namespace vantaro::level_gen
