/*
 * Tunes the catalog's level records by their place in the level order. ApplyDifficultyCurve
 * numbers each level name by its first entry, then takes the curves one at a time: ParseLayout
 * checks the curve, LevelsOf finds the records, and Tune writes to them in the order they are
 * first played. The writes go straight into the catalog, so when a later curve fails, the edits of
 * the earlier ones are already there.
 */
#include "tools/level_gen/difficulty_curve.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace vantaro::level_gen {
namespace {

constexpr const char* kDefaultMode = "Default";

struct SpeedRamp {
  int from = 0, to = 0;
  double start = 0, end = 0;

  // The clamp holds the end values outside the ramp, and ParseLayout ensures `to` is above `from`,
  // so the divisor is never zero. From 3.8 at 11 to 5.2 at 115, entry 63 is 52/104 of the way and
  // gets 4.5.
  double At(int entry) const {
    const double t = std::clamp(static_cast<double>(entry - from) / (to - from), 0.0, 1.0);
    return start + (end - start) * t;
  }
};

struct SpeedModes {
  int from = 0;
  std::vector<std::string> cycle;
  double spread = 0;
  // Kept as JSON so the numbers go into the records just as the curve gives them.
  engine::Json minSeconds, maxSeconds;
};

struct LayoutCurve {
  std::string layout;                // for messages: the first of them
  std::vector<std::string> layouts;  // that share the curve
  std::vector<engine::Json> stages;  // each with its "from", in order
  std::optional<SpeedRamp> speed;
  std::optional<SpeedModes> modes;
};

double Hundredths(double value) { return std::round(value * 100) / 100; }

// Looks for the key before reading it, since a const lookup cannot add a missing one. A number
// written as 11.0 is not an integer here.
bool IsInt(const engine::Json& json, const char* key) {
  return json.is_object() && json.contains(key) && json[key].is_number_integer();
}
bool IsNumber(const engine::Json& json, const char* key) {
  return json.is_object() && json.contains(key) && json[key].is_number();
}

bool Fail(std::string& error, const std::string& layout, const std::string& problem) {
  error = "difficulty curve of " + layout + ": " + problem;
  return false;
}

bool ParseLayout(const engine::Json& json, LayoutCurve& out, std::string& error) {
  // A single name is wrapped in a list, so the code below handles one form only.
  const engine::Json names =
      json.is_object() && json.contains("layout") && json["layout"].is_string()
          ? engine::Json::array({json["layout"]})
          : json.value("layout", engine::Json());
  if (!names.is_array() || names.empty() ||
      !std::all_of(names.begin(), names.end(),
                   [](const engine::Json& n) { return n.is_string(); })) {
    return Fail(error, "a layout", "every entry needs a \"layout\" name or a list of them");
  }
  for (const engine::Json& name : names) out.layouts.push_back(name.get<std::string>());
  out.layout = out.layouts.front();
  if (!json.contains("stages") || !json["stages"].is_array() || json["stages"].empty()) {
    return Fail(error, out.layout, "\"stages\" must be a list of at least one stage");
  }
  // Starting at 0 makes the first stage begin at entry 1 or later, and each stage must begin after
  // the last: 11, 21 passes and 11, 11 fails. Tune stops at the first stage that is too late, so
  // it relies on this order.
  int previous = 0;
  for (const engine::Json& stage : json["stages"]) {
    if (!IsInt(stage, "from") || stage["from"].get<int>() <= previous) {
      return Fail(error, out.layout, "every stage needs a \"from\" entry after the last stage's");
    }
    // LevelName is what matches a record to the level order.
    if (stage.contains("LevelName"))
      return Fail(error, out.layout, "a stage cannot rename a level");
    previous = stage["from"].get<int>();
    out.stages.push_back(stage);
  }
  if (json.contains("TrafficFlowSpeed")) {
    const engine::Json& ramp = json["TrafficFlowSpeed"];
    if (!IsInt(ramp, "from") || !IsInt(ramp, "to") || !IsNumber(ramp, "start") ||
        !IsNumber(ramp, "end") || ramp["to"].get<int>() <= ramp["from"].get<int>()) {
      return Fail(error, out.layout,
                  "\"TrafficFlowSpeed\" needs \"from\" before \"to\", \"start\" and \"end\"");
    }
    out.speed = SpeedRamp{ramp["from"].get<int>(), ramp["to"].get<int>(),
                          ramp["start"].get<double>(), ramp["end"].get<double>()};
  }
  if (json.contains("speedModes")) {
    const engine::Json& modes = json["speedModes"];
    // An empty cycle is refused because Tune takes the turn modulo its length.
    if (!IsInt(modes, "from") || !IsNumber(modes, "spread") ||
        !IsNumber(modes, "MinSpeedDuration") || !IsNumber(modes, "MaxSpeedDuration") ||
        !modes.contains("cycle") || !modes["cycle"].is_array() || modes["cycle"].empty()) {
      return Fail(
          error, out.layout,
          "\"speedModes\" needs \"from\", a \"cycle\" of modes, \"spread\" and both durations");
    }
    SpeedModes parsed{modes["from"].get<int>(),
                      {},
                      modes["spread"].get<double>(),
                      modes["MinSpeedDuration"],
                      modes["MaxSpeedDuration"]};
    for (const engine::Json& mode : modes["cycle"]) {
      if (!mode.is_string()) return Fail(error, out.layout, "the modes of the cycle are names");
      parsed.cycle.push_back(mode.get<std::string>());
    }
    out.modes = std::move(parsed);
  }
  return true;
}

// Points into the catalog itself, at the "Levels" of the first [layout, data] pair with this name;
// null when there is none.
engine::Json* LevelsOf(engine::Json& catalog, const std::string& layout) {
  if (!catalog.contains("_levelData") || !catalog["_levelData"].is_array()) return nullptr;
  for (engine::Json& pair : catalog["_levelData"]) {
    if (pair.is_array() && pair.size() == 2 && pair[0] == layout && pair[1].contains("Levels")) {
      return &pair[1]["Levels"];
    }
  }
  return nullptr;
}

bool Flag(const engine::Json& record, const char* key) { return record.value(key, false); }

// The order matters: the stages come first, then the ramp replaces any flow speed they set, and
// the modes read the flags and speed that result. `nextMode` carries the turn from one record of
// the curve to the next.
void Tune(const LayoutCurve& curve, int entry, engine::Json& record, size_t& nextMode) {
  for (const engine::Json& stage : curve.stages) {
    if (stage["from"].get<int>() > entry) break;
    for (auto it = stage.begin(); it != stage.end(); ++it) {
      if (it.key() != "from") record[it.key()] = it.value();
    }
  }
  if (curve.speed) record["TrafficFlowSpeed"] = Hundredths(curve.speed->At(entry));
  if (!curve.modes) return;
  const SpeedModes& modes = *curve.modes;
  // Decided by the record's flags alone, so running the tool again changes nothing.
  const bool plain =
      !Flag(record, "IsBicycle") && !Flag(record, "IsReverse") && !Flag(record, "IsFlipCam");
  // Only a record that takes a mode uses up a turn. With a cycle of three, plain records at 61, 62
  // and 64 take the first, second and third modes, even if 63 has a bicycle lane.
  if (plain && entry >= modes.from)
    record["SpeedChangeMode"] = modes.cycle[nextMode++ % modes.cycle.size()];
  // A record with no mode counts as default and gets no speed range. Otherwise a flow speed of 4.5
  // with a spread of 1 gives 3.5 to 5.5.
  if (record.value("SpeedChangeMode", kDefaultMode) == kDefaultMode) return;
  const double speed = record.value("TrafficFlowSpeed", 0.0);
  record["MinSpeed"] = Hundredths(speed - modes.spread);
  record["MaxSpeed"] = Hundredths(speed + modes.spread);
  record["MinSpeedDuration"] = modes.minSeconds;
  record["MaxSpeedDuration"] = modes.maxSeconds;
}

}  // namespace

