#pragma once
// What the lots, the road join detector and the input need from a lot's combo: its start (with
// the colours to paint the cars in) and end, the fill earned by merges, whether it runs, and
// switching it off when the level ends. The combo component implements it.
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "src/game/data/enumerations.h"
#include "src/game/lot/combo_gauge.h"

namespace vantaro {

class ICarJoinCombo {
 public:
  virtual ~ICarJoinCombo() = default;

  engine::Event<const std::vector<engine::Color>&> ComboStarted;
  engine::Event<> ComboEnded;

  virtual void Initialize(ComboType comboType) = 0;
  virtual void ComboScoreEarned(float increaseValueOnCombo) = 0;
  virtual bool ComboIsActive() const = 0;
  virtual void TurnOffCombo() = 0;
  // The HUD's combo slots, handed in before Initialize; a combo without them shows nothing there.
  virtual void UseGauge(std::shared_ptr<ComboGauge> /*gauge*/) {}
};

}  // namespace vantaro
