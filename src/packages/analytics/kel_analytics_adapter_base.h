#pragma once
// One analytics back end as the analytics controller sees it: one operation per kind of
// event. Each adapter knows its back end's event names and parameter types. Made through
// Create, which initialises it at once.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "src/packages/ad_revenue_report.h"
#include "src/packages/analytics/kel_analytics_parameter.h"
#include "src/packages/analytics/kel_analytics_types.h"

namespace engine {
class Runtime;
}

namespace vantaro {

class KelAnalyticsAdapterBase {
 public:
  virtual ~KelAnalyticsAdapterBase() = default;

  template <class Adapter>
  static std::unique_ptr<KelAnalyticsAdapterBase> Create(engine::Runtime& runtime) {
    std::unique_ptr<KelAnalyticsAdapterBase> adapter = std::make_unique<Adapter>(runtime);
    adapter->Initialize();
    return adapter;
  }

  KelAnalyticsAdapterState CurrentState() const { return _currentState; }
  // The class name, for the controller's warnings.
  virtual std::string_view Name() const = 0;

  virtual void SendLevelCompletionEvent(const std::string& levelStatus,
                                        const std::string& outcomeReason, int levelNumber,
                                        double time, bool isSuccessful) = 0;
  // `adFormat` is the format's name: "Interstitial" or "Rewarded".
  virtual void SendAdImpressionEvent(std::string_view adFormat, std::string_view reason) = 0;
  virtual void SendAdRevenueEvent(const AdRevenueReport& info) = 0;
  virtual void SendLevelReachedEvent(int levelNumber) = 0;
  virtual void SendCustomEvent(std::string_view eventKey,
                               std::span<const KelAnalyticsParameter> parameters) = 0;

 protected:
  explicit KelAnalyticsAdapterBase(engine::Runtime& runtime) : _runtime(runtime) {}
  virtual void Initialize() = 0;
  void SetCurrentState(KelAnalyticsAdapterState state) { _currentState = state; }
  engine::Runtime& runtime() const { return _runtime; }

 private:
  engine::Runtime& _runtime;
  KelAnalyticsAdapterState _currentState = KelAnalyticsAdapterState::NotInitialized;
};

}  // namespace vantaro
