/*
 * Runs the two review steps as coroutines over LocalReviewService and tracks progress in _status.
 * Initialize has to come first, as it finds the service; RequestInAppReview then stores a handle,
 * and StartInAppReview spends it. Each routine waits on a small shared record that the service's
 * completion fills in.
 */
#include "src/packages/review/kel_android_in_app_review_adapter.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/runtime.h"
#include "src/logger/kel_logger.h"

namespace vantaro {

namespace {

template <class Result>
struct Pending {
  bool done = false;
  Result result{};
};

}  // namespace

void KelAndroidInAppReviewAdapter::Initialize() {
  _status = InAppReviewAdapterStatus::NotInitialized;
  _reviewManager = &runtime().GetService<LocalReviewService>();
  _status = InAppReviewAdapterStatus::Initialized;
}

void KelAndroidInAppReviewAdapter::RequestInAppReview() {
  _status = InAppReviewAdapterStatus::InAppReviewIsBeingRequested;
  _requestRoutine = StartCoroutine(RequestRoutine());
}

engine::Routine KelAndroidInAppReviewAdapter::RequestRoutine() {
  LogBasic("Requesting in app review object");
  using Answer = std::pair<std::optional<ReviewHandle>, ReviewErrorCode>;
  // Shared by the routine and the callback, so an answer arriving after the routine is gone still
  // has somewhere to write.
  auto pending = std::make_shared<Pending<Answer>>();
  _reviewManager->RequestReviewFlow(
      [pending](std::optional<ReviewHandle> handle, ReviewErrorCode error) {
        pending->result = {handle, error};
        pending->done = true;
      });
  engine::WaitUntil answered{[pending] { return pending->done; }};
  co_await answered;
  // On failure the status stays InAppReviewIsBeingRequested, so the controller, which needs
  // Initialized, lets no further request through.
  if (pending->result.second != ReviewErrorCode::NoError) {
    LogBasic("An error occured during the in app review request.");
    co_return;
  }
  _playReviewInfo = pending->result.first;
  _status = InAppReviewAdapterStatus::InAppReviewReady;
}

void KelAndroidInAppReviewAdapter::StartInAppReview(std::function<void()> shown) {
  LogBasic("Starting in app review sequence");
  _launchRoutine = StartCoroutine(LaunchRoutine(std::move(shown)));
}

engine::Routine KelAndroidInAppReviewAdapter::LaunchRoutine(std::function<void()> shown) {
  LogBasic("Displaying in app review dialog");
  auto pending = std::make_shared<Pending<ReviewErrorCode>>();
  _reviewManager->LaunchReviewFlow(_playReviewInfo, [pending](ReviewErrorCode error) {
    pending->result = error;
    pending->done = true;
  });
  // A handle serves one launch. After a success the status stays InAppReviewReady, but another
  // launch would pass no handle, get NoReviewHandle and fall back to Initialized.
  _playReviewInfo.reset();
  engine::WaitUntil launched{[pending] { return pending->done; }};
  co_await launched;
  if (pending->result != ReviewErrorCode::NoError) {
    LogBasic(fmt::format("Error in displaying in app review dialog: {0}",
                         ReviewErrorCodeName(pending->result)));
    _status = InAppReviewAdapterStatus::Initialized;
    co_return;
  }
  LogBasic("In app review dialog displayed");
  if (shown) shown();
}

}  // namespace vantaro
