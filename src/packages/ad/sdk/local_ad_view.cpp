/*
 * Builds the ad overlay once, with banner and full-screen ad hidden, and from then on only changes
 * texts, glyphs and active flags. Both parts hang under one root with its own canvas.
 * ShowFullScreen stores the end time, and a component on the ad's entity has the countdown
 * recomputed from the clock each frame. The view does not decide when an ad may be closed or take
 * it down by itself: the owner calls SetClosable and HideFullScreen, and a press on the close
 * button only goes out as CloseClicked. The banner also reports the band of screen it covers.
 */
#include "src/packages/ad/sdk/local_ad_view.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/platform/covered_screen_bands.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace vantaro {

// Rewrites the countdown while the full-screen ad is up; it lives on that ad's entity, so it
// is called only then.
class LocalAdCountdownElement final : public engine::Component {
 public:
  engine::Ref<LocalAdView> view;

 protected:
  void Update() override {
    if (LocalAdView* v = view.Get()) v->RefreshCountdown();
  }
};

namespace {

constexpr engine::Color kBackdrop{0.06f, 0.09f, 0.16f, 1};
constexpr engine::Color kCard{0.12f, 0.16f, 0.27f, 1};
constexpr engine::Color kAccent{0.98f, 0.8f, 0.08f, 1};
constexpr engine::Color kInk{0.97f, 0.98f, 1, 1};
constexpr engine::Color kMutedInk{0.72f, 0.77f, 0.86f, 1};
constexpr engine::Color kBannerColor{0.95f, 0.96f, 0.98f, 1};
// Also the ink on the accent-coloured badges and the play pill, so it has to stay readable on both
// backgrounds.
constexpr engine::Color kBannerInk{0.1f, 0.13f, 0.22f, 1};
constexpr char32_t kCloseGlyph = 0xf00d;  // times

// Where the two anchors differ on an axis, the size is added to the span between them: 0 fills the
// parent and a negative size insets. Where they agree, it is the size itself. The position moves
// the pivot, with y pointing up.
engine::Entity& Widget(engine::Runtime& runtime, const char* name, engine::Entity& parent,
                       engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 position,
                       engine::Vec2 size, engine::Vec2 pivot = {0.5f, 0.5f}) {
  engine::Entity* e = runtime.CreateEntity(name, &parent);
  auto* rect = e->AddComponent<engine::RectTransform>();
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetPivot(pivot);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return *e;
}

// Decorations pass false for takesTouches, so a press on the close button's glyph reaches the
// button's circle behind it.
engine::Image& Fill(engine::Entity& e, engine::Color color, bool takesTouches,
                    engine::Image::Shape shape = engine::Image::Shape::Sprite, float radius = 0) {
  auto* image = e.AddComponent<engine::Image>();
  image->SetColor(color);
  image->SetShape(shape);
  image->SetCornerRadius(radius);
  image->SetRaycastTarget(takesTouches);
  return *image;
}

// A glyph of 0 draws no icon; the ad icons start that way and get theirs when a creative is shown.
engine::Image& Glyph(engine::Entity& e, engine::Color color, char32_t glyph) {
  engine::Image& image = Fill(e, color, false, engine::Image::Shape::Glyph);
  image.SetGlyph(glyph);
  return image;
}

engine::Text& Label(engine::Entity& e, const std::string& text, int size, engine::Color color,
                    engine::Alignment alignment = engine::Alignment::MiddleCenter) {
  auto* label = e.AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(alignment);
  label->SetWrap(true);
  label->SetRaycastTarget(false);
  return *label;
}

}  // namespace

// The root survives level loads, so one view can serve the whole run. Matching by width keeps the
// canvas 1080 units wide while its height follows the screen: 1440 × 2560 pixels gives 1920 units,
// 1080 × 2400 gives 2400. Layouts below must therefore not count on a height of 1920.
LocalAdView& LocalAdView::Build(engine::Runtime& runtime) {
  engine::Entity* root = runtime.CreateEntity("LocalAdNetworkView");
  runtime.DontDestroyOnLoad(root);
  root->AddComponent<engine::RectTransform>();
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
  canvas->SetScaleMode(engine::Canvas::ScaleMode::ScaleWithScreenSize);
  canvas->SetReferenceResolution({ReferenceWidth, 1920});
  canvas->SetMatchWidthOrHeight(0);
  canvas->SetSortOrder(SortOrder);
  auto* view = root->AddComponent<LocalAdView>();
  view->BuildBanner(*root);
  view->BuildFullScreen(*root);
  return *view;
}

