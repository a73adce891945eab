#pragma once
// A frame shown over the panels (settings, missions, offers), with the input-blocking backdrop
// behind it. At most one popup is current; the controller queues the others.
#include "src/ui_frames/kel_ui_frame_base.h"

namespace vantaro {

class KelPopupBase : public KelUIFrameBase {
 protected:
  KelPopupBase() = default;
};

}  // namespace vantaro
