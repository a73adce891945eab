#pragma once
// The readable class name of a C++ type, without its namespaces ("LotCarBehaviour"), for
// error messages.
#include <string>
#include <typeinfo>

namespace engine {

std::string ShortTypeName(const std::type_info& type);
std::string ShortTypeName(const char* mangledName);

}  // namespace engine
