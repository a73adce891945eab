/*
 * Cycles the dots of the loading caption for as long as its coroutine runs, which OnEnable starts
 * using the text found in Awake.
 */
#include "src/game/screens/elements/loading_text_element.h"

#include <string>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/ui/text.h"

namespace vantaro {

static const engine::RegisterComponent<LoadingTextElement> kLoadingTextElementComponent{
    "LoadingTextElement"};

void LoadingTextElement::Awake() { _text = GetComponent<engine::Text>(); }

void LoadingTextElement::OnEnable() { StartCoroutine(CycleCaptions()); }

engine::Routine LoadingTextElement::CycleCaptions() {
  // Never ends by itself: step goes 0, 1, 2, 3 and back to 0. The caption is set before the first
  // wait, so it appears without delay.
  for (std::size_t step = 0;; step = (step + 1) % Dots.size()) {
    if (engine::Text* text = _text.Get())
      text->SetKeyword(CaptionKeyword, {std::string(Dots[step])});
    co_await engine::WaitForSeconds{StepSeconds};
  }
}

}  // namespace vantaro
