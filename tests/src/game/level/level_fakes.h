/*
 * Turns the calls a level makes into text lines in one CallLog, which the fakes hold by reference
 * and which must therefore outlive their use. Control also runs the other way: a test calls the
 * lot's drivers, raises the goal's events or runs a callback kept by the screens. Numbers the
 * level reads back, such as slots, paths and merge score, are set by the test. Texts are compared
 * whole, so changing a format string here means changing the tests that look for it.
 */
#pragma once
// Small stand-ins for what a level drives, each writing what it was asked into one shared list
// of calls, so a test reads the order of everything the level did.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "src/game/level/level_parts.h"

namespace vantaro::testing {

class CallLog {
 public:
  void Add(std::string call) { _calls.push_back(std::move(call)); }
  const std::vector<std::string>& All() const { return _calls; }
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(_calls.begin(), _calls.end(), call));
  }
  // The position of the first such call, -1 when it never came.
  int IndexOf(const std::string& call) const {
    auto it = std::find(_calls.begin(), _calls.end(), call);
    return it == _calls.end() ? -1 : static_cast<int>(it - _calls.begin());
  }
  bool Has(const std::string& call) const { return IndexOf(call) >= 0; }
  void Clear() { _calls.clear(); }

 private:
  std::vector<std::string> _calls;
};

// A lot that empties as the test lets its cars leave, like the real one: CarLeft for each car,
// then LotCleared after the last.
class FakeLot final : public LevelLot {
 public:
  FakeLot(std::string lotName, CallLog& log, int slots = 8, int paths = 8, int reversePaths = 8)
      : name(std::move(lotName)),
        _log(log),
        _slots(slots),
        _paths(paths),
        _reversePaths(reversePaths) {}

  CarCrashedEvent& CarCrashed() override { return _crashed; }
  engine::Event<>& CarLeft() override { return _left; }
  engine::Event<>& LotCleared() override { return _cleared; }
  // The capacity given at construction, not the cars still in the lot, so a test can set up a lot
  // too small for the count asked of it.
  int CarCountOfLot() const override { return _slots; }
  int CarPathCount(bool reverse) const override { return reverse ? _reversePaths : _paths; }

  void Initialize(const LevelData& levelData, int lotIndex, LevelType) override {
    // at() throws when lotIndex lies beyond the record's counts, so a record needs one count for
    // each lot that is initialised.
    carsLeft = levelData.CarCount.at(lotIndex);
    _log.Add(fmt::format("{}.Initialize({})", name, carsLeft));
  }
  void StartCars() override { _log.Add(name + ".StartCars"); }
  void ChangeSpeedOfCars(float v) override {
    carSpeed = v;
    // The g format drops trailing zeros, so 3.0 is logged as Speed(3) and 2.5 as Speed(2.5).
    _log.Add(fmt::format("{}.Speed({:g})", name, v));
  }
  void TogglePlayability(bool on) override { _log.Add(fmt::format("{}.Playable({})", name, on)); }
  void TurnOffCombo() override { _log.Add(name + ".TurnOffCombo"); }
  void OnLevelEnded(bool success) override { _log.Add(fmt::format("{}.Ended({})", name, success)); }
  int MergeScore() const override { return mergeScore; }

  // Test drivers.
  void CarLeaves() {
    // The count drops before the events, so a handler already sees the new number. With 2 cars,
    // the first call raises CarLeft at 1 left, and the second raises CarLeft and then LotCleared
    // at 0. It needs at least one car left: from 0 the count would go to -1 and LotCleared would
    // not come.
    --carsLeft;
    _left.Raise();
    if (carsLeft == 0) _cleared.Raise();
  }
  void EmptyIt() {
    while (carsLeft > 0) CarLeaves();
  }
  // The first two arguments go out as null, so a handler reached from here must not read through
  // them.
  void Crash(bool completeLevel, const std::string& what) {
    _crashed.Raise(nullptr, nullptr, completeLevel, what);
  }

  std::string name;
  int carsLeft = 0;
  int mergeScore = 0;  // what its road join detector counted
  float carSpeed = -1;

 private:
  CallLog& _log;
  int _slots, _paths, _reversePaths;
  CarCrashedEvent _crashed;
  engine::Event<> _left;
  engine::Event<> _cleared;
};

// A road whose initialisation sets its speed from the level, as the real one does.
class FakeRoad final : public LevelRoad {
 public:
  FakeRoad(std::string roadName, CallLog& log) : name(std::move(roadName)), _log(log) {}

  void Initialize(const LevelData& levelData, bool isBonusLevel, bool isSide, LevelType) override {
    speed = levelData.TrafficFlowSpeed;
    _log.Add(fmt::format("{}.Initialize(bonus={}, side={})", name, isBonusLevel, isSide));
  }
  void UpdateLotData(LevelLot& lot) override {
    // The cast is unchecked and holds because the lots handed in are FakeLots; another kind of
    // LevelLot here would be undefined behaviour.
    _log.Add(name + ".Follow(" + static_cast<FakeLot&>(lot).name + ")");
  }
  void ChangeTrafficFlowSpeed(float v) override {
    // Speed changes go to speedWrites and not to the call log. The speed set by Initialize is left
    // out, so the list holds just the changes made through this method.
    speed = v;
    speedWrites.push_back(v);
  }
  void ReverseTheTraffic() override { _log.Add(name + ".Reverse"); }

