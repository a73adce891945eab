#pragma once
// The HUD's combo slots as a lot's combo sees them (the combo filled by collected items and
// fired with a button). The level hands the HUD's element in; the lot does not know screens.
#include <functional>

namespace vantaro {

class ComboGauge {
 public:
  virtual ~ComboGauge() = default;
  virtual void Hide() = 0;
  // Shows the slots filled up to the stored progress; the button runs onClick.
  virtual void Initialize(std::function<void()> onClick, int currentProgress) = 0;
  virtual void SetProgress(float currentProgress) = 0;
  virtual void ResetProgress() = 0;
};

}  // namespace vantaro
