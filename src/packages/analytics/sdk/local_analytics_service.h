#pragma once
// The event analytics service played locally: every event becomes one JSON line of
// "analytics.jsonl" in the data directory, a file a real pipeline can take over as it is:
//
//   {"t":"2026-01-01T00:00:12.345Z","session":"9f2c4e1a0b7d3c55","name":"LevelTaskEvent",
//    "params":{"item_id":"LevelTaskEvent","LevelTaskIndex":3,"LevelTaskTime":41.25,...}}
//
// Integers are JSON integers, floating values always carry a decimal point or an exponent,
// text is a JSON string. Times are UTC from the runtime's clock. Lines reach the disk at
// Flush, when enough have gathered, and when the service goes with its runtime.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/runtime.h"
#include "src/packages/sdk/json_lines_sink.h"
#include "src/packages/sdk/json_text.h"

namespace vantaro {

// An event parameter on the wire; the texts it points at live for the call.
struct AnalyticsWireParameter {
  enum class Type { Text, Integer, Floating };
  static AnalyticsWireParameter OfText(std::string_view name, std::string_view text) {
    return {name, Type::Text, text, 0, 0};
  }
  static AnalyticsWireParameter OfInteger(std::string_view name, std::int64_t value) {
    return {name, Type::Integer, {}, value, 0};
  }
  static AnalyticsWireParameter OfFloating(std::string_view name, double value) {
    return {name, Type::Floating, {}, 0, value};
  }

  std::string_view name;
  Type type = Type::Text;
  std::string_view text;
  std::int64_t integer = 0;
  double floating = 0;
};

class LocalAnalyticsService final : public engine::Service {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";

  explicit LocalAnalyticsService(engine::Runtime& runtime);

  void LogEvent(std::string_view name, std::span<const AnalyticsWireParameter> parameters = {});
  // Hands the gathered lines to the disk without waiting for it.
  void Flush() { _sink.Flush(); }
  void FlushAndWait() { _sink.FlushAndWait(); }
  // Bytes of lines not yet handed to the disk.
  std::size_t PendingBytes() const { return _sink.PendingBytes(); }

  const std::string& SessionId() const { return _session; }
  // A run without a data directory keeps its lines here.
  const std::vector<std::string>& MemoryLines() const { return _sink.MemoryLines(); }

 private:
  engine::Runtime& _runtime;
  JsonLinesSink _sink;
  std::string _session;
  UtcTimeText _time;
};

}  // namespace vantaro
