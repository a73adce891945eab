#pragma once
// The in-app review service as the review controller sees it: its status, the request for a
// review handle, and the launch of the dialog with it.
#include <functional>

#include "engine/core/component.h"
#include "src/packages/review/in_app_review_adapter_status.h"

namespace vantaro {

class KelInAppReviewAdapterBase : public engine::Component {
 public:
  virtual InAppReviewAdapterStatus Status() const = 0;
  virtual void Initialize() = 0;
  virtual void RequestInAppReview() = 0;
  // `shown` runs once the dialog is on screen; not when it could not be shown.
  virtual void StartInAppReview(std::function<void()> shown) = 0;
};

}  // namespace vantaro
