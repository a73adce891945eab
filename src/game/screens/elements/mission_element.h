#pragma once
// One mission row of the mission popup: its description, its progress ("3/5", not shown for
// the rewarded mission) and its prize button.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "src/game/data/mission_data.h"

namespace engine {
class Entity;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class PrizeButtonElement;

class MissionElement : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<PrizeButtonElement> _prizeButtonElement;
  engine::Ref<engine::Text> _descriptionText;
  engine::Ref<engine::Text> _goalText;

  static void Describe(engine::FieldList<MissionElement>& fields);

  // An empty slot (EmptySlot) hides the row.
  // `description` is the keyword of the mission's type, shown with the goal.
  void Initialize(int missionId, const std::string& description, int currentProgress,
                  int goalProgress, MissionTypeCode missionTypeCode, int coinReward);

  int MissionId() const { return _missionId; }
  int CoinReward() const { return _coinReward; }
  PrizeButtonElement* PrizeButton() const { return _prizeButtonElement.Get(); }

 private:
  int _missionId = -1;
  int _coinReward = 0;
};

}  // namespace vantaro
