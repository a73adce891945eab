#pragma once
// Logging on behalf of a component: the line names the component's class, so a message in a
// long log says where it came from.
#include <string_view>

#include "engine/core/component.h"
#include "src/logger/kel_logger.h"

namespace vantaro::ComponentExtensions {

// Writes "[<class name>]: <message>" through KelLogger.
void KelLog(const engine::Component& component, std::string_view message,
            KelLogger::LogType logType = KelLogger::LogType::Basic);

}  // namespace vantaro::ComponentExtensions