// Across the 1080 units the badge takes 12 to 76 and the icon 102 to 198. The headline is 1080 -
// 300 = 780 wide with its centre at 540 + 110 = 650, so it runs from 260 to 1040; widening it
// means moving its centre as well.
void LocalAdView::BuildBanner(engine::Entity& root) {
  engine::Runtime& rt = root.runtime();
  engine::Entity& strip =
      Widget(rt, "Banner", root, {0, 0}, {1, 0}, {0, 0}, {0, BannerHeight}, {0.5f, 0});
  Fill(strip, kBannerColor, true);
  engine::Entity& badge = Widget(rt, "Badge", strip, {0, 1}, {0, 1}, {12, -12}, {64, 40}, {0, 1});
  Fill(badge, kAccent, false, engine::Image::Shape::RoundedRectangle, 8);
  Label(Widget(rt, "Label", badge, {0, 0}, {1, 1}, {0, 0}, {0, 0}), "Ad", 26, kBannerInk);
  engine::Entity& icon = Widget(rt, "Icon", strip, {0, 0.5f}, {0, 0.5f}, {150, 0}, {96, 96});
  _bannerIcon = &Glyph(icon, kBannerInk, 0);
  engine::Entity& headline = Widget(rt, "Headline", strip, {0, 0}, {1, 1}, {110, 0}, {-300, -24});
  _bannerHeadline = &Label(headline, "", 40, kBannerInk, engine::Alignment::MiddleLeft);
  strip.SetActive(false);
  _banner = &strip;
}

