#pragma once
// A paid ad impression as analytics and attribution take it, in plain values: the ad side
// fills one from its own revenue information.
#include <string>

namespace vantaro {

struct AdRevenueReport {
  std::string adFormat;  // "Banner", "Interstitial" or "Rewarded"
  std::string networkName;
  std::string placement;
  std::string adUnitIdentifier;
  std::string adapterName;
  double revenue = 0;
  std::string currency = "USD";
  int impressionCount = 1;
};

}  // namespace vantaro
