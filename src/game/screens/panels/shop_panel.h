#pragma once
// The car collection, opened from the main menu: the cars earned by progress and the cars
// bought with coins, each list in the shop's order. The player picks any car they own as the
// car of the lots (stored at once; the running level's cars change when the shop closes), buys
// a random locked coin car for the current price, or watches a rewarded ad for coins. Close goes
// back to the main menu.
//
// A purchase takes the coins and gives the car in one step, at the press; the roulette that
// follows over the locked cars only shows which car it was, so closing the shop meanwhile
// leaves car and coins as they are. With too few coins, or no locked coin car left, a press
// changes nothing. The rewarded button pays once per watched ad however often it is pressed
// (rewarded_ad_session.h), and only while the shop is open.
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/packages/ad/rewarded_ad_session.h"
#include "src/ui_frames/kel_panel_base.h"

namespace engine {
class Button;
class Entity;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class ShopCarElement;
class ShopUnlockWithCoinButtonElement;
class ShopUnlockWithRewardedButtonElement;

class ShopPanel : public KelPanelBase {
 public:
  static constexpr const char* RewardedAdReason = "Shop coin rewarded button";
  static constexpr const char* MainMenuPanelKey = "MainMenuPanel";
  static constexpr float RouletteStepSeconds = 0.1f;
  static constexpr int RouletteSteps = 12;

  // Designer-set.
  engine::Ref<ShopUnlockWithRewardedButtonElement> _randomCarWithRewardedButton;
  engine::Ref<ShopUnlockWithCoinButtonElement> _randomCarWithCoinButton;
  engine::Asset<engine::Template> _shopCarElementTemplate;
  engine::Ref<engine::Entity> _unlockByCurrencyCarElementsParent;
  engine::Ref<engine::Entity> _unlockByProgressCarElementsParent;
  engine::Ref<engine::Button> _closeButton;
  // How the car elements are laid out under their parents: rows of this many, top down.
  int _columns = 3;
  engine::Vec2 _cellSize{280, 220};
  engine::Vec2 _cellSpacing{24, 24};

  static void Describe(engine::FieldList<ShopPanel>& fields);

  void Initialize() override;

  void OnCarElementClicked(ShopCarElement& element);
  void OnBuyRandomCarClicked();
  void OnRewardedCoinsClicked();
  void OnCloseButtonClicked();

  // For the screen's own checks.
  const std::vector<engine::Ref<ShopCarElement>>& CoinCars() const { return _unlockByCurrencyCars; }
  const std::vector<engine::Ref<ShopCarElement>>& ProgressCars() const {
    return _unlockByProgressCars;
  }
  bool IsSelectingRandomCar() const { return _randomCarSelectionRoutine.IsRunning(); }
  // The car the last purchase gave (empty before any).
  const std::string& LastBoughtCar() const { return _lastBoughtCar; }

 protected:
  void DoBeforeOpening() override;
  void DoBeforeClosing() override;

 private:
  void BuildCarElements();
  void BuildList(const std::vector<std::string>& names, engine::Entity* parent,
                 std::vector<engine::Ref<ShopCarElement>>& into);
  void PlaceInGrid(engine::Entity& element, int index) const;
  void RefreshCarElements();
  void MarkSelectedCar();
  void SetUpPurchaseButtons();
  void ConnectCloseButton(bool connected);
  ShopCarElement* ElementOf(const std::string& carName) const;
  engine::Routine RandomCarSelection(std::string carName, std::vector<std::string> roulette);

  std::vector<engine::Ref<ShopCarElement>> _unlockByCurrencyCars;
  std::vector<engine::Ref<ShopCarElement>> _unlockByProgressCars;
  engine::RoutineHandle _randomCarSelectionRoutine;
  RewardedAdSession _rewardedCoins;
  std::string _lastBoughtCar;
  bool _selectedCarVisualChanged = false;
};

}  // namespace vantaro
