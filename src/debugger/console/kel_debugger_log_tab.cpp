/*
 * Turns engine log messages into rows under a content entity, holds them both by kind and in one
 * arrival-ordered deque, and feeds the counts to the toggle buttons. A message goes from the
 * engine's log stream through OnEngineLog to OnMessage, which makes room at the limit, builds a
 * row from the template and files it in both collections. Initialize clears before it subscribes,
 * and OnDestroy unsubscribes before it clears. A clicked row answers through the static Selected
 * event, which fills the stack trace label.
 */
#include "src/debugger/console/kel_debugger_log_tab.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "src/debugger/console/kel_debugger_log_toggle_button.h"
#include "src/debugger/console/kel_debugger_log_unit.h"

namespace vantaro {
namespace {

// Looked up with IndexOf(kind), so the order must follow the enum's values.
const engine::Color kLogTypeColors[kKelDebuggerLogKindCount] = {
    {0.85f, 0.87f, 0.90f, 1},  // Log
    {1.00f, 0.80f, 0.20f, 1},  // Warning
    {0.95f, 0.27f, 0.25f, 1},  // Error
};
const engine::Color kLogBackgroundColors[2] = {{0.14f, 0.15f, 0.18f, 0.96f},
                                               {0.19f, 0.20f, 0.24f, 0.96f}};

std::size_t IndexOf(KelDebuggerLogKind kind) { return static_cast<std::size_t>(kind); }

}  // namespace

std::string KelDebuggerLogTab::RowText(double unixSeconds, const std::string& message) {
  // The cast drops the fraction of a second. localtime_r counts months from 0 and years from 1900,
  // so March 2024 arrives as 2 and 124 and prints as 03 and 2024.
  const std::time_t seconds = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&seconds, &local);
  return fmt::format("[{:02}/{:02}/{:04} {:02}:{:02}]{}", local.tm_mon + 1, local.tm_mday,
                     local.tm_year + 1900, local.tm_hour, local.tm_min, message);
}

void KelDebuggerLogTab::Initialize() {
  Clear();
  Subscribe();
}

void KelDebuggerLogTab::OnDestroy() {
  UnSubscribe();
  Clear();
}

void KelDebuggerLogTab::Clear() {
  for (auto& list : _logTypeLists) list.clear();
  _rowsInOrder.clear();
  _currentMessageNumber = 0;
  _totalMessageNumber = 0;
  if (engine::Entity* content = _content.Get()) {
    // Counts down so that the indexes still to visit hold even if a destroyed child leaves the
    // list at once. _hidden is not reset: a kind filtered out before the clear stays filtered out
    // for new rows.
    for (int i = content->ChildCount() - 1; i >= 0; --i) runtime().Destroy(content->Child(i));
  }
  UpdateCounts();
}

void KelDebuggerLogTab::Subscribe() {
  // Without this guard a second Initialize would subscribe twice, and one message would make two
  // rows.
  if (_subscribed) return;
  _subscribed = true;
  _logSubscription = engine::Log::Stream().Subscribe(
      this, [this](const engine::LogMessage& message) { OnEngineLog(message); });
  _selectedSubscription = KelDebuggerLogUnit::Selected.Subscribe(
      this, [this](const std::string& stackTrace) { OnRowSelected(stackTrace); });
  for (KelDebuggerLogToggleButton* button : ToggleButtons()) {
    button->Initialize();
    button->OnClicked.Subscribe(this, &KelDebuggerLogTab::OnToggleClicked);
  }
}

void KelDebuggerLogTab::UnSubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  engine::Log::Stream().UnSubscribe(_logSubscription);
  KelDebuggerLogUnit::Selected.UnSubscribe(_selectedSubscription);
  for (KelDebuggerLogToggleButton* button : ToggleButtons()) button->OnClicked.UnSubscribeAll(this);
}

void KelDebuggerLogTab::OnEngineLog(const engine::LogMessage& message) {
  OnMessage(message.message, message.stackTrace, MessageKindOf(message.kind));
}

