#pragma once
// A push notification service as the notification controller sees it: made with the
// application identifier the service issued, it starts the service as it is made.
#include <string>

namespace vantaro {

class KelNotificationAdapterBase {
 public:
  explicit KelNotificationAdapterBase(std::string id) : productId(std::move(id)) {}
  virtual ~KelNotificationAdapterBase() = default;

 protected:
  std::string productId;
};

}  // namespace vantaro
