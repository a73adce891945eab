/*
 * Turns ad formats and load states into fixed text; the views point at string literals, so they
 * stay valid for the whole run.
 */
#include "src/packages/ad/kel_ad_types.h"

namespace vantaro {

std::string_view AdTypeName(SupportedAdTypes type) {
  switch (type) {
    case SupportedAdTypes::Banner:
      return "Banner";
    case SupportedAdTypes::Interstitial:
      return "Interstitial";
    case SupportedAdTypes::Rewarded:
      return "Rewarded";
  }
  // Reached by a value outside the enumerators, such as a cast integer.
  return "Unknown";
}

std::string_view AdStatusName(AdStatus status) {
  switch (status) {
    case AdStatus::NotInitialized:
      return "NotInitialized";
    case AdStatus::Idle:
      return "Idle";
    case AdStatus::Requested:
      return "Requested";
    case AdStatus::Ready:
      return "Ready";
  }
  return "Unknown";
}

}  // namespace vantaro
