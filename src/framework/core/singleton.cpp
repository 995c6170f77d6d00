#include "framework/core/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

namespace vorqa::framework {
namespace {

std::string ShortName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  return name.substr(name.rfind(':') + 1);
}

Node* FindOrCreate(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  Node* parent = slash == path.npos ? nullptr : FindOrCreate(path.substr(0, slash));
  const std::string_view name = path.substr(slash + 1);
  Node* node = parent ? parent->Find(name) : GetScene().Find(name);
  return node ? node : Node::Create(std::string(name), parent);
}

}  // namespace

Node* MakeSingletonNode(std::string_view pathInHierarchy, const std::type_info& type) {
  return pathInHierarchy.empty() ? Node::Create(ShortName(type)) : FindOrCreate(pathInHierarchy);
}

}  // namespace vorqa::framework
