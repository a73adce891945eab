#pragma once
// The merge score of the HUD: the level's total, and a "+N" that rises and fades where the car
// merged. It follows the road-join score handlers' events for its whole life. The floating texts
// come from a pool of 16 made at creation, which grows when more are in flight at once.
#include <deque>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "src/utils/singleton_component.h"

namespace engine {
class RectTransform;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class RoadJoinScoreVisualizerElement : public SingletonComponent<RoadJoinScoreVisualizerElement> {
 public:
  static constexpr int PoolSize = 16;
  static constexpr float RiseDistance = 60;
  static constexpr float FloatSeconds = 1;
  // Each "+N" pops in from this share of its size as it starts to rise.
  static constexpr float PopFromScale = 0.5f;
  static constexpr float PopSeconds = 0.25f;

  // Designer-set.
  engine::Ref<engine::Text> _scoreText;
  engine::Asset<engine::Template> _floatingTextTemplate;  // its root carries a Text

  static void Describe(engine::FieldList<RoadJoinScoreVisualizerElement>& fields);

  // A new lot or level starts from 0.
  void ResetScore();
  // A scored merge: the total, and "+earned" floating up from where the car merged.
  void OnScoreEarned(int earnedScore, int totalScore, const engine::Vec3& joinedCarsWorldPosition);

  int PooledTextCount() const { return static_cast<int>(_floatingTexts.size()); }
  int CreatedTextCount() const { return _createdTexts; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Text* CreateFloatingText();
  void Spawn(int earnedScore, const engine::Vec3& worldPosition);

  std::deque<engine::Ref<engine::Text>> _floatingTexts;  // hidden, ready to be used
  engine::Ref<engine::RectTransform> _selfTransform;
  engine::Color _templateColor = engine::Color::White();
  int _createdTexts = 0;
  engine::SubscriptionId _scoreSubscription = 0;
  engine::SubscriptionId _resetSubscription = 0;
};

}  // namespace vantaro
