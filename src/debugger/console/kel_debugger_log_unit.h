#pragma once
// One row of the log tab: its kind's colour mark, the time and message, and the stack trace it
// keeps; tapped, it raises Selected with that stack trace.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handlers.h"
#include "src/debugger/console/kel_debugger_log_kind.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vantaro {

class KelDebuggerLogUnit final : public engine::Component, public engine::PointerClickHandler {
 public:
  static inline engine::Event<const std::string&> Selected;

  // Designer-set.
  engine::Ref<engine::Image> _background;
  engine::Ref<engine::Image> _logTypeIndicator;
  engine::Ref<engine::Text> _logMessage;

  KelDebuggerLogKind LogType = KelDebuggerLogKind::Log;

  void Show(KelDebuggerLogKind kind, const engine::Color& background,
            const engine::Color& indicator, const std::string& text, std::string stackTrace);
  const std::string& StackTrace() const { return _stackTrace; }

  void OnPointerClick(const engine::PointerEvent& event) override;

 private:
  std::string _stackTrace;
};

}  // namespace vantaro