// Searches the scene's direct children only. Entries that are not strings are skipped and take no
// number in the order.
std::vector<std::string> LevelOrderOf(const engine::Json& gameScene) {
  std::vector<std::string> order;
  for (const engine::Json& child : gameScene.value("children", engine::Json::array())) {
    for (const engine::Json& component : child.value("components", engine::Json::array())) {
      if (component.value("type", "") != "KelGameController" || !component.contains("_levelList"))
        continue;
      for (const engine::Json& name : component["_levelList"]) {
        if (name.is_string()) order.push_back(name.get<std::string>());
      }
    }
  }
  return order;
}

bool ApplyDifficultyCurve(const engine::Json& curve, const std::vector<std::string>& levelOrder,
                          engine::Json& catalog, std::string& error) {
  if (!curve.is_object() || !curve.contains("layouts") || !curve["layouts"].is_array()) {
    error = "the difficulty curve needs a \"layouts\" list";
    return false;
  }
  // Entries count from 1, and emplace keeps the first number of a repeated name: A, B, A gives A 1
  // and B 2.
  std::map<std::string, int> firstEntry;
  for (size_t i = 0; i < levelOrder.size(); ++i)
    firstEntry.emplace(levelOrder[i], static_cast<int>(i) + 1);
  for (const engine::Json& json : curve["layouts"]) {
    LayoutCurve layout;
    if (!ParseLayout(json, layout, error)) return false;
    // In the order the records are first played, so the speed modes take their turns so.
    std::vector<std::pair<int, engine::Json*>> played;
    for (const std::string& name : layout.layouts) {
      engine::Json* levels = LevelsOf(catalog, name);
      if (!levels) return Fail(error, name, "the catalog has no such layout");
      for (engine::Json& record : *levels) {
        const auto found = firstEntry.find(record.value("LevelName", ""));
        // Early records must be dropped here: Tune's ramp has no lower limit and would give them
        // its start speed.
        if (found != firstEntry.end() &&
            found->second >= layout.stages.front()["from"].get<int>()) {
          played.emplace_back(found->second, &record);
        }
      }
    }
    // Stable, so records with the same entry keep the order of the curve's layouts and get the
    // same modes on each run.
    std::stable_sort(played.begin(), played.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    size_t nextMode = 0;
    for (auto& [entry, record] : played) Tune(layout, entry, *record, nextMode);
  }
  return true;
}

}  // namespace vantaro::level_gen
