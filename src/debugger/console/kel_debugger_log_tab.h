#pragma once
// The console's log tab: every message the game and the engine log, newest last, at most 1000
// rows (the oldest goes first), coloured by kind, with a counter per kind that also hides and
// shows that kind, and the stack trace of the row last tapped.
#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "src/debugger/console/kel_debugger_log_kind.h"
#include "src/debugger/console/kel_debugger_tab_base.h"

namespace engine {
class Entity;
class Text;
}  // namespace engine

namespace vantaro {

class KelDebuggerLogToggleButton;
class KelDebuggerLogUnit;

class KelDebuggerLogTab final : public KelDebuggerTabBase {
 public:
  static constexpr int _maxMessageNumber = 1000;
  // Makes an empty row under the container (the row template).
  using RowTemplate = std::function<KelDebuggerLogUnit*(engine::Entity& container)>;

  // Designer-set.
  engine::Ref<engine::Entity> _content;
  RowTemplate _kelDebuggerLogUnitTemplate;
  engine::Ref<KelDebuggerLogToggleButton> _logToggleButton;
  engine::Ref<KelDebuggerLogToggleButton> _warningToggleButton;
  engine::Ref<KelDebuggerLogToggleButton> _errorToggleButton;
  engine::Ref<engine::Text> _stackTraceMessage;

  KelDebuggerLogTab() { tabType = KelDebuggerTabType::Logs; }

  void Initialize() override;
  void OnMessage(const std::string& message, const std::string& stackTrace,
                 KelDebuggerMessageKind kind);

  // Every row gone and every counter back to 0; messages keep arriving.
  void Clear();

  int TotalMessageNumber() const { return _totalMessageNumber; }
  int RowCount(KelDebuggerLogKind kind) const {
    return static_cast<int>(_logTypeLists[static_cast<std::size_t>(kind)].size());
  }
  // The text a message's row shows: "[MM/dd/yyyy HH:mm]" in local time, then the message.
  static std::string RowText(double unixSeconds, const std::string& message);

 protected:
  void OnDestroy() override;

 private:
  void Subscribe();
  void UnSubscribe();
  void OnEngineLog(const engine::LogMessage& message);
  void OnRowSelected(const std::string& stackTrace);
  void OnToggleClicked(KelDebuggerLogKind kind);
  std::vector<KelDebuggerLogToggleButton*> ToggleButtons() const;
  void UpdateCounts();

  int _currentMessageNumber = 0;
  int _totalMessageNumber = 0;
  std::array<std::vector<engine::Ref<KelDebuggerLogUnit>>, kKelDebuggerLogKindCount> _logTypeLists;
  // Every row, oldest first: the one to drop at the limit, even while a row dropped earlier in
  // the same frame still waits for its destruction at the frame's end.
  std::deque<engine::Ref<KelDebuggerLogUnit>> _rowsInOrder;
  std::array<bool, kKelDebuggerLogKindCount> _hidden{};
  bool _subscribed = false;
  bool _showing = false;  // a message that arrives while a row is made is dropped, not looped on
  engine::SubscriptionId _logSubscription = 0;
  engine::SubscriptionId _selectedSubscription = 0;
};

}  // namespace vantaro
