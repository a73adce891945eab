#include "src/game/player/player_record.h"

#include <utility>

#include "engine/core/runtime.h"

namespace vantaro::PlayerRecord {
namespace {

struct HeldRecord final : engine::Service {
  explicit HeldRecord(engine::Runtime&) {}
  std::weak_ptr<VantaroPlayerData> record;
};

}  // namespace

std::weak_ptr<VantaroPlayerData> Held() {
  if (!engine::Runtime::HasCurrent()) return {};
  const HeldRecord* held = engine::Runtime::Current().FindService<HeldRecord>();
  return held ? held->record : std::weak_ptr<VantaroPlayerData>{};
}

// The owner keeps the record alive, so the pointer outlives the lock taken here.
VantaroPlayerData* Current() { return Held().lock().get(); }

void HandOver(engine::Runtime& runtime, std::weak_ptr<VantaroPlayerData> record) {
  runtime.GetService<HeldRecord>().record = std::move(record);
}

}  // namespace vantaro::PlayerRecord
