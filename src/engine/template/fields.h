#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/json_fwd.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace vorqa::engine {

/// Where a template's value is being read: resolves the names of nodes and assets.
class FieldSource;

/// The value that a template gives a field. Reading it as what it is not throws.
class FieldValue {
 public:
  FieldValue(const Json& json, const FieldSource& source) : json_(&json), source_(&source) {}

  const Json& json() const { return *json_; }
  std::vector<FieldValue> Items() const;
  std::vector<std::pair<std::string, FieldValue>> Members() const;

  template <class T>
  T As() const {
    T value{};
    Read(value);
    return value;
  }

  void Read(bool& out) const;
  void Read(int& out) const;
  void Read(float& out) const;
  void Read(std::string& out) const;
  /// One number stands for all components of a vector.
  void Read(Vec2& out) const;
  /// A missing z keeps its value.
  void Read(Vec3& out) const;
  void Read(Vec4& out) const;
  void Read(Color& out) const;

  template <class T>
  void Read(Ref<T>& out) const {
    Node* node = FindNode();
    if constexpr (std::is_same_v<T, Node>) {
      out = node;
    } else if (out = node->Get<T>(); !out) {
      Fail("the node lacks the component");
    }
  }
  template <class T>
  void Read(std::shared_ptr<T>& out) const {
    out = std::dynamic_pointer_cast<T>(FindAsset());
    if (!out) Fail("the asset is of another kind");
  }
  template <class T>
  void Read(std::vector<T>& out) const {
    out.clear();
    for (const FieldValue& item : Items()) item.Read(out.emplace_back());
  }
  /// For a type of its own, a component declares `void ReadField(const FieldValue&, T&)`.
  template <class T>
  void Read(T& out) const {
    ReadField(*this, out);
  }

  /// The position of this text among `names`.
  int IndexIn(std::initializer_list<std::string_view> names) const;
  /// The node that this text names.
  Node* FindNode() const;
  /// The node of that name or path nearest to the one being read.
  Node* FindNode(std::string_view path) const;
  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  std::shared_ptr<Asset> FindAsset() const;

  const Json* json_;
  const FieldSource* source_;
};

/// What Component::Describe tells its fields and actions to:
///
///     void QuitPanel::Describe(Fields& fields) {
///       UIPanel::Describe(fields);
///       fields("Title", Title);
///       fields.Action("OnClickBtn", this, &QuitPanel::OnClickBtn);
///     }
///     REGISTER_COMPONENT(QuitPanel);
class Fields {
 public:
  /// Maps a node or component of a tree being copied to its copy, and any other to itself.
  using Remap = std::function<Object*(Object*)>;

  /// One described field, with its type erased.
  struct Field {
    std::string_view name;
    void* address;
    const std::type_info* type;
    void (*read)(void* address, const FieldValue& value);
    void (*copy)(void* to, const void* from, const Remap& remap);
  };

  virtual ~Fields() = default;

  /// A flag, number, text, vector, colour, Ref, shared asset, or a vector of any of these.
  template <class T>
  void operator()(std::string_view name, T& field) {
    OnField({name, &field, &typeid(T),
             [](void* address, const FieldValue& value) { value.Read(*static_cast<T*>(address)); },
             [](void* to, const void* from, const Remap& remap) {
               Copy(*static_cast<T*>(to), *static_cast<const T*>(from), remap);
             }});
  }

  /// An enumeration that counts from 0, with the names that templates use for its values.
  template <class Enum>
  void operator()(std::string_view name, Enum& field,
                  std::initializer_list<std::string_view> names) {
    static_assert(std::is_enum_v<Enum>);
    if (const FieldValue* value = ValueOf(name)) field = static_cast<Enum>(value->IndexIn(names));
    OnField({name, &field, &typeid(Enum), [](void*, const FieldValue&) {},
             [](void* to, const void* from, const Remap&) {
               *static_cast<Enum*>(to) = *static_cast<const Enum*>(from);
             }});
  }

  /// A signal that a template can bind to an action. The signal's arguments are not passed on.
  template <class... Args>
  void operator()(std::string_view name, Signal<Args...>& signal) {
    if (auto action = OnSignal(name)) signal.Add([action](Args...) { action(); });
  }

  /// A method that a template's signal can call as "Name".
  template <class T>
  void Action(std::string_view name, T* self, void (T::*method)()) {
    OnAction(name, [=](int) { (self->*method)(); });
  }
  /// A method that a template's signal can call as "Name(2)".
  template <class T>
  void Action(std::string_view name, T* self, void (T::*method)(int)) {
    OnAction(name, [=](int argument) { (self->*method)(argument); });
  }

 protected:
  virtual void OnField(const Field&) {}
  /// The template's value for a field, while one is being read.
  virtual const FieldValue* ValueOf(std::string_view /*name*/) { return nullptr; }
  /// What to add to the signal, if anything.
  virtual std::function<void()> OnSignal(std::string_view /*name*/) { return nullptr; }
  virtual void OnAction(std::string_view /*name*/, const std::function<void(int)>&) {}

 private:
  template <class T>
  static void Copy(T& to, const T& from, const Remap&) {
    to = from;
  }
  template <class T>
  static void Copy(Ref<T>& to, const Ref<T>& from, const Remap& remap) {
    to = static_cast<T*>(remap(from.get()));
  }
  template <class T>
  static void Copy(std::vector<Ref<T>>& to, const std::vector<Ref<T>>& from, const Remap& remap) {
    to.clear();
    for (const Ref<T>& item : from) Copy(to.emplace_back(), item, remap);
  }
};

using ComponentFactory = std::unique_ptr<Component> (*)();

bool RegisterComponent(std::string_view name, const std::type_info& type, ComponentFactory make);

/// Lets templates and copies make a component class. Goes in its source file, inside its namespace.
#define REGISTER_COMPONENT(Class)                                                       \
  [[maybe_unused]] static const bool k##Class##Registered = ::vorqa::RegisterComponent( \
      #Class, typeid(Class),                                                            \
      []() -> std::unique_ptr<::vorqa::Component> { return std::make_unique<Class>(); })

}  // namespace vorqa::engine
