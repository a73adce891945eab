#pragma once
// The mission popup's bar of claimed missions: "{n}/10 completed", its fill and the coins ten
// claims bring. The claim that fills it has paid those coins already; the bar then shows them
// flying to the counter and starts again at 0.
#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class RectTransform;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class CompletedMissionProgressElement : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<engine::Text> _descriptionText;
  engine::Ref<engine::Text> _rewardCoinAmountText;
  engine::Ref<engine::Image> _fillImage;
  engine::Asset<engine::Template> _coinImage;      // a flying coin
  engine::Ref<engine::RectTransform> _coinTarget;  // the coin counter

  static void Describe(engine::FieldList<CompletedMissionProgressElement>& fields);

  void Initialize(int currentProgress, int rewardCoinAmount);
  // The bar was filled and paid `coins`: they fly from the bar, which shows 0 again.
  void PlayFilledBar(int coins, int rewardCoinAmount);
};

}  // namespace vantaro
