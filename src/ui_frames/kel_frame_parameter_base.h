#pragma once
// What a frame is opened with: each screen has its own record type carrying its inputs
// (callbacks to run on close, amounts, the level). Records are shared: the controller's queue
// and the frame both hold the one given with a request.
//
//   struct GameOverPanelParameters : KelFrameParameters<GameOverPanel> { int earnedCoins = 0; };
#include <string>

#include "src/ui_frames/frame_key.h"

namespace vantaro {

class KelFrameParameterBase {
 public:
  virtual ~KelFrameParameterBase() = default;
  // The key (class name) of the frame the record is meant for.
  virtual std::string FrameKey() const = 0;
};

// A record for the frame class TFrame; its key is that class's name.
template <class TFrame>
class KelFrameParameters : public KelFrameParameterBase {
 public:
  std::string FrameKey() const override { return FrameKeyOf<TFrame>(); }
};

}  // namespace vantaro
