#pragma once
// The one way to the player's progress record, for the screens and the level alike: the record
// of the current runtime. Whoever makes the record hands it over here (the game manager at its
// creation; tests and tools their own); the runtime holds it weakly, so a record gone with its
// owner is simply no longer there.
//
//   if (VantaroPlayerData* player = PlayerRecord::Current()) player->MoneyAmount();
#include <memory>

namespace engine {
class Runtime;
}

namespace vantaro {

class VantaroPlayerData;

namespace PlayerRecord {

// The current runtime's record, or null (no runtime, none handed over, or its owner gone).
VantaroPlayerData* Current();
// The same, held for someone who must still reach it later to let go of it (an event).
std::weak_ptr<VantaroPlayerData> Held();
// Makes `record` the runtime's record; an empty pointer takes it away.
void HandOver(engine::Runtime& runtime, std::weak_ptr<VantaroPlayerData> record);

}  // namespace PlayerRecord
}  // namespace vantaro
