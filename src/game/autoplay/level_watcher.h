#pragma once
// Follows the levels of a run and tells how each one went when the player leaves its end
// screen (the level's Completed): which level it was, whether it was won and why not, how many
// cars merged, the merge score, the coins earned and held, the ads shown (interstitial and
// rewarded) and the coins rewarded ads paid, the coins, keys and combo items picked up on the
// road, the missions claimed, the game time it took, the cars the player got meanwhile (a chest,
// the shop, the progress-car offer) and the car the lots were given.
//
//   autoplay::LevelWatcher watcher(runtime);  // before the game scene is made
//   watcher.LevelFinished.Subscribe([](const autoplay::LevelOutcome& o) { ... });
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class Runtime;
}

namespace vantaro {
class KelAdController;
class KelLevelBehaviourBase;
}  // namespace vantaro

namespace vantaro::autoplay {

struct LevelOutcome {
  int levelNumber = 0;
  std::string levelName;
  std::string layout;
  std::string templateName;
  std::string levelType;  // "Default", "Bonus" or "Challenge"
  bool success = false;   // how play ended (a skipped failure is still a failure)
  std::string reason;     // why it failed: the kind of thing hit, "challenge_timeout"; "" for a win
  int merges = 0;
  int score = 0;
  int coinsEarned = 0;
  int coinsTotal = 0;
  int rank = 0;             // the stored leaderboard rank after the level
  int adsShown = 0;         // interstitials and rewarded ads displayed
  int coinsFromAds = 0;     // of coinsEarned: what rewarded ads paid (a multiplied payout whole)
  int roadCoins = 0;        // coins picked up on the road (part of coinsEarned)
  int roadKeys = 0;         // keys picked up on the road, kept or not
  int roadComboItems = 0;   // combo items picked up on the road
  int missionsClaimed = 0;  // mission prizes claimed (part of coinsEarned)
  double gameSeconds = 0;   // scaled game time from the level's load to its completion
  std::vector<std::string> carsUnlocked;  // cars the player got during the level, in order
  std::string lotCar;                     // the selected car when the level loaded
};

class LevelWatcher {
 public:
  explicit LevelWatcher(engine::Runtime& runtime);
  ~LevelWatcher();
  LevelWatcher(const LevelWatcher&) = delete;
  LevelWatcher& operator=(const LevelWatcher&) = delete;

  engine::Event<const LevelOutcome&> LevelFinished;
  int FinishedCount() const { return _finished; }

 private:
  void OnEndOfFrame();
  void Begin(KelLevelBehaviourBase& level);
  void OnPlayReport(const std::string& status, const std::string& reason, int levelNumber,
                    double seconds, bool isSuccess);
  void OnCompleted(bool isSuccess);
  void Forget();
  void FollowAds();
  bool Playing() const { return _level && !_playEnded; }

  engine::Runtime& _runtime;
  engine::SubscriptionId _frameHook = 0;
  engine::SubscriptionId _merging = 0;
  engine::SubscriptionId _scoring = 0;
  engine::SubscriptionId _reporting = 0;
  engine::SubscriptionId _adCoins = 0;
  engine::SubscriptionId _adStarts = 0;
  engine::Ref<KelAdController> _ads;
  engine::SubscriptionId _coinPickups = 0;
  engine::SubscriptionId _keyPickups = 0;
  engine::SubscriptionId _comboItemPickups = 0;
  engine::SubscriptionId _missionClaims = 0;
  engine::Ref<KelLevelBehaviourBase> _level;
  engine::SubscriptionId _completing = 0;
  LevelOutcome _outcome;
  bool _playEnded = false;  // the level reported how play ended
  bool _done = false;       // this level's outcome has been told
  double _startedAt = 0;
  int _coinsAtStart = 0;
  std::vector<std::string> _carsAtStart;
  int _finished = 0;
};

}  // namespace vantaro::autoplay
