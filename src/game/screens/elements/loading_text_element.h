#pragma once
// The "Loading" caption: "Loading", "Loading.", "Loading..", "Loading..." in turn, 0.2 s each,
// while the caption is shown; the word is the player's language's ("loading.caption"), the dots
// fill its placeholder.
#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Text;
}

namespace vantaro {

class LoadingTextElement : public engine::Component {
 public:
  static constexpr float StepSeconds = 0.2f;
  static constexpr const char* CaptionKeyword = "loading.caption";
  static constexpr std::array<std::string_view, 4> Dots{"", ".", "..", "..."};

 protected:
  void Awake() override;
  // The loop runs whenever the caption is shown (timed sequences stop when it is hidden).
  void OnEnable() override;

 private:
  engine::Routine CycleCaptions();

  engine::Ref<engine::Text> _text;
};

}  // namespace vantaro
