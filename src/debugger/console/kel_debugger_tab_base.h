#pragma once
// A tab of the console, opened by its tab button; the system information and control tabs have
// no content yet.
#include "engine/core/component.h"

namespace vantaro {

enum class KelDebuggerTabType { SystemInfo = 0, Logs = 1, Control = 2 };

class KelDebuggerTabBase : public engine::Component {
 public:
  KelDebuggerTabType tabType = KelDebuggerTabType::SystemInfo;
  virtual void Initialize() = 0;
};

class KelDebuggerSystemTab final : public KelDebuggerTabBase {
 public:
  void Initialize() override {}
};

class KelDebuggerControlTab final : public KelDebuggerTabBase {
 public:
  void Initialize() override {}
};

}  // namespace vantaro
