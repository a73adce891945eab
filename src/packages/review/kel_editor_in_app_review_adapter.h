#pragma once
// A review service that is always ready and shows nothing: for runs that should not draw the
// rating prompt.
#include "src/packages/review/kel_in_app_review_adapter_base.h"

namespace vantaro {

class KelEditorInAppReviewAdapter : public KelInAppReviewAdapterBase {
 public:
  InAppReviewAdapterStatus Status() const override { return _status; }
  void Initialize() override { _status = InAppReviewAdapterStatus::Initialized; }
  void RequestInAppReview() override { _status = InAppReviewAdapterStatus::InAppReviewReady; }
  void StartInAppReview(std::function<void()> shown) override {
    if (shown) shown();
  }

 private:
  InAppReviewAdapterStatus _status = InAppReviewAdapterStatus::NotInitialized;
};

}  // namespace vantaro
