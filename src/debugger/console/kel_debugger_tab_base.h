#pragma once
// A tab of the console, opened by its tab button: system information, logs, or control.
#include "engine/core/component.h"

namespace vantaro {

enum class KelDebuggerTabType { SystemInfo = 0, Logs = 1, Control = 2 };

class KelDebuggerTabBase : public engine::Component {
 public:
  KelDebuggerTabType tabType = KelDebuggerTabType::SystemInfo;
  virtual void Initialize() = 0;
};

}  // namespace vantaro
