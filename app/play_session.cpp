/*
 * Sets up what runs alongside the game and reports on it at the end. The level watcher drives it:
 * each finished level is counted if won, written to the report if there is one, and checked
 * against the level limit. The recorder and the built-in player exist only when the options ask
 * for them.
 */
#include "app/play_session.h"

#include <fmt/format.h>

#include "app/level_report.h"
#include "app/pointer_recorder.h"
#include "engine/core/runtime.h"
#include "engine/ui/pointer_input.h"
#include "src/game/autoplay/autoplay_player.h"
#include "src/game/autoplay/level_watcher.h"

namespace vantaro::app {

std::unique_ptr<PlaySession> PlaySession::Start(engine::Runtime& runtime,
                                                const GameOptions& options, std::string& error) {
  const AutoplayOptions& play = options.autoplay;
  std::unique_ptr<PlaySession> session(new PlaySession());
  // The pointer first, whoever drives it, so it samples before anyone reads or sets it.
  runtime.GetService<engine::PointerInput>();
  session->_levelLimit = play.levels;
  session->_watcher = std::make_unique<autoplay::LevelWatcher>(runtime);
  if (!play.reportFile.empty()) {
    session->_report = LevelReportFile::Open(play.reportFile, error);
    if (!session->_report) return nullptr;
  }
  // The callback keeps the raw pointer: returning the unique_ptr moves ownership, not the object,
  // so the address stays valid.
  PlaySession* self = session.get();
  session->_watcher->LevelFinished.Subscribe([self, &runtime](const autoplay::LevelOutcome& level) {
    if (level.success) ++self->_wins;
    if (self->_report) self->_report->Write(level);
    // A limit of 0 means none. The report line is written before the quit is requested, so the
    // last level is in it.
    if (self->_levelLimit > 0 && self->CompletedLevels() >= self->_levelLimit)
      runtime.RequestQuit();
  });
  if (!play.recordFile.empty()) {
    session->_recorder = PointerRecorder::Open(runtime, play.recordFile, error);
    if (!session->_recorder) return nullptr;
  }
  if (play.autoplay) {
    session->_player = std::make_unique<autoplay::AutoplayPlayer>(runtime, play.skill, options.seed,
                                                                  play.rewarded);
  }
  return session;
}

// Defined here because the header only forward-declares the types its unique_ptr members delete.
PlaySession::~PlaySession() = default;

int PlaySession::CompletedLevels() const { return _watcher->FinishedCount(); }

void PlaySession::Finish() {
  // A second call does nothing, so the report gets one summary line.
  if (_finished) return;
  _finished = true;
  if (_report) _report->WriteSummary();
  if (_player || _report || _levelLimit > 0) {
    fmt::print("levels completed: {} (won {})\n", CompletedLevels(), _wins);
  }
}

}  // namespace vantaro::app
