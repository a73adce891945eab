/*
 * Keeps the policy address and the browser hook for the whole process and passes one to the other
 * on Open, logging a warning when that fails.
 */
#include "src/game/screens/privacy_policy.h"

#include <utility>

#include "src/logger/kel_logger.h"

namespace vantaro::PrivacyPolicy {
namespace {
// A function-local static is built on first use, so the hook can be set even from another file's
// static initializer.
UrlOpener& Opener() {
  static UrlOpener opener;
  return opener;
}
std::string& StoredAddress() {
  static std::string address(DefaultAddress);
  return address;
}
}  // namespace

void SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }
void SetAddress(std::string address) { StoredAddress() = std::move(address); }
const std::string& Address() { return StoredAddress(); }

bool Open() {
  if (!Opener()) {
    KelLogger::Log("Privacy policy: no browser in this run; not opened.",
                   KelLogger::LogType::Warning);
    return false;
  }
  const bool opened = Opener()(StoredAddress());
  if (!opened)
    KelLogger::Log("Privacy policy: the browser did not open.", KelLogger::LogType::Warning);
  return opened;
}

}  // namespace vantaro::PrivacyPolicy
