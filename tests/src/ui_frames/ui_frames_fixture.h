#pragma once
// The shipped UI root with a few small frames added under it, the way screens sit in the game,
// and a journal of what the frames reported.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "src/ui_frames/kel_panel_base.h"
#include "src/ui_frames/kel_popup_base.h"
#include "src/ui_frames/kel_ui_controller.h"
#include "tests/src/packages/log_capture.h"

namespace vantaro::testing {

using Journal = std::vector<std::string>;

class MenuPanel : public KelPanelBase {};
class StorePanel : public KelPanelBase {};
class NoticePopup : public KelPopupBase {};
class OfferPopup : public KelPopupBase {};

class ResultPanel;
struct ResultPanelParameters : KelFrameParameters<ResultPanel> {
  explicit ResultPanelParameters(int c) : coins(c) {}
  int coins = 0;
};
struct OfferPopupParameters : KelFrameParameters<OfferPopup> {};

// Something gameplay-side that screens listen to while they are open.
class Scoreboard : public engine::Component {
 public:
  engine::Event<int> Scored;
};

// Shows the coins of its record; counts scores while it is open.
class ResultPanel : public KelPanelBase {
 public:
  int shownCoins = -1;
  int scoresSeen = 0;
  engine::Ref<Scoreboard> scoreboard;

 protected:
  void DoBeforeOpening() override {
    auto parameters = FrameParameters<ResultPanelParameters>();
    shownCoins = parameters ? parameters->coins : -1;
    KelPanelBase::DoBeforeOpening();
  }
  void DoAfterOpening() override {
    if (Scoreboard* board = scoreboard.Get()) {
      SubscribeWhileOpen(board, board->Scored, [this](int) { ++scoresSeen; });
    }
    KelPanelBase::DoAfterOpening();
  }
};

class UiFramesFixture : public ::testing::Test {
 protected:
  UiFramesFixture() {
    engine::Screen::SetSize(1080, 1920);
    engine::AssetDatabase::SetRoot(VANTARO_SOURCE_DIR "/assets");
    root = engine::InstantiateTemplate("Templates/UI/UIRoot");
  }
  ~UiFramesFixture() override {
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }

  KelUIController& controller() { return *root->GetComponent<KelUIController>(); }
  engine::Entity& blocker() { return *root->Find("PopupBlocker"); }

  // A frame filling its parent, placed under "Panels" or "Popups" and left active, so that
  // Initialize has to hide it.
  template <class TFrame>
  TFrame* Add(const std::string& name) {
    const bool popup = std::is_base_of_v<KelPopupBase, TFrame>;
    engine::Entity* entity = runtime.CreateEntity(name, root->Find(popup ? "Popups" : "Panels"));
    auto* rect = entity->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return entity->AddComponent<TFrame>();
  }

  // Writes "<entity name> <event>" for each of the frame's four events.
  void Record(KelUIFrameBase& frame) {
    const std::string name = frame.entity().Name();
    frame.OpenStarted.Subscribe([this, name] { journal.push_back(name + " OpenStarted"); });
    frame.Opened.Subscribe([this, name] { journal.push_back(name + " Opened"); });
    frame.CloseStarted.Subscribe([this, name] { journal.push_back(name + " CloseStarted"); });
    frame.Closed.Subscribe([this, name] { journal.push_back(name + " Closed"); });
  }

  void TickSeconds(double seconds) {
    const double until = engine::Time::Seconds() + seconds - 1e-6;
    while (engine::Time::Seconds() < until) runtime.Tick();
  }

  engine::Runtime runtime;
  LogCapture log;
  engine::Entity* root = nullptr;
  Journal journal;
};

}  // namespace vantaro::testing
