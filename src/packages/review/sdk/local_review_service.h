#pragma once
// The platform's in-app review service played locally, in its two steps: a review flow is
// requested (the handle arrives a moment later) and then launched with that handle, which
// shows the rating prompt. The launch reports success once the prompt is on screen; how the
// player answers stays with the platform (here: the log), as on a phone. Completions arrive
// on the main thread, in a later frame.
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace vantaro {

class RatingPopup;

enum class ReviewErrorCode { NoError, NoReviewHandle, ServiceUnavailable, DialogNotShown };
std::string_view ReviewErrorCodeName(ReviewErrorCode code);

struct ReviewHandle {
  int id = 0;
};

class LocalReviewService final : public engine::Service {
 public:
  static constexpr double kRequestLatencySeconds = 0.2;

  explicit LocalReviewService(engine::Runtime& runtime) : _runtime(runtime) {}

  using RequestDone = std::function<void(std::optional<ReviewHandle>, ReviewErrorCode)>;
  using LaunchDone = std::function<void(ReviewErrorCode)>;
  void RequestReviewFlow(RequestDone done);
  void LaunchReviewFlow(std::optional<ReviewHandle> handle, LaunchDone done);

  // The next request or launch fails with this code (tests, and a platform without the
  // service).
  void FailNextRequest(ReviewErrorCode code) { _nextRequestFailure = code; }
  void FailNextLaunch(ReviewErrorCode code) { _nextLaunchFailure = code; }

  // The prompt on screen, if any; how many were shown this run.
  RatingPopup* ShownPopup() const { return _popup.Get(); }
  int ShownCount() const { return _shownCount; }

 private:
  engine::Runtime& _runtime;
  ReviewErrorCode _nextRequestFailure = ReviewErrorCode::NoError;
  ReviewErrorCode _nextLaunchFailure = ReviewErrorCode::NoError;
  engine::Ref<RatingPopup> _popup;
  int _nextHandle = 1;
  int _shownCount = 0;
};

}  // namespace vantaro
