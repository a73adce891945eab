/*
 * Fills a shop panel with one element per car name, lets the player pick an owned car and sells
 * random locked ones for coins. Elements belong to no fixed car: each opening pairs them with the
 * configured names by position, then sets up the buttons again, which also restores what an
 * interrupted roulette left behind. A purchase settles coins and ownership first and then starts a
 * coroutine that moves a highlight and hands the buttons back. A picked car is stored at once,
 * while a flag holds the change of visuals until the panel closes.
 */
#include "src/game/screens/panels/shop_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/player/economy.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/game/progression/vantaro_game_manager.h"
#include "src/game/screens/elements/shop_car_element.h"
#include "src/game/screens/elements/shop_unlock_buttons.h"
#include "src/game/screens/screen_availability.h"
#include "src/logger/kel_logger.h"
#include "src/packages/ad/ad_reward_coins.h"
#include "src/ui_frames/kel_ui_controller.h"
#include "src/ui_frames/kel_ui_frame_fields.h"

namespace vantaro {

static const engine::RegisterComponent<ShopPanel> kShopPanelComponent{"ShopPanel"};

// The base's fields go in first, then the panel's own designer-set ones. Members left out, such as
// the element lists and the routine handle, are runtime state the class fills itself.
void ShopPanel::Describe(engine::FieldList<ShopPanel>& fields) {
  KelPanelBase::Describe(fields);
  using P = ShopPanel;
  fields.Add("_randomCarWithRewardedButton", &P::_randomCarWithRewardedButton)
      .Add("_randomCarWithCoinButton", &P::_randomCarWithCoinButton)
      .Add("_shopCarElementTemplate", &P::_shopCarElementTemplate)
      .Add("_unlockByCurrencyCarElementsParent", &P::_unlockByCurrencyCarElementsParent)
      .Add("_unlockByProgressCarElementsParent", &P::_unlockByProgressCarElementsParent)
      .Add("_closeButton", &P::_closeButton)
      .Add("_columns", &P::_columns)
      .Add("_cellSize", &P::_cellSize)
      .Add("_cellSpacing", &P::_cellSpacing);
}

void ShopPanel::Initialize() {
  KelPanelBase::Initialize();
  ConnectCloseButton(true);
}

// The single switch for the close button: off while the roulette runs, on again at its end and at
// each opening. Connecting replaces the listeners instead of adding one, so repeated calls with
// true still leave one handler.
void ShopPanel::ConnectCloseButton(bool connected) {
  engine::Button* close = _closeButton.Get();
  if (!close) return;
  if (connected) {
    close->ReplaceListeners([this] { OnCloseButtonClicked(); });
  } else {
    close->RemoveAllListeners();
  }
}

// Opening and closing.

void ShopPanel::DoBeforeOpening() {
  KelPanelBase::DoBeforeOpening();
  _selectedCarVisualChanged = false;
  // Elements are made once and reused by later openings. If an earlier attempt made none, for
  // instance because there was no configuration yet, the next opening tries again. This has to
  // come before the refresh, which only works on elements that exist.
  if (_unlockByCurrencyCars.empty() && _unlockByProgressCars.empty()) BuildCarElements();
  RefreshCarElements();
  SetUpPurchaseButtons();
  ConnectCloseButton(true);
}

void ShopPanel::DoBeforeClosing() {
  // A reward arriving from now on pays nothing; a purchase was complete at its press.
  _rewardedCoins.Cancel();
  // Stopping the roulette also skips its last lines, so the bought car's element, the purchase
  // buttons and the close button stay in their mid-run state until DoBeforeOpening sets them up
  // again.
  StopCoroutine(_randomCarSelectionRoutine);
  // The visuals are changed at most once per closing, however many cars were tapped while the
  // panel was open.
  if (_selectedCarVisualChanged) {
    if (VantaroGameManager* manager = VantaroGameManager::Instance()) manager->ChangeCarVisuals();
    _selectedCarVisualChanged = false;
  }
  KelPanelBase::DoBeforeClosing();
}

void ShopPanel::OnCloseButtonClicked() {
  if (State() != FrameState::Open) return;
  KelUIController* ui = KelUIController::Instance();
  if (!ui) {
    // Without a controller there is nothing to open the menu with, so the panel just closes
    // itself.
    Close();
    return;
  }
  // The menu comes back with the records of its last opening.
  if (ScreenAvailability::HasPanel(MainMenuPanelKey)) ui->OpenPanelWithName(MainMenuPanelKey);
  ui->CloseCurrentPanel();
}

// The car lists.

void ShopPanel::BuildCarElements() {
  const GameConfig* config = GameConfig::Instance();
  if (!config) return;
  try {
    const VantaroShopData& shop = config->ShopData();
    _unlockByProgressCars.reserve(config->CarData().UnlockByProgressCarCount());
    _unlockByCurrencyCars.reserve(config->CarData().UnlockByCurrencyCarCount());
    BuildList(shop.OrderOfCarsUnlockByProgress(), _unlockByProgressCarElementsParent.Get(),
              _unlockByProgressCars);
    BuildList(shop.OrderOfCarsUnlockByCurrency(), _unlockByCurrencyCarElementsParent.Get(),
              _unlockByCurrencyCars);
  } catch (const std::exception& e) {
    KelLogger::Log(fmt::format("ShopPanel: the car lists cannot be built: {}", e.what()),
                   KelLogger::LogType::Error);
  }
}

// Makes one element per name but does not give it the name: RefreshCarElements does that by index.
// Existing entries in the target list are not cleared, so it must start empty for the indices to
// match.
void ShopPanel::BuildList(const std::vector<std::string>& names, engine::Entity* parent,
                          std::vector<engine::Ref<ShopCarElement>>& into) {
  if (!_shopCarElementTemplate || !parent) return;
  for (std::size_t i = 0; i < names.size(); ++i) {
    engine::Entity* made = engine::InstantiateTemplate(_shopCarElementTemplate, parent);
    ShopCarElement* element = made ? made->GetComponent<ShopCarElement>() : nullptr;
    if (!element) {
      KelLogger::Log("ShopPanel: the car element template has no ShopCarElement on its root.",
                     KelLogger::LogType::Error);
      // The instance is already under the parent, so it is destroyed here or it would stay in the
      // grid with no car. Every further copy would fail the same way, hence the return.
      if (made) runtime().Destroy(made);
      return;
    }
    PlaceInGrid(*made, static_cast<int>(i));
    into.push_back(element);
  }
}

// Lays cells out row by row from the parent's top centre. With 3 columns, 280x220 cells and 24
// spacing the pitch is 304x244, so index 0 lands at (-304, -110) and index 4, row 1 and column 1,
// at (0, -354). A last row that is not full keeps its column positions and is not centred.
void ShopPanel::PlaceInGrid(engine::Entity& element, int index) const {
  engine::RectTransform* rect = engine::RectTransform::Of(element);
  if (!rect) return;
  // A designer value of zero or less would otherwise divide by zero or give negative columns.
  const int columns = std::max(_columns, 1);
  const int row = index / columns;
  const int column = index % columns;
  const engine::Vec2 pitch = _cellSize + _cellSpacing;
  rect->SetAnchorMin({0.5f, 1});
  rect->SetAnchorMax({0.5f, 1});
  rect->SetSizeDelta(_cellSize);
  rect->SetAnchoredPosition(
      {(column - (columns - 1) * 0.5f) * pitch.x, -(row * pitch.y) - _cellSize.y * 0.5f});
}

void ShopPanel::RefreshCarElements() {
  const GameConfig* config = GameConfig::Instance();
  const VantaroPlayerData* player = PlayerRecord::Current();
  if (!config || !player) return;
  const VantaroShopData& shop = config->ShopData();
  // The coin order can change at start-up (the initial car goes first): names are read each time.
  const auto refresh = [&](std::vector<engine::Ref<ShopCarElement>>& elements,
                           const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < elements.size() && i < names.size(); ++i) {
      ShopCarElement* element = elements[i].Get();
      if (!element) continue;
      // Stays in use when the lookup throws, so one car without an icon costs an error line and
      // not the rest of the list.
      std::string icon = "car_icon";
      try {
        icon = config->CarData().GetIconOf(names[i]);
      } catch (const std::exception& e) {
        KelLogger::Log(fmt::format("ShopPanel: {}", e.what()), KelLogger::LogType::Error);
      }
      // The click handler holds checked references, not raw pointers, because it may be called
      // after the panel or the element is gone; then the click does nothing.
      engine::Ref<ShopPanel> self = this;
      engine::Ref<ShopCarElement> target = element;
      element->Initialize(icon, names[i], [self, target] {
        if (ShopCarElement* e = target.Get(); self && e) self->OnCarElementClicked(*e);
      });
      if (player->IsCarUnlocked(names[i])) {
        element->SetUnlocked();
      } else {
        // Clears a highlight that a roulette cut off by closing may have left on a car that is
        // still locked.
        element->ToggleSelectionFrame(false);
      }
    }
  };
  refresh(_unlockByProgressCars, shop.OrderOfCarsUnlockByProgress());
  refresh(_unlockByCurrencyCars, shop.OrderOfCarsUnlockByCurrency());
  MarkSelectedCar();
}

