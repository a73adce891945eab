#pragma once
// The road coins flying to the HUD's coin counter: credited when they were picked up, but shown
// on the balance only as each lands. Coin counters show the balance less what is in flight.
//
//   CoinsInFlight::Of(runtime).Launch(1);  // a flying coin sets off
//   CoinsInFlight::Of(runtime).Land(1);    // it reached the counter (or was destroyed on the way)
#include "engine/core/event.h"
#include "engine/core/runtime.h"

namespace vantaro {

class CoinsInFlight final : public engine::Service {
 public:
  explicit CoinsInFlight(engine::Runtime&) {}
  static CoinsInFlight& Of(engine::Runtime& runtime) { return runtime.GetService<CoinsInFlight>(); }

  int Total() const { return _total; }
  void Launch(int amount);
  void Land(int amount);

  engine::Event<> Changed;

 private:
  int _total = 0;
};

}  // namespace vantaro
