#pragma once
// Asks the player once per installation to rate the game, through the platform's review
// dialog: a review handle is prepared first (RequestInAppReview), the dialog launched with it
// later (StartInAppReview). The "asked" marker is stored once the dialog was on screen, so a
// dialog that could not be shown is asked for again.
#include <functional>
#include <string_view>

#include "engine/core/object.h"
#include "src/packages/review/kel_in_app_review_adapter_base.h"
#include "src/utils/singleton_component.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class KelInAppReviewController : public SingletonComponent<KelInAppReviewController> {
 public:
  static constexpr std::string_view HasAskedAtLeastOnceKey =
      "kelInAppReviewControllerHasAskedAtLeastOnceKey";

  // Designer-set: runs without the platform's dialog (a test) use the editor adapter.
  bool useEditorAdapter = false;
  static void Describe(engine::FieldList<KelInAppReviewController>& fields);

  void Initialize();
  bool IsInitialized() const { return _inAppReviewAdapter.Get() != nullptr; }
  void RequestInAppReview();
  // `doAfterInAppReviewCompleted` runs once the dialog was shown.
  void StartInAppReview(std::function<void()> doAfterInAppReviewCompleted = {});
  // The dialog, without any check and without touching the marker (a debug option).
  void ForceStartInAppReview();
  bool HasAskedAtLeastOnce() const { return _hasAskedAtLeastOnce; }
  InAppReviewAdapterStatus AdapterStatus() const;

 private:
  // False, with the line logged, when the player was asked before or the adapter is not in
  // the status the step needs.
  bool CanProceed(InAppReviewAdapterStatus needed) const;

  engine::Ref<KelInAppReviewAdapterBase> _inAppReviewAdapter;
  bool _askOnlyOnce = true;
  bool _hasAskedAtLeastOnce = false;
};

}  // namespace vantaro
