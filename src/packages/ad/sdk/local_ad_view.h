#pragma once
// What the local ad network draws, on a canvas of its own above the game's: a banner strip at
// the bottom of the portrait screen, and the full-screen ad (a house ad, its countdown and the
// close button that shows once the ad may be closed). The full-screen ad takes every touch
// while it is up, as a phone's ad does.
//
// Only the full-screen ad runs per frame (its countdown, a component of its own entity), and
// only while it is shown.
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "src/packages/ad/sdk/local_ad_network.h"

namespace engine {
class Button;
class Entity;
class Image;
class Runtime;
class Text;
}  // namespace engine

namespace vantaro {

class LocalAdView final : public engine::Component {
 public:
  static constexpr int SortOrder = 100;          // above every screen of the game
  static constexpr float BannerHeight = 150;     // canvas units of the 1080 × 1920 reference
  static constexpr float ReferenceWidth = 1080;  // the canvas is scaled by the screen's width

  // A new view on its own canvas, kept across level loads.
  static LocalAdView& Build(engine::Runtime& runtime);

  void ShowBanner(const HouseAdCreative& creative);
  void HideBanner();
  bool IsBannerShown() const;

  // The countdown runs to `playsUntil` (real seconds since start); the close button shows
  // from `closableFrom`.
  void ShowFullScreen(const HouseAdCreative& creative, bool rewarded, double playsUntil,
                      double closableFrom);
  void SetClosable();
  void HideFullScreen();
  bool IsFullScreenShown() const;
  // The ad has not played to its end yet.
  bool IsCountingDown() const;
  engine::Button* CloseButton() const { return _closeButton.Get(); }
  const engine::Text* CountdownText() const { return _countdown.Get(); }

  // The close button was pressed.
  engine::Event<> CloseClicked;

 private:
  friend class LocalAdCountdownElement;

  void BuildBanner(engine::Entity& root);
  void BuildFullScreen(engine::Entity& root);
  void RefreshCountdown();

  engine::Ref<engine::Entity> _banner;
  engine::Ref<engine::Text> _bannerHeadline;
  engine::Ref<engine::Image> _bannerIcon;
  engine::Ref<engine::Entity> _fullScreen;
  engine::Ref<engine::Text> _headline;
  engine::Ref<engine::Text> _detail;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Text> _countdown;
  engine::Ref<engine::Button> _closeButton;
  bool _rewarded = false;
  double _playsUntil = 0;
  int _shownSeconds = -1;  // the whole seconds the countdown shows, so it is rewritten only then
};

}  // namespace vantaro
