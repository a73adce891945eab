#pragma once
// Where gameplay reports mission steps: every active mission of the type advances by the
// amount. Nothing happens while the remote mission switch is off.
//
//   MissionTracker::EarnedProgressFor(MissionTypeCode::CarJoin, 1);
#include "src/game/data/mission_data.h"

namespace vantaro {

class MissionTracker {
 public:
  static void EarnedProgressFor(MissionTypeCode typeCode, int earnedAmount);
};

}  // namespace vantaro
