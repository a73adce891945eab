#pragma once
// One line over the level as it ends ("Crashed!"), so a lost level reads as lost before the
// end screen comes: it pops up in the middle of the HUD and stays until the HUD closes.
#include <string>

#include "engine/core/object.h"
#include "src/utils/singleton_component.h"

namespace engine {
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class LevelOutcomeBanner final : public SingletonComponent<LevelOutcomeBanner> {
 public:
  static constexpr float PopSeconds = 0.3f;
  static constexpr float PopFromScale = 0.4f;

  // Designer-set: the line shown.
  engine::Ref<engine::Text> _label;

  static void Describe(engine::FieldList<LevelOutcomeBanner>& fields);

  // The words of the keyword, in the player's language.
  void Show(const std::string& keyword);
  bool IsShown() const;

 protected:
  void OnEnable() override;  // each HUD opens without it
};

}  // namespace vantaro