// Walks both lists and sets the mark on or off for every element, so the previous choice loses its
// mark in the same pass that gives it to the new one.
void ShopPanel::MarkSelectedCar() {
  const VantaroPlayerData* player = PlayerRecord::Current();
  const std::string selected = player ? player->GetNameOfSelectedLotCar() : std::string();
  for (const auto* list : {&_unlockByProgressCars, &_unlockByCurrencyCars}) {
    for (const engine::Ref<ShopCarElement>& element : *list) {
      if (ShopCarElement* e = element.Get()) e->ToggleSelectionMark(e->CarName() == selected);
    }
  }
}

ShopCarElement* ShopPanel::ElementOf(const std::string& carName) const {
  for (const auto* list : {&_unlockByProgressCars, &_unlockByCurrencyCars}) {
    for (const engine::Ref<ShopCarElement>& element : *list) {
      if (ShopCarElement* e = element.Get(); e && e->CarName() == carName) return e;
    }
  }
  return nullptr;
}

// Only owned cars can be picked. The name is stored before the marks are redrawn, because
// MarkSelectedCar reads it back from the player data.
void ShopPanel::OnCarElementClicked(ShopCarElement& element) {
  if (!element.Unlocked()) return;
  VantaroPlayerData* player = PlayerRecord::Current();
  if (!player) return;
  player->SetNameOfSelectedLotCar(element.CarName());
  MarkSelectedCar();
  _selectedCarVisualChanged = true;
}

