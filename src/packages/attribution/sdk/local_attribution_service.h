#pragma once
// The attribution service played locally: the SDK's start, each tracked event (by its token)
// and each ad revenue record become one JSON line of "attribution.jsonl" in the data
// directory:
//
//   {"t":"2026-01-01T00:00:00.016Z","session":"…","kind":"start","environment":"production"}
//   {"t":"…","session":"…","kind":"event","token":"qk4zam"}
//   {"t":"…","session":"…","kind":"ad_revenue","source":"applovin_max_sdk","revenue":0.0021,
//    "currency":"USD","impressions":1,"network":"…","unit":"…","placement":"…"}
//
// The app token identifies the app to the service; it is checked for, never written. Calls
// before the start are dropped with a warning, as the SDK does.
#include <string>
#include <string_view>

#include "engine/core/runtime.h"
#include "src/packages/sdk/json_lines_sink.h"
#include "src/packages/sdk/json_text.h"

namespace vantaro {

struct AttributionAdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  int impressionCount = 0;
  std::string network;
  std::string unit;
  std::string placement;
};

class LocalAttributionService final : public engine::Service {
 public:
  static constexpr std::string_view kFileName = "attribution.jsonl";
  static constexpr std::string_view kProductionEnvironment = "production";

  explicit LocalAttributionService(engine::Runtime& runtime);

  void Start(std::string_view appToken, std::string_view environment);
  void TrackEvent(std::string_view eventToken);
  void TrackAdRevenue(const AttributionAdRevenue& record);
  bool IsStarted() const { return _started; }

  void FlushAndWait() { _sink.FlushAndWait(); }
  const std::vector<std::string>& MemoryLines() const { return _sink.MemoryLines(); }

 private:
  // A line with the time, the session and its kind; the caller adds the rest and ends it.
  JsonObjectText BeginRecord(std::string_view kind);
  void EndRecord(JsonObjectText& record);
  bool CheckStarted(std::string_view what) const;

  engine::Runtime& _runtime;
  JsonLinesSink _sink;
  std::string _session;
  UtcTimeText _time;
  bool _started = false;
};

}  // namespace vantaro
