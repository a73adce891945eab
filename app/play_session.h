#pragma once
// What a run does around the game, from its options: the built-in player, the recording of the
// pointer, the level report, and the stop after a number of completed levels (it asks the
// runtime to quit). Start it after the runtime and any pointer script, before the game scene:
//
//   std::unique_ptr<PlaySession> session = PlaySession::Start(runtime, options, error);
//   while (!runtime.QuitRequested()) runtime.Tick();
//   session->Finish();  // the report's summary line
#include <memory>
#include <string>

#include "app/game_options.h"

namespace engine {
class Runtime;
}

namespace vantaro::autoplay {
class AutoplayPlayer;
class LevelWatcher;
}  // namespace vantaro::autoplay

namespace vantaro::app {

class LevelReportFile;
class PointerRecorder;

class PlaySession {
 public:
  // None, with `error` set, when a file it was asked to write cannot be written.
  static std::unique_ptr<PlaySession> Start(engine::Runtime& runtime, const GameOptions& options,
                                            std::string& error);
  ~PlaySession();

  int CompletedLevels() const;
  // Writes the report's summary line and says how the run went.
  void Finish();

 private:
  PlaySession() = default;

  int _levelLimit = 0;
  std::unique_ptr<autoplay::LevelWatcher> _watcher;
  std::unique_ptr<LevelReportFile> _report;
  std::unique_ptr<PointerRecorder> _recorder;
  std::unique_ptr<autoplay::AutoplayPlayer> _player;
  int _wins = 0;
  bool _finished = false;
};

}  // namespace vantaro::app
