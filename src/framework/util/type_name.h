#pragma once

#include <string>
#include <typeinfo>

namespace vorqa::framework {

/// A class's name without its namespaces, such as "HallModel".
std::string ShortTypeName(const std::type_info& type);

}  // namespace vorqa::framework
