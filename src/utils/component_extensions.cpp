/*
 * Puts the component's type name in brackets before a message and hands the line to KelLogger.
 */
#include "src/utils/component_extensions.h"

#include <fmt/format.h>

namespace vantaro::ComponentExtensions {

void KelLog(const engine::Component& component, std::string_view message,
            KelLogger::LogType logType) {
  KelLogger::Log(fmt::format("[{0}]: {1}", component.TypeName(), message), logType);
}

}  // namespace vantaro::ComponentExtensions
