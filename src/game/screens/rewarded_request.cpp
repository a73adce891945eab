#include "src/game/screens/rewarded_request.h"

#include "src/game/screens/screen_availability.h"

namespace vantaro {

bool RewardedRequest::Available() { return ScreenAvailability::RewardedAdsAvailable(); }

bool RewardedRequest::Start(const std::string& /*reason*/, Handlers /*handlers*/) {
  if (_pending || !Available()) return false;
  return false;
}

void RewardedRequest::Cancel() {
  _pending = false;
  _handlers = {};
}

}  // namespace vantaro