  std::string name;
  float speed = -1;
  std::vector<float> speedWrites;

 private:
  CallLog& _log;
};

class FakeLane final : public LevelBicycleLane {
 public:
  explicit FakeLane(CallLog& log) : _log(log) {}
  void Initialize(float carSpeed, const LevelData&) override {
    _log.Add(fmt::format("lane.Initialize({:g})", carSpeed));
  }
  void ToggleTraffic(bool on) override { _log.Add(fmt::format("lane.Traffic({})", on)); }
  void ReverseTheTraffic() override { _log.Add("lane.Reverse"); }

 private:
  CallLog& _log;
};

class FakeInput final : public LevelInput {
 public:
  explicit FakeInput(CallLog& log) : _log(log) {}
  void Initialize(const std::string& inputType, LevelLot& lot) override {
    _log.Add("input.Initialize(" + inputType + ", " + static_cast<FakeLot&>(lot).name + ")");
  }
  void DeInitialize() override { _log.Add("input.DeInitialize"); }

 private:
  CallLog& _log;
};

// Logs nothing and decides nothing: a test raises completed or failed itself to play the outcome.
class FakeGoal final : public LevelChallengeGoal {
 public:
  engine::Event<>& ChallengeCompleted() override { return completed; }
  engine::Event<const std::string&>& ChallengeFailed() override { return failed; }
  engine::Event<> completed;
  engine::Event<const std::string&> failed;
};

// Screens that are in the game or not, as each test chooses; the callbacks they were handed
// are kept for the test to play the player's part.
class FakeScreens final : public LevelScreens {
 public:
  explicit FakeScreens(CallLog& log) : _log(log) {}

  bool OpenChallengeLevelStart(VantaroLevelBehaviour&, ChallengeLevelType,
                               std::function<void()> doAfterClosing) override {
    // Challenge and bonus start panels share one presence flag and one callback slot; the log line
    // tells which was opened.
    return Open("ChallengeLevelStartPanel", hasStartPanels, doAfterClosing, closeStartPanel);
  }
  bool OpenBonusLevelStart(std::function<void()> doAfterClosing) override {
    return Open("BonusLevelStartPanel", hasStartPanels, doAfterClosing, closeStartPanel);
  }
  bool OpenMainMenu(LevelType, std::function<void()> doAfterFirstTouch) override {
    return Open("MainMenuPanel", hasMainMenu, doAfterFirstTouch, firstTouch);
  }
  bool OpenMissionPopup() override {
    std::function<void()> none;
    return Open("MissionPopup", hasMissionPopup, {}, none);
  }
  void CloseCurrentPanel() override { _log.Add("screens.CloseCurrentPanel"); }
  bool OpenChest(std::function<void()> doAfterClose) override {
    return Open("ChestPanel", hasChest, doAfterClose, closeChest);
  }
  bool OpenEndScreen(LevelEndScreen screen, VantaroLevelBehaviour&, int coins,
                     bool isSuccess) override {
    // Stored before Open, so a test can read the outcome even when the end screens are absent.
    endScreen = screen;
    endCoins = coins;
    endSuccess = isSuccess;
    std::function<void()> none;
    return Open("EndScreen", hasEndScreens, {}, none);
  }
  void ResetComboGauge() override { _log.Add("screens.ResetComboGauge"); }

  bool hasStartPanels = false, hasMainMenu = false, hasMissionPopup = false, hasChest = false,
       hasEndScreens = false;
  // Empty until a present screen has been opened with a callback; calling one before that throws
  // std::bad_function_call.
  std::function<void()> closeStartPanel, firstTouch, closeChest;
  LevelEndScreen endScreen = LevelEndScreen::GameOver;
  int endCoins = -1;
  bool endSuccess = false;

 private:
  // Never runs the callback itself. For a present screen it is kept until the test calls it; for
  // an absent one it is dropped, and whatever was kept earlier stays. With hasChest false,
  // OpenChest logs "absent ChestPanel", leaves closeChest as it was and returns false.
  bool Open(const std::string& name, bool present, std::function<void()> callback,
            std::function<void()>& keep) {
    _log.Add((present ? "open " : "absent ") + name);
    if (present) keep = std::move(callback);
    return present;
  }
  CallLog& _log;
};

class FakeServices final : public LevelServices {
 public:
  explicit FakeServices(CallLog& log) : _log(log) {}
  void EarnedMissionProgress(MissionTypeCode typeCode) override {
    _log.Add("missions." + engine::EnumToString(typeCode));
  }
  void TryShowInterstitial(int level, bool isSuccess) override {
    _log.Add(fmt::format("ads.Interstitial({}, {})", level, isSuccess));
  }

 private:
  CallLog& _log;
};

}  // namespace vantaro::testing
