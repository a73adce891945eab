#include "engine/assets/type_name.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string ShortTypeName(const std::type_info& type) { return ShortTypeName(type.name()); }

std::string ShortTypeName(const char* mangledName) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangledName, nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : mangledName;
  std::free(demangled);
  // Drop the namespaces of the outer name only: "engine::Asset<vantaro::Material>" keeps its
  // argument readable as written.
  const auto angle = name.find('<');
  const auto colon = name.rfind("::", angle);
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
