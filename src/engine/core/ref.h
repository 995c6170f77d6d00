#pragma once

#include <concepts>
#include <memory>

#include "engine/core/fwd.h"

namespace vorqa::engine {

/// Something that a Ref can point at. It is first destroyed (marked) and later freed.
class Object {
 public:
  enum class Life { Alive, Destroyed, Freed };

  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *life_ = Life::Freed; }

  bool IsDestroyed() const { return *life_ != Life::Alive; }

 protected:
  void MarkDestroyed() { *life_ = Life::Destroyed; }

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<Life> life_ = std::make_shared<Life>(Life::Alive);
};

[[noreturn]] void ThrowStaleRef();

/// A checked handle: it reads as null once its target is destroyed.
///
/// `->` and `*` still reach a destroyed target until it is freed at the end of the frame, so that a
/// callback can finish after destroying its own object. After that, and on null, they throw.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) life_ = static_cast<const Object*>(target)->life_;
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Ref(other.get()) {}

  T* get() const { return life_ && *life_ == Object::Life::Alive ? target_ : nullptr; }
  operator T*() const { return get(); }

  T* operator->() const {
    if (!life_ || *life_ == Object::Life::Freed) ThrowStaleRef();
    return target_;
  }
  T& operator*() const { return *operator->(); }

  /// Whether it was given a target that has since been destroyed.
  bool IsStale() const { return life_ && *life_ != Object::Life::Alive; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const Object::Life> life_;
};

}  // namespace vorqa::engine
