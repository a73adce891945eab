#pragma once
// A full-screen frame (loading, main menu, HUD, game over...). At most one panel is current;
// the controller queues the others.
#include "src/ui_frames/kel_ui_frame_base.h"

namespace vantaro {

class KelPanelBase : public KelUIFrameBase {
 protected:
  KelPanelBase() = default;
};

}  // namespace vantaro
