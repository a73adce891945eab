/*
 * Both helpers work by lifetime: a test declares one, and its destruction undoes what its
 * construction set up.
 */
#pragma once
// Shared by the level cycle tests: a temporary preference store made current, and a record of
// every message logged while a test runs.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace vantaro::testing {

class ScratchPreferences {
 public:
  engine::PreferenceStore& Store() { return *_store; }

 private:
  // The order of these members matters. The store opens inside the directory and is then made
  // current; destruction runs backwards, so the store is released before its directory goes.
  engine::testing::ScratchDirectory _dir;
  std::unique_ptr<engine::PreferenceStore> _store =
      engine::PreferenceStore::OpenInDirectory(_dir.Path());
  engine::ScopedCurrentPreferences _current{*_store};
};

class LoggedMessages {
 public:
  LoggedMessages() {
    _subscription = engine::Log::Stream().Subscribe(
        [this](const engine::LogMessage& message) { _messages.push_back(message); });
  }
  // The subscribed callback writes to this object, so it must not stay in the log stream after it.
  ~LoggedMessages() { engine::Log::Stream().UnSubscribe(_subscription); }
  // A copy would carry the same subscription id and end the original's subscription when
  // destroyed.
  LoggedMessages(const LoggedMessages&) = delete;
  LoggedMessages& operator=(const LoggedMessages&) = delete;

  const std::vector<engine::LogMessage>& All() const { return _messages; }
  std::vector<std::string> Texts(engine::LogKind kind) const {
    std::vector<std::string> texts;
    for (const engine::LogMessage& message : _messages) {
      if (message.kind == kind) texts.push_back(message.message);
    }
    return texts;
  }

 private:
  std::vector<engine::LogMessage> _messages;
  engine::SubscriptionId _subscription{};
};

}  // namespace vantaro::testing