void KelDebuggerLogTab::OnMessage(const std::string& message, const std::string& stackTrace,
                                  KelDebuggerMessageKind kind) {
  engine::Entity* content = _content.Get();
  if (!content || !_kelDebuggerLogUnitTemplate || _showing) return;
  _showing = true;
  // Resets _showing on every way out, including the early return when the template makes no row; a
  // flag left set would drop all later messages.
  struct Done {
    bool& showing;
    ~Done() { showing = false; }
  } done{_showing};
  const KelDebuggerLogKind shown = ShownKindOf(kind);
  // Below the limit the count grows; at 1000 it stays there and the oldest live row makes way
  // instead.
  if (_currentMessageNumber < _maxMessageNumber) {
    ++_currentMessageNumber;
  } else {
    while (!_rowsInOrder.empty() && !_rowsInOrder.front().Get()) _rowsInOrder.pop_front();
    if (!_rowsInOrder.empty()) {
      KelDebuggerLogUnit* oldest = _rowsInOrder.front().Get();
      _rowsInOrder.pop_front();
      auto& list = _logTypeLists[IndexOf(oldest->LogType)];
      // The reference leaves its kind's list now, since the row itself lives until the frame's end
      // and RowCount would still include it.
      std::erase_if(list, [oldest](const auto& row) { return row.Get() == oldest; });
      runtime().Destroy(&oldest->entity());
    }
  }
  KelDebuggerLogUnit* row = _kelDebuggerLogUnitTemplate(*content);
  if (!row) return;
  // A row is one line: a message of several lines shows its first, marked as cut.
  const std::size_t lineEnd = message.find('\n');
  // "a\nb" becomes "a …"; the stack trace is passed on whole.
  const std::string line =
      lineEnd == std::string::npos ? message : message.substr(0, lineEnd) + " \u2026";
  // The total keeps growing past the limit, so backgrounds go on alternating: with 1000 logged the
  // next row takes colour 0, then 1.
  row->Show(shown, kLogBackgroundColors[_totalMessageNumber % 2], kLogTypeColors[IndexOf(shown)],
            RowText(engine::Time::WallNow(), line), stackTrace);
  row->entity().SetActive(!_hidden[IndexOf(shown)]);
  _logTypeLists[IndexOf(shown)].emplace_back(row);
  _rowsInOrder.emplace_back(row);
  ++_totalMessageNumber;
  UpdateCounts();
}

void KelDebuggerLogTab::OnRowSelected(const std::string& stackTrace) {
  if (engine::Text* label = _stackTraceMessage.Get()) label->SetText(stackTrace);
}

void KelDebuggerLogTab::OnToggleClicked(KelDebuggerLogKind kind) {
  // The flag decides how later rows start, the loop flips those already there; both agree because
  // OnMessage sets a new row's state from the same flag.
  _hidden[IndexOf(kind)] = !_hidden[IndexOf(kind)];
  for (const auto& row : _logTypeLists[IndexOf(kind)]) {
    if (KelDebuggerLogUnit* live = row.Get())
      live->entity().SetActive(!live->entity().ActiveSelf());
  }
}

std::vector<KelDebuggerLogToggleButton*> KelDebuggerLogTab::ToggleButtons() const {
  std::vector<KelDebuggerLogToggleButton*> buttons;
  for (const auto* button : {&_logToggleButton, &_warningToggleButton, &_errorToggleButton}) {
    // Buttons not set or already gone are left out, so callers use the pointers without a null
    // check.
    if (KelDebuggerLogToggleButton* live = button->Get()) buttons.push_back(live);
  }
  return buttons;
}

void KelDebuggerLogTab::UpdateCounts() {
  for (KelDebuggerLogToggleButton* button : ToggleButtons()) {
    // Counts come from the lists, so hidden rows are included and rows dropped at the limit are
    // not.
    button->SetCount(RowCount(button->logType));
  }
}

}  // namespace vantaro
