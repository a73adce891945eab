#pragma once
// The UI root's single controller. Initialize finds every frame under it (inactive ones
// included, in hierarchy order), hides them all, and from then on opens frames by key:
//
//   controller->OpenPanelWithName("ShopPanel");
//   controller->OpenPanelWithParameters(std::make_shared<GameOverPanelParameters>(...));
//   controller->CloseCurrentPanel();
//
// At most one panel and one popup are current; a request made while one of its kind is
// current waits and is served, oldest first, when the current one has finished closing. The
// controller never closes a frame by itself. Panels and popups are looked up separately, and
// a key with no frame of the kind asked for is dropped with an error naming it. The popup
// backdrop shows from the moment a popup starts opening until it has finished closing.
//
// The UI root ships as the template "Templates/UI/UIRoot": the screen-space canvas (1080x1920
// reference, matching width, so a taller phone gains height and never loses width) with this
// controller, and below it, back to front, "Panels", "PopupBlocker", "Popups" and "Crossfade".
// Screens are added under "Panels" or "Popups", inactive.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "src/ui_frames/frame_queue.h"
#include "src/ui_frames/kel_frame_parameter_base.h"
#include "src/ui_frames/kel_panel_base.h"
#include "src/ui_frames/kel_popup_base.h"
#include "src/utils/singleton_component.h"

namespace engine {
class RectTransform;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class CrossfadeBehaviour;

class KelUIController : public SingletonComponent<KelUIController> {
 public:
  KelUIController();

  engine::Event<bool> CrossfadeToggled;
  engine::Event<KelPanelBase&> PanelClosed;

  // Once, before any frame is opened.
  void Initialize();
  bool IsInitialized() const { return _initialized; }

  // The main canvas's width and height in canvas units.
  engine::Vec2 MainCanvasSize() const;

  void OpenPanelWithName(std::string_view contextKey);
  void OpenPanelWithParameters(std::shared_ptr<KelFrameParameterBase> panelParameters);
  void CloseCurrentPanel();
  KelPanelBase* FindPanel(std::string_view keyword) const;

  void OpenPopupWithName(std::string_view contextKey);
  void OpenPopupWithParameters(std::shared_ptr<KelFrameParameterBase> popupParameters);
  void CloseCurrentPopup();

  // Nothing happens without a crossfade.
  void DoCrossfadeTransition(std::function<void()> doAfterCrossfadeEnabled,
                             std::function<void()> doAfterCrossfadeDisabled);

  KelPanelBase* CurrentPanel() const { return _panels.Current(); }
  KelPopupBase* CurrentPopup() const { return _popups.Current(); }
  int WaitingPanelCount() const { return _panels.WaitingCount(); }
  int WaitingPopupCount() const { return _popups.WaitingCount(); }
  CrossfadeBehaviour* Crossfade() const { return _crossFadeObject.Get(); }

  static void Describe(engine::FieldList<KelUIController>& fields);

 protected:
  void OnDestroy() override;

 private:
  void FindCrossfade();
  void SetBlockerShown(bool shown);
  // Finds the frame of the kind for the key (the record's, when given) and requests it.
  template <class TFrame>
  void Request(FrameQueue<TFrame>& queue, std::string_view kind, std::string_view name,
               std::shared_ptr<KelFrameParameterBase> parameters);

  engine::Ref<engine::RectTransform> _mainCanvasRectTransform;
  engine::Ref<engine::RectTransform> popupBackgroundBlocker;
  engine::Ref<CrossfadeBehaviour> _crossFadeObject;
  engine::SubscriptionId _crossfadeSubscription = 0;
  FrameQueue<KelPanelBase> _panels;
  FrameQueue<KelPopupBase> _popups;
  bool _initialized = false;
};

}  // namespace vantaro
