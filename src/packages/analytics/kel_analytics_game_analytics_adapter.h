#pragma once
// The usage analytics back end: starting its SDK is all; it takes none of the game's events.
#include "src/packages/analytics/kel_analytics_adapter_base.h"

namespace vantaro {

class KelAnalyticsGameAnalyticsAdapter final : public KelAnalyticsAdapterBase {
 public:
  explicit KelAnalyticsGameAnalyticsAdapter(engine::Runtime& runtime)
      : KelAnalyticsAdapterBase(runtime) {}

  std::string_view Name() const override { return "KelAnalyticsGameAnalyticsAdapter"; }
  void SendLevelCompletionEvent(const std::string&, const std::string&, int, double,
                                bool) override {}
  void SendAdImpressionEvent(std::string_view, std::string_view) override {}
  void SendAdRevenueEvent(const AdRevenueReport&) override {}
  void SendLevelReachedEvent(int) override {}
  void SendCustomEvent(std::string_view, std::span<const KelAnalyticsParameter>) override {}

 protected:
  void Initialize() override;
};

}  // namespace vantaro
