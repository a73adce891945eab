#include "src/game/autoplay/level_watcher.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/assets/enum_names.h"
#include "engine/core/runtime.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/collectables/collectable_collector_behaviour.h"
#include "src/game/level/vantaro_level_behaviour.h"
#include "src/game/lot/road_join_detector.h"
#include "src/game/lot/road_join_score_handler.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/missions/mission_controller.h"
#include "src/packages/ad/ad_reward_coins.h"
#include "src/packages/ad/kel_ad_controller.h"

namespace vantaro::autoplay {
namespace {

std::vector<std::string> CarsOwned() {
  const VantaroPlayerData* player = PlayerRecord::Current();
  return player ? player->UnlockedCarNames() : std::vector<std::string>{};
}

int CoinsHeld() {
  const VantaroPlayerData* player = PlayerRecord::Current();
  return player ? player->MoneyAmount() : 0;
}

// The template the catalog gives a layout; empty when it has none.
std::string TemplateOf(const std::string& layout) {
  const GameConfig* config = GameConfig::Instance();
  if (!config) return {};
  // A lookup that throws costs only the template name; the level is still followed.
  try {
    return config->LevelData().GetTemplateNameOf(layout);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

LevelWatcher::LevelWatcher(engine::Runtime& runtime) : _runtime(runtime) {
  _frameHook = runtime.Hook(engine::Phase::EndOfFrame).Subscribe([this] { OnEndOfFrame(); });
  _merging = RoadJoinDetector::CarJoiningTheRoad.Subscribe([this](LotCarBehaviour*) {
    if (_level && !_playEnded) ++_outcome.merges;
  });
  _scoring = RoadJoinScoreHandler::ScoreEarned.Subscribe([this](int points, int, engine::Vec3) {
    if (_level && !_playEnded) _outcome.score += points;
  });
  using Collector = CollectableCollectorBehaviour;
  _coinPickups = Collector::CollectedCoin.Subscribe([this](int amount, const engine::Vec3&) {
    if (Playing()) _outcome.roadCoins += amount;
  });
  _keyPickups = Collector::CollectedKeyItem.Subscribe([this](const engine::Vec3&) {
    if (Playing()) ++_outcome.roadKeys;
  });
  _comboItemPickups = Collector::CollectedComboItem.Subscribe([this](float, const engine::Vec3&) {
    if (Playing()) ++_outcome.roadComboItems;
  });
  _missionClaims = MissionController::MissionClaimed.Subscribe([this](int, int) {
    if (_level && !_done) ++_outcome.missionsClaimed;
  });
  _reporting = VantaroLevelBehaviour::LevelCompletionCalled.Subscribe(
      [this](const std::string& status, const std::string& reason, int number, double seconds,
             bool isSuccess) { OnPlayReport(status, reason, number, seconds, isSuccess); });
  _adCoins = AdRewardCoins::Credited().Subscribe([this](int coins, const std::string&) {
    if (_level && !_done) _outcome.coinsFromAds += coins;
  });
}

LevelWatcher::~LevelWatcher() {
  Forget();
  _runtime.Hook(engine::Phase::EndOfFrame).UnSubscribe(_frameHook);
  RoadJoinDetector::CarJoiningTheRoad.UnSubscribe(_merging);
  RoadJoinScoreHandler::ScoreEarned.UnSubscribe(_scoring);
  VantaroLevelBehaviour::LevelCompletionCalled.UnSubscribe(_reporting);
  CollectableCollectorBehaviour::CollectedCoin.UnSubscribe(_coinPickups);
  CollectableCollectorBehaviour::CollectedKeyItem.UnSubscribe(_keyPickups);
  CollectableCollectorBehaviour::CollectedComboItem.UnSubscribe(_comboItemPickups);
  AdRewardCoins::Credited().UnSubscribe(_adCoins);
  MissionController::MissionClaimed.UnSubscribe(_missionClaims);
  if (KelAdController* ads = _ads.Get()) ads->AdStarted.UnSubscribe(_adStarts);
}

void LevelWatcher::FollowAds() {
  if (_ads) return;
  KelAdController* ads = KelAdController::Instance();
  if (!ads) return;
  _ads = ads;
  _adStarts = ads->AdStarted.Subscribe([this](SupportedAdTypes, const std::string&) {
    if (_level && !_done) ++_outcome.adsShown;
  });
}

void LevelWatcher::OnEndOfFrame() {
  const KelGameController* cycle = KelGameController::Instance();
  KelLevelBehaviourBase* level = cycle ? cycle->CurrentLevel() : nullptr;
  // Without this return Begin would wipe the running outcome every frame.
  if (level == _level.Get()) return;
  Forget();
  if (level) Begin(*level);
}

void LevelWatcher::Begin(KelLevelBehaviourBase& level) {
  FollowAds();
  const KelGameController* cycle = KelGameController::Instance();
  _level = &level;
  _outcome = {};
  _outcome.levelNumber = KelGameController::CurrentLevelValue();
  _outcome.levelName = cycle->CurrentLevelName();
  _outcome.layout = cycle->CurrentLevelLayout();
  _outcome.templateName = TemplateOf(_outcome.layout);
  const auto* game = dynamic_cast<const VantaroLevelBehaviour*>(&level);
  _outcome.levelType = engine::EnumToString(game ? game->levelType : LevelType::Default);
  _playEnded = false;
  _done = false;
  _startedAt = _runtime.time().time;
  _coinsAtStart = CoinsHeld();
  _carsAtStart = CarsOwned();
  if (const VantaroPlayerData* player = PlayerRecord::Current()) {
    _outcome.lotCar = player->GetNameOfSelectedLotCar();
  }
  _completing = level.Completed.Subscribe([this](bool isSuccess) { OnCompleted(isSuccess); });
  // A level that completed while it was being loaded (nothing to play) is told at once.
  if (level.IsCompleted()) OnCompleted(false);
}

void LevelWatcher::OnPlayReport(const std::string& status, const std::string& reason, int, double,
                                bool isSuccess) {
  if (!_level || _playEnded || status != "Complete") return;
  _playEnded = true;
  _outcome.success = isSuccess;
  _outcome.reason = reason;
}

void LevelWatcher::OnCompleted(bool isSuccess) {
  if (_done) return;
  _done = true;
  if (!_playEnded) {
    _playEnded = true;
    _outcome.success = isSuccess;
  }
  _outcome.coinsTotal = CoinsHeld();
  _outcome.coinsEarned = _outcome.coinsTotal - _coinsAtStart;
  if (const VantaroPlayerData* player = PlayerRecord::Current())
    _outcome.rank = player->GetLeaderboardRank();
  _outcome.gameSeconds = _runtime.time().time - _startedAt;
  for (const std::string& car : CarsOwned()) {
    if (std::ranges::find(_carsAtStart, car) == _carsAtStart.end()) {
      _outcome.carsUnlocked.push_back(car);
    }
  }
  ++_finished;
  LevelFinished.Raise(_outcome);
}

void LevelWatcher::Forget() {
  // A level that no longer exists has nothing to unsubscribe from.
  if (KelLevelBehaviourBase* level = _level.Get()) level->Completed.UnSubscribe(_completing);
  _level.Reset();
  _completing = 0;
}

}  // namespace vantaro::autoplay
