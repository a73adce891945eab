/*
 * Passes a level's mission steps to the mission tracker and decides whether an interstitial is
 * started after a level.
 */
#include "src/game/level/level_services_part.h"

#include <fmt/format.h>

#include "src/logger/kel_logger.h"
#include "src/missions/mission_tracker.h"
#include "src/packages/ad/kel_ad_controller.h"

namespace vantaro {
namespace {

class ServicesPart final : public LevelServices {
 public:
  // One call is one step, so three merges arrive as three calls.
  void EarnedMissionProgress(MissionTypeCode typeCode) override {
    MissionTracker::EarnedProgressFor(typeCode, 1);
  }

  void TryShowInterstitial(int playedLevelNumber,
                           bool /*isSuccess: the progress record has it*/) override {
    KelAdController* ads = KelAdController::Instance();
    KelAdInterstitialController* interstitials = ads ? ads->InterstitialAdController() : nullptr;
    if (!interstitials ||
        interstitials->CurrentState() != KelAdTypeControllerBase::AdTypeControllerState::Active) {
      return;  // no ads in this run, or not for this player
    }
    // Asked after the state check, so a run without active ads neither consults the pacing rule
    // nor logs a decision.
    const bool due = interstitials->IsInterstitialDueAfterLevel(playedLevelNumber);
    KelLogger::Log(fmt::format("Interstitial after level {0}: {1}", playedLevelNumber,
                               due ? "due" : "not due"));
    if (due) ads->StartInterstitialAd();
  }
};

}  // namespace

std::shared_ptr<LevelServices> MakeLevelServices() { return std::make_shared<ServicesPart>(); }

}  // namespace vantaro
