#pragma once
// The event analytics back end: receives every event, with the parameter names and wire types
// of the game's vocabulary (analytics_vocabulary.h). It writes through the local service, and
// hands its lines to the disk at each level's end.
#include "src/packages/analytics/kel_analytics_adapter_base.h"

namespace vantaro {

class LocalAnalyticsService;

class KelAnalyticsFirebaseAdapter final : public KelAnalyticsAdapterBase {
 public:
  explicit KelAnalyticsFirebaseAdapter(engine::Runtime& runtime);

  std::string_view Name() const override { return "KelAnalyticsFirebaseAdapter"; }
  void SendLevelCompletionEvent(const std::string& levelStatus, const std::string& outcomeReason,
                                int levelNumber, double time, bool isSuccessful) override;
  void SendAdImpressionEvent(std::string_view adFormat, std::string_view reason) override;
  void SendAdRevenueEvent(const AdRevenueReport& info) override;
  void SendLevelReachedEvent(int levelNumber) override;
  void SendCustomEvent(std::string_view eventKey,
                       std::span<const KelAnalyticsParameter> parameters) override;

 protected:
  void Initialize() override;

 private:
  bool IsInitialized() const { return CurrentState() == KelAnalyticsAdapterState::Initialized; }

  LocalAnalyticsService& _service;
};

}  // namespace vantaro
