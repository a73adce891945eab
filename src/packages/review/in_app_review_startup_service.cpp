/*
 * Ties the review controller to start-up; the controller is looked up on each call, so an absent
 * one reads as neither present nor ready.
 */
#include "src/packages/review/in_app_review_startup_service.h"

#include "src/packages/review/kel_in_app_review_controller.h"

namespace vantaro {

bool InAppReviewStartupService::IsPresent() const { return KelInAppReviewController::Instance(); }

void InAppReviewStartupService::Initialize(std::function<void()> onInitialized) {
  if (KelInAppReviewController* review = KelInAppReviewController::Instance()) review->Initialize();
  // Runs even without a controller, so start-up is not held up.
  if (onInitialized) onInitialized();
}

bool InAppReviewStartupService::IsReady() const {
  const KelInAppReviewController* review = KelInAppReviewController::Instance();
  return review && review->IsInitialized();
}

}  // namespace vantaro
