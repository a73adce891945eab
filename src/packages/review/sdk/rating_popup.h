#pragma once
// The platform's rating prompt as this build draws it: a small card near the top of the
// screen, over everything, with five stars and "Not now". It covers only itself: play goes on
// beneath it, and a touch elsewhere reaches the game as before.
//
//   RatingPopup* popup = RatingPopup::Show(runtime, [](RatingAnswer answer) { ... });
//   popup->ChooseStars(4);  // what a touch on the fourth star does
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Entity;
class Runtime;
}  // namespace engine

namespace vantaro {

struct RatingAnswer {
  enum class Kind { Rated, NotNow, TimedOut };
  Kind kind = Kind::NotNow;
  int stars = 0;  // 1..5 when rated
};

class RatingPopup : public engine::Component {
 public:
  static constexpr const char* kEntityName = "RatingPopup";
  static constexpr int kStarCount = 5;

  // Builds the card in the persistent scene; it closes itself once answered, or after
  // `timeoutSeconds` of real time without an answer (0: it waits).
  static RatingPopup* Show(engine::Runtime& runtime, std::function<void(RatingAnswer)> answered,
                           double timeoutSeconds = 0);

  void ChooseStars(int stars);
  void ChooseNotNow();

 protected:
  void Update() override;

 private:
  void Answer(RatingAnswer answer);

  std::function<void(RatingAnswer)> _answered;
  double _closesAt = 0;  // real seconds; 0: never by itself
  bool _done = false;
};

}  // namespace vantaro
