/*
 * Guards the review flow for the game: it creates one adapter, checks the stored marker and the
 * adapter's status before each normal step, and stores the marker when the adapter reports the
 * dialog shown. Initialize must come first, then RequestInAppReview, then StartInAppReview once
 * the handle has arrived. A step taken out of order is logged and dropped, and its callback does
 * not run.
 */
#include "src/packages/review/kel_in_app_review_controller.h"

#include <fmt/format.h>

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"
#include "engine/core/entity.h"
#include "src/logger/kel_logger.h"
#include "src/packages/review/kel_android_in_app_review_adapter.h"
#include "src/packages/review/kel_editor_in_app_review_adapter.h"
#include "src/playerdata/kel_player_data_manager.h"

namespace vantaro {

static const engine::RegisterComponent<KelInAppReviewController> kKelInAppReviewControllerComponent{
    "KelInAppReviewController"};

void KelInAppReviewController::Describe(engine::FieldList<KelInAppReviewController>& fields) {
  fields.Add("useEditorAdapter", &KelInAppReviewController::useEditorAdapter);
}

void KelInAppReviewController::Initialize() {
  // A second adapter would start again without the first one's status and handle, so a repeated
  // call only warns.
  if (_inAppReviewAdapter) {
    KelLogger::Log("KelInAppReviewController is already initialized", KelLogger::LogType::Warning);
    return;
  }
  _hasAskedAtLeastOnce = KelPlayerDataManager::GetBooleanPlayerPref(HasAskedAtLeastOnceKey, false);
  KelInAppReviewAdapterBase* adapter = nullptr;
  if (useEditorAdapter) {
    adapter = entity().AddComponent<KelEditorInAppReviewAdapter>();
  } else {
    adapter = entity().AddComponent<KelAndroidInAppReviewAdapter>();
  }
  _inAppReviewAdapter = adapter;
  adapter->Initialize();
}

InAppReviewAdapterStatus KelInAppReviewController::AdapterStatus() const {
  const KelInAppReviewAdapterBase* adapter = _inAppReviewAdapter.Get();
  // Without an adapter this reads as NotInitialized. Neither caller of CanProceed asks for that
  // status, so the check also keeps them from using an empty adapter reference.
  return adapter ? adapter->Status() : InAppReviewAdapterStatus::NotInitialized;
}

bool KelInAppReviewController::CanProceed(InAppReviewAdapterStatus needed) const {
  if (_askOnlyOnce && _hasAskedAtLeastOnce) {
    KelLogger::Log(
        "In App review has already been asked at least once. Thus, In App Review won't work");
    return false;
  }
  const InAppReviewAdapterStatus status = AdapterStatus();
  if (status != needed) {
    KelLogger::Log(fmt::format(
        "In app review cannot be requested. Current status should be {0} rather than {1}",
        InAppReviewAdapterStatusName(needed), InAppReviewAdapterStatusName(status)));
    return false;
  }
  return true;
}

void KelInAppReviewController::RequestInAppReview() {
  if (!CanProceed(InAppReviewAdapterStatus::Initialized)) return;
  _inAppReviewAdapter->RequestInAppReview();
}

void KelInAppReviewController::StartInAppReview(std::function<void()> doAfterInAppReviewCompleted) {
  if (!CanProceed(InAppReviewAdapterStatus::InAppReviewReady)) return;
  // The completion can come in a later frame, when this controller may be gone. The reference lets
  // it skip the marker in that case, while the caller's callback still runs.
  engine::Ref<KelInAppReviewController> self(this);
  _inAppReviewAdapter->StartInAppReview([self, done = std::move(doAfterInAppReviewCompleted)] {
    if (self.Alive()) {
      self->_hasAskedAtLeastOnce = true;
      KelPlayerDataManager::SetBooleanPlayerPref(HasAskedAtLeastOnceKey, true);
    }
    if (done) done();
  });
}

void KelInAppReviewController::ForceStartInAppReview() {
  if (KelInAppReviewAdapterBase* adapter = _inAppReviewAdapter.Get()) {
    // With no callback passed, nothing sets the marker, so the normal flow can still ask later.
    adapter->StartInAppReview({});
  }
}

}  // namespace vantaro