void LocalAdView::BuildFullScreen(engine::Entity& root) {
  engine::Runtime& rt = root.runtime();
  engine::Entity& screen = Widget(rt, "FullScreenAd", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  Fill(screen, kBackdrop, true);  // takes every touch meant for the game beneath
  engine::Entity& badge = Widget(rt, "Badge", screen, {0, 1}, {0, 1}, {40, -60}, {150, 64}, {0, 1});
  Fill(badge, kAccent, false, engine::Image::Shape::RoundedRectangle, 14);
  Label(Widget(rt, "Label", badge, {0, 0}, {1, 1}, {0, 0}, {0, 0}), "Ad", 36, kBannerInk);

  // On a canvas 1920 high the card reaches from 470 to 1570 above the bottom, clear of the
  // countdown (105 to 195) and the close button (1760 to 1880). It is tied to the middle and they
  // to the edges, so a shorter screen narrows those gaps.
  engine::Entity& card =
      Widget(rt, "Card", screen, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {900, 1100});
  Fill(card, kCard, false, engine::Image::Shape::RoundedRectangle, 48);
  // Measured down from the card's top, the halo takes 100 to 560, the headline 610 to 750, the
  // detail 760 to 880 and the play pill 950 to 1070 of 1100. Making one taller means shifting its
  // neighbours.
  engine::Entity& halo = Widget(rt, "Halo", card, {0.5f, 1}, {0.5f, 1}, {0, -330}, {460, 460});
  Fill(halo, {0.2f, 0.26f, 0.42f, 1}, false, engine::Image::Shape::Circle);
  _icon = &Glyph(Widget(rt, "Icon", halo, {0, 0}, {1, 1}, {0, 0}, {-120, -120}), kAccent, 0);
  _headline = &Label(Widget(rt, "Headline", card, {0, 0.5f}, {1, 0.5f}, {0, -130}, {-80, 140}), "",
                     64, kInk);
  _headline->SetBold(true);
  _detail = &Label(Widget(rt, "Detail", card, {0, 0.5f}, {1, 0.5f}, {0, -270}, {-120, 120}), "", 42,
                   kMutedInk);
  // Only looks like a button: neither the pill nor its label takes touches, and no listener is
  // attached.
  engine::Entity& play = Widget(rt, "PlayPill", card, {0.5f, 0}, {0.5f, 0}, {0, 90}, {520, 120});
  Fill(play, kAccent, false, engine::Image::Shape::RoundedRectangle, 60);
  Label(Widget(rt, "Label", play, {0, 0}, {1, 1}, {0, 0}, {0, 0}), "Play Vantaro", 48, kBannerInk)
      .SetBold(true);

  _countdown = &Label(Widget(rt, "Countdown", screen, {0.5f, 0}, {0.5f, 0}, {0, 150}, {900, 90}),
                      "", 44, kMutedInk);
  engine::Entity& close =
      Widget(rt, "CloseButton", screen, {1, 1}, {1, 1}, {-40, -40}, {120, 120}, {1, 1});
  Fill(close, {1, 1, 1, 0.16f}, true, engine::Image::Shape::Circle);
  Glyph(Widget(rt, "Glyph", close, {0, 0}, {1, 1}, {0, 0}, {-56, -56}), kInk, kCloseGlyph);
  auto* button = close.AddComponent<engine::Button>();
  engine::Ref<LocalAdView> self = this;
  // The listener holds a Ref rather than a raw pointer, so a press after the view is gone does
  // nothing. It leaves the ad up; the subscriber has to hide it.
  button->ReplaceListeners([self] {
    if (LocalAdView* view = self.Get()) view->CloseClicked.Raise();
  });
  close.SetActive(false);
  _closeButton = button;

  screen.AddComponent<LocalAdCountdownElement>()->view = this;
  screen.SetActive(false);
  _fullScreen = &screen;
}

// Besides filling the strip, this reports its height as a share of the screen's width: 150 / 1080
// is about 0.139, or 200 pixels on a screen 1440 wide.
void LocalAdView::ShowBanner(const HouseAdCreative& creative) {
  if (engine::Text* headline = _bannerHeadline.Get()) headline->SetText(creative.headline);
  if (engine::Image* icon = _bannerIcon.Get()) icon->SetGlyph(creative.glyph);
  if (engine::Entity* banner = _banner.Get()) banner->SetActive(true);
  // The canvas is scaled by the screen's width, so the strip's height keeps that ratio to it.
  runtime().GetService<engine::CoveredScreenBands>().bottomOverWidth =
      BannerHeight / ReferenceWidth;
}

// The band must go back to 0 together with the strip, or the bottom of the screen would still be
// reported as covered.
void LocalAdView::HideBanner() {
  if (engine::Entity* banner = _banner.Get()) banner->SetActive(false);
  runtime().GetService<engine::CoveredScreenBands>().bottomOverWidth = 0;
}

bool LocalAdView::IsBannerShown() const {
  const engine::Entity* banner = _banner.Get();
  return banner && banner->ActiveSelf();
}

void LocalAdView::ShowFullScreen(const HouseAdCreative& creative, bool rewarded, double playsUntil,
                                 double closableFrom) {
  _rewarded = rewarded;
  _playsUntil = playsUntil;
  // Forces the text to be rewritten. A rewarded ad closed with 5 s left followed by a 5 s
  // interstitial has the same number, and without this the old reward wording would stay.
  _shownSeconds = -1;
  if (engine::Text* headline = _headline.Get()) headline->SetText(creative.headline);
  if (engine::Text* detail = _detail.Get()) detail->SetText(creative.detail);
  if (engine::Image* icon = _icon.Get()) icon->SetGlyph(creative.glyph);
  if (engine::Button* close = _closeButton.Get()) {
    // Set either way, so nothing carries over from the ad before. A closing time already reached
    // shows the button at once; otherwise it waits for SetClosable.
    close->entity().SetActive(closableFrom <= engine::Time::RealtimeSinceStartup());
  }
  // Written before the entity is activated, so the ad does not appear with the previous ad's
  // countdown.
  RefreshCountdown();
  if (engine::Entity* screen = _fullScreen.Get()) screen->SetActive(true);
}

// Does not look at the clock, so the caller must pick the moment. Calling it twice for one ad
// changes nothing.
void LocalAdView::SetClosable() {
  if (engine::Button* close = _closeButton.Get()) close->entity().SetActive(true);
}

void LocalAdView::HideFullScreen() {
  if (engine::Entity* screen = _fullScreen.Get()) screen->SetActive(false);
  if (engine::Button* close = _closeButton.Get()) close->entity().SetActive(false);
}

bool LocalAdView::IsFullScreenShown() const {
  const engine::Entity* screen = _fullScreen.Get();
  return screen && screen->ActiveSelf();
}

// False once the end time is reached, and also for an ad hidden early, even though its end time
// still lies ahead.
bool LocalAdView::IsCountingDown() const {
  return IsFullScreenShown() && engine::Time::RealtimeSinceStartup() < _playsUntil;
}

// Rounds up, so 4.2 s left reads 5, 0.3 reads 1, and 0 appears only when the time is really over.
// Called every frame, it touches the text only when that whole number changes. At 0 a rewarded ad
// says the reward is earned, while an interstitial's line goes blank.
void LocalAdView::RefreshCountdown() {
  const double remaining = _playsUntil - engine::Time::RealtimeSinceStartup();
  const int seconds = remaining > 0 ? static_cast<int>(std::ceil(remaining)) : 0;
  if (seconds == _shownSeconds) return;
  _shownSeconds = seconds;
  engine::Text* countdown = _countdown.Get();
  if (!countdown) return;
  if (_rewarded) {
    countdown->SetText(seconds > 0 ? fmt::format("Reward in {} s", seconds) : "Reward earned");
  } else {
    countdown->SetText(seconds > 0 ? fmt::format("Ad ends in {} s", seconds) : "");
  }
}

}  // namespace vantaro
