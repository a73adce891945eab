/*
 * Fills one log row's colours and text, and hands its stored stack trace to Selected's subscribers
 * on a click.
 */
#include "src/debugger/console/kel_debugger_log_unit.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vantaro {

void KelDebuggerLogUnit::Show(KelDebuggerLogKind kind, const engine::Color& background,
                              const engine::Color& indicator, const std::string& text,
                              std::string stackTrace) {
  LogType = kind;
  // Kept apart from the label, because the row's text does not contain it; OnPointerClick raises
  // it later.
  _stackTrace = std::move(stackTrace);
  if (engine::Image* image = _background.Get()) image->SetColor(background);
  if (engine::Image* image = _logTypeIndicator.Get()) image->SetColor(indicator);
  if (engine::Text* label = _logMessage.Get()) label->SetText(text);
}

void KelDebuggerLogUnit::OnPointerClick(const engine::PointerEvent&) {
  Selected.Raise(_stackTrace);
}

}  // namespace vantaro
