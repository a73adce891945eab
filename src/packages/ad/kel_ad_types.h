#pragma once
// The ad subsystem's shared vocabulary: the formats, the load state of a format, the
// controller's modes, and the record of one paid impression. KelAdController names them as its
// own (KelAdController::SupportedAdTypes, ...).
#include <string>
#include <string_view>

namespace vantaro {

enum class SupportedAdTypes { Banner = 0, Interstitial = 1, Rewarded = 2 };
// AdsRemoved: every format switched off, as for a player who paid to remove ads.
enum class AdControllerMode { NotInitialized = 0, AdsFullOpen = 1, AdsRemoved = 2 };
enum class SupportedSDKs { AppLovin = 0 };
// The load state of one format in the adapter.
enum class AdStatus { NotInitialized = 0, Idle = 1, Requested = 2, Ready = 3 };

// "Banner", "Interstitial", "Rewarded".
std::string_view AdTypeName(SupportedAdTypes type);
std::string_view AdStatusName(AdStatus status);

// One paid impression, as the adapter that collected it reports it.
class AdRevenueInformation {
 public:
  AdRevenueInformation(std::string adapterName, SupportedAdTypes kelAdType, double revenue,
                       std::string network, std::string unit, std::string placement,
                       int impressionCount)
      : _adapterName(std::move(adapterName)),
        _kelAdType(kelAdType),
        _revenue(revenue),
        _network(std::move(network)),
        _unit(std::move(unit)),
        _placement(std::move(placement)),
        _impressionCount(impressionCount) {}

  const std::string& AdapterName() const { return _adapterName; }
  SupportedAdTypes KelAdType() const { return _kelAdType; }
  double Revenue() const { return _revenue; }
  const std::string& Network() const { return _network; }
  const std::string& Unit() const { return _unit; }
  const std::string& Placement() const { return _placement; }
  // 1-based count of this format's paid impressions since the adapter was made.
  int ImpressionCount() const { return _impressionCount; }

 private:
  std::string _adapterName;
  SupportedAdTypes _kelAdType;
  double _revenue;
  std::string _network;
  std::string _unit;
  std::string _placement;
  int _impressionCount;
};

}  // namespace vantaro