// Purchases.

void ShopPanel::SetUpPurchaseButtons() {
  const GameConfig* config = GameConfig::Instance();
  const VantaroPlayerData* player = PlayerRecord::Current();
  if (ShopUnlockWithCoinButtonElement* coin = _randomCarWithCoinButton.Get()) {
    std::string unused;
    bool lockedCarLeft = false;
    int price = 0;
    try {
      lockedCarLeft = config && player && config->TryGetRandomLockedCarName(*player, unused);
      price = config ? config->CurrentRequiredCoinForShopCarUnlock() : 0;
    } catch (const std::exception& e) {
      KelLogger::Log(fmt::format("ShopPanel: no price for a car ({})", e.what()),
                     KelLogger::LogType::Error);
      // The lookup may have found a locked car before the price threw; without this the button
      // could be pressed with no valid price on it.
      lockedCarLeft = false;
    }
    coin->Initialize([this] { OnBuyRandomCarClicked(); }, price);
    if (lockedCarLeft) {
      coin->SetInteractable();
    } else {
      coin->SetNonInteractable();
    }
  }
  if (ShopUnlockWithRewardedButtonElement* rewarded = _randomCarWithRewardedButton.Get()) {
    rewarded->Initialize([this] { OnRewardedCoinsClicked(); });
    rewarded->entity().SetActive(ScreenAvailability::RewardedAdsAvailable());
    // An ad may still be pending when the roulette ends and this runs again, so the button must
    // not be enabled blindly.
    rewarded->SetInteractable(!_rewardedCoins.IsPending());
  }
}

