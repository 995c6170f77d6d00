/*
 * Demangles a type's runtime name and keeps what follows its last colon.
 */
#include "framework/util/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vorqa::framework {

std::string ShortTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Without a colon, npos + 1 wraps to 0 and the whole name stays.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace vorqa::framework
