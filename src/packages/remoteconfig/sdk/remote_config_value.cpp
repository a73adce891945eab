/*
 * Parses the stored text again on each call as a bool, a 64-bit integer or a double, and answers
 * false or zero when the parse gives no value.
 */
#include "src/packages/remoteconfig/remote_value_text.h"
#include "src/packages/remoteconfig/sdk/remote_config_service.h"

namespace vantaro {

bool RemoteConfigValue::BooleanValue() const {
  return RemoteValueText::ParseBool(text).value_or(false);
}

std::int64_t RemoteConfigValue::LongValue() const {
  return RemoteValueText::ParseInt64(text).value_or(0);
}

double RemoteConfigValue::DoubleValue() const {
  return RemoteValueText::ParseDouble(text).value_or(0.0);
}

}  // namespace vantaro
