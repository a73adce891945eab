/*
 * Answers both review steps through the MainThreadDispatcher, so no completion runs inside the
 * call that asked for it. A request yields a numbered handle after a short delay. A launch settles
 * its result at once, puts up a RatingPopup if nothing prevents it, and posts only the result
 * code; the player's answer goes to LogAnswer.
 */
#include "src/packages/review/sdk/local_review_service.h"

#include <fmt/format.h>

#include <utility>

#include "src/logger/kel_logger.h"
#include "src/packages/review/sdk/rating_popup.h"
#include "src/packages/sdk/local_services_settings.h"
#include "src/packages/sdk/main_thread_dispatcher.h"

namespace vantaro {

std::string_view ReviewErrorCodeName(ReviewErrorCode code) {
  // Same order as ReviewErrorCode, whose value is the index.
  static constexpr std::string_view kNames[] = {"NoError", "NoReviewHandle", "ServiceUnavailable",
                                                "DialogNotShown"};
  return kNames[static_cast<int>(code)];
}

namespace {

void LogAnswer(const RatingAnswer& answer) {
  switch (answer.kind) {
    case RatingAnswer::Kind::Rated:
      KelLogger::Log(fmt::format("Rating prompt answered: {0} of 5 stars", answer.stars));
      break;
    case RatingAnswer::Kind::NotNow:
      KelLogger::Log("Rating prompt answered: not now");
      break;
    case RatingAnswer::Kind::TimedOut:
      KelLogger::Log("Rating prompt closed without an answer");
      break;
  }
}

}  // namespace

void LocalReviewService::RequestReviewFlow(RequestDone done) {
  // Taking the planned failure also clears it, so it affects one request and not the ones after
  // it.
  const ReviewErrorCode failure = std::exchange(_nextRequestFailure, ReviewErrorCode::NoError);
  const int handle = _nextHandle++;
  _runtime.GetService<MainThreadDispatcher>().Post(
      kRequestLatencySeconds, [done = std::move(done), failure, handle] {
        if (failure != ReviewErrorCode::NoError) {
          done(std::nullopt, failure);
        } else {
          done(ReviewHandle{handle}, ReviewErrorCode::NoError);
        }
      });
}

void LocalReviewService::LaunchReviewFlow(std::optional<ReviewHandle> handle, LaunchDone done) {
  ReviewErrorCode failure = std::exchange(_nextLaunchFailure, ReviewErrorCode::NoError);
  // The order decides the code reported: a missing handle replaces a planned failure, and a prompt
  // still on screen counts only when nothing else has failed.
  if (!handle) failure = ReviewErrorCode::NoReviewHandle;
  if (failure == ReviewErrorCode::NoError && _popup) failure = ReviewErrorCode::DialogNotShown;
  if (failure == ReviewErrorCode::NoError) {
    const double timeout = _runtime.GetService<LocalServicesSettings>().reviewPromptTimeoutSeconds;
    _popup = RatingPopup::Show(_runtime, &LogAnswer, timeout);
    ++_shownCount;
  }
  _runtime.GetService<MainThreadDispatcher>().Post(
      0, [done = std::move(done), failure] { done(failure); });
}

}  // namespace vantaro
