#pragma once
// The platform's review flow in its two steps, each awaited in a timed sequence: request a
// review handle, then launch the dialog with it. The platform here is the local review
// service (sdk/local_review_service.h), which draws the rating prompt.
//
// A dialog that could not be shown leaves the adapter Initialized without a handle, so the
// next request fetches a fresh one; a failed request leaves it requesting for the rest of the
// run, as the platform's quota would.
#include <optional>

#include "engine/core/routine.h"
#include "src/packages/review/kel_in_app_review_adapter_base.h"
#include "src/packages/review/sdk/local_review_service.h"

namespace vantaro {

class KelAndroidInAppReviewAdapter : public KelInAppReviewAdapterBase {
 public:
  InAppReviewAdapterStatus Status() const override { return _status; }
  void Initialize() override;
  void RequestInAppReview() override;
  void StartInAppReview(std::function<void()> shown) override;

 private:
  engine::Routine RequestRoutine();
  engine::Routine LaunchRoutine(std::function<void()> shown);

  LocalReviewService* _reviewManager = nullptr;
  std::optional<ReviewHandle> _playReviewInfo;
  InAppReviewAdapterStatus _status = InAppReviewAdapterStatus::NotInitialized;
  engine::RoutineHandle _requestRoutine;
  engine::RoutineHandle _launchRoutine;
};

}  // namespace vantaro
