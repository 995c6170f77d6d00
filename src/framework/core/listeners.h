#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"
#include "framework/fwd.h"

namespace vorqa::framework {

/// Removes one listener, once. Dropping the handle leaves the listener in place, and the handle may
/// outlive what it listened to.
class CustomUnRegister {
 public:
  CustomUnRegister() = default;
  explicit CustomUnRegister(std::function<void()> remove) : remove_(std::move(remove)) {}

  void UnRegister() {
    if (const auto remove = std::exchange(remove_, nullptr)) remove();
  }

 private:
  std::function<void()> remove_;
};

namespace detail_listeners {

template <class Class, class Argument>
std::pair<Class*, std::remove_cvref_t<Argument>*> Signature(void (Class::*)(Argument));
template <class Class, class Argument>
std::pair<Class*, std::remove_cvref_t<Argument>*> Signature(void (Class::*)(Argument) const);

/// Its address stands for the method.
template <auto Method>
inline constexpr auto kMethodTag = Method;

}  // namespace detail_listeners

/// What a one-argument method takes.
template <auto Method>
using ArgumentOf = std::remove_pointer_t<decltype(detail_listeners::Signature(Method).second)>;

/// The listeners of one event type or property, called in the order they were added. Changing the
/// list does not change a call in progress, but a listener whose owner is destroyed is never
/// called.
class Listeners {
 public:
  Listeners();

  /// Adds a method. When `self` is an engine Object, the listener ends with it.
  template <auto Method, class Self>
  CustomUnRegister Add(Self* self) {
    Object* owner = nullptr;
    if constexpr (std::is_base_of_v<Object, Self>) owner = self;
    return Add(IdentityOf<Method>(self), owner, [self](const void* value) {
      (self->*Method)(*static_cast<const ArgumentOf<Method>*>(value));
    });
  }

  /// Adds a function of a T, which ends with `owner` unless that is null.
  template <class T, class Function>
  CustomUnRegister Add(Object* owner, Function function) {
    return Add({}, owner, [function = std::move(function)](const void* value) mutable {
      function(*static_cast<const T*>(value));
    });
  }

  /// Removes the latest addition of this method on this object, if there is one.
  template <auto Method, class Self>
  void Remove(Self* self) {
    Remove(IdentityOf<Method>(self));
  }

  /// `value` points at the type that the listeners take. An exception stops the call.
  void Call(const void* value) const;

 private:
  using Identity = std::pair<const void*, const void*>;  // object, method
  struct Entry;
  struct List;

  template <auto Method, class Self>
  static Identity IdentityOf(Self* self) {
    const decltype(detail_listeners::Signature(Method).first) object = self;
    return {object, &detail_listeners::kMethodTag<Method>};
  }

  CustomUnRegister Add(Identity identity, Object* owner, std::function<void(const void*)> call);
  void Remove(Identity identity);

  std::shared_ptr<List> list_;
};

}  // namespace vorqa::framework
