#include "framework/core/singleton.h"

#include <string>

#include "framework/util/type_name.h"

namespace vorqa::framework {
namespace {

Node* FindOrCreate(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  Node* parent = slash == path.npos ? nullptr : FindOrCreate(path.substr(0, slash));
  const std::string_view name = path.substr(slash + 1);
  Node* node = parent ? parent->Find(name) : GetScene().Find(name);
  return node ? node : Node::Create(std::string(name), parent);
}

}  // namespace

Node* MakeSingletonNode(std::string_view pathInHierarchy, const std::type_info& type) {
  return pathInHierarchy.empty() ? Node::Create(ShortTypeName(type))
                                 : FindOrCreate(pathInHierarchy);
}

}  // namespace vorqa::framework