void ShopPanel::OnBuyRandomCarClicked() {
  // The routine check keeps a second press from buying another car while the first one is still
  // being shown.
  if (State() != FrameState::Open || _randomCarSelectionRoutine.IsRunning()) return;
  GameConfig* config = GameConfig::Instance();
  VantaroPlayerData* player = PlayerRecord::Current();
  if (!config || !player) return;
  std::string carName;
  int price = 0;
  try {
    price = config->CurrentRequiredCoinForShopCarUnlock();
    if (!config->TryGetRandomLockedCarName(*player, carName)) return;
  } catch (const std::exception& e) {
    KelLogger::Log(fmt::format("ShopPanel: no car bought ({})", e.what()),
                   KelLogger::LogType::Error);
    return;
  }
  // The locked cars the roulette runs over, the one bought among them.
  std::vector<std::string> roulette;
  // Collected before the car is unlocked below; afterwards the bought car would count as owned and
  // be missing from the list, and the highlight could not land on it.
  for (const std::string& name : config->ShopData().OrderOfCarsUnlockByCurrency()) {
    if (!player->IsCarUnlocked(name)) roulette.push_back(name);
  }
  // Coins and car change hands together, now; what follows only shows it.
  Economy economy(*player);
  // Nothing has been changed up to here, so a failed spend can simply return. Unlocking must stay
  // behind it, or a car could be given without payment.
  if (!economy.TrySpend(Currency::Coins, price, EconomyReason::ShopPurchase)) return;
  economy.UnlockCar(carName, EconomyReason::ShopPurchase);
  player->IncreasePurchasedCarCount();
  _lastBoughtCar = carName;

  // Both purchase buttons and the close button go dead for the roulette; RandomCarSelection brings
  // them back in its last lines.
  if (auto* coin = _randomCarWithCoinButton.Get()) coin->DeInitialize();
  if (auto* rewarded = _randomCarWithRewardedButton.Get()) rewarded->DeInitialize();
  ConnectCloseButton(false);
  _randomCarSelectionRoutine =
      StartCoroutine(RandomCarSelection(std::move(carName), std::move(roulette)));
}

engine::Routine ShopPanel::RandomCarSelection(std::string carName,
                                              std::vector<std::string> roulette) {
  // The highlight runs over the locked cars and comes to rest on the one bought.
  const bool landsOnIt = std::ranges::find(roulette, carName) != roulette.end();
  ShopCarElement* previous = nullptr;
  // Takes at least RouletteSteps steps, then goes on until the bought car comes up. With 5 cars
  // and the bought one at index 2, step 11 shows index 1 and step 12 shows index 2, so it stops
  // after 12 waits, about 1.2 seconds. If the bought car is not in the list the loop must not
  // start, since its exit test could never hold; a single car needs no roulette.
  for (std::size_t step = 0; landsOnIt && roulette.size() > 1; ++step) {
    const std::string& name = roulette[step % roulette.size()];
    ShopCarElement* current = ElementOf(name);
    if (previous) previous->ToggleSelectionFrame(false);
    if (current) current->ToggleSelectionFrame(true);
    previous = current;
    if (step + 1 >= static_cast<std::size_t>(RouletteSteps) && name == carName) break;
    co_await engine::WaitForSeconds{RouletteStepSeconds};
  }
  // With one locked car the loop is skipped and this is the routine's only wait.
  co_await engine::NextFrame{};
  if (ShopCarElement* bought = ElementOf(carName)) bought->SetUnlocked();
  ConnectCloseButton(true);
  SetUpPurchaseButtons();
}

// The amount is fixed at the press and copied into the reward callback, which therefore does not
// need the panel. The other two callbacks touch its button and check that it still exists. Without
// a configuration the amount is 0.
void ShopPanel::OnRewardedCoinsClicked() {
  if (State() != FrameState::Open) return;
  const GameConfig* config = GameConfig::Instance();
  const int coins = config ? config->ShopData().CoinRewardOfRewardedAd() : 0;
  engine::Ref<ShopPanel> self = this;
  _rewardedCoins.Start(
      RewardedAdReason,
      {.started =
           [self] {
             if (auto* b = self ? self->_randomCarWithRewardedButton.Get() : nullptr)
               b->SetInteractable(false);
           },
       .rewarded = [coins] { AdRewardCoins::Credit(coins, EconomyReason::ShopCoinsAd); },
       .ended =
           [self] {
             if (auto* b = self ? self->_randomCarWithRewardedButton.Get() : nullptr)
               b->SetInteractable(true);
           }});
}

}  // namespace vantaro
