/*
 * Maps component names to factories and classes back to names, so that templates can make
 * components by name and copies can make another of the same class. RegisterComponent fills both
 * maps, and ListFields runs a component's Describe with a collector to get its fields.
 */
#include "engine/template/registry.h"

#include <map>
#include <stdexcept>
#include <typeindex>

namespace vorqa::engine {
namespace {

/// Filled before main and constant from then on.
struct Registry {
  // The keys are views, so a registered name must last as long as the registry; REGISTER_COMPONENT
  // passes a literal.
  std::map<std::string_view, ComponentFactory> factories;
  std::map<std::type_index, std::string_view> names;
};

// Made on first use, because registrations run during static initialisation, whose order across
// source files is not fixed.
Registry& GetRegistry() {
  static Registry registry;
  return registry;
}

/// Collects the fields that a component describes.
struct FieldLister final : Fields {
  void OnField(const Field& field) override { fields.push_back(field); }

  std::vector<Field> fields;
};

}  // namespace

bool RegisterComponent(std::string_view name, const std::type_info& type, ComponentFactory make) {
  if (!GetRegistry().factories.emplace(name, make).second) {
    throw std::logic_error("two components are named " + std::string(name));
  }
  GetRegistry().names.emplace(type, name);
  return true;
}

std::unique_ptr<Component> MakeComponent(std::string_view name) {
  const auto found = GetRegistry().factories.find(name);
  return found == GetRegistry().factories.end() ? nullptr : found->second();
}

std::string_view RegisteredName(const Component& component) {
  const auto found = GetRegistry().names.find(typeid(component));
  return found == GetRegistry().names.end() ? std::string_view() : found->second;
}

std::vector<Fields::Field> ListFields(Component& component) {
  FieldLister lister;
  component.Describe(lister);
  return std::move(lister.fields);
}

}  // namespace vorqa::engine
