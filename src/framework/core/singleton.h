#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "framework/fwd.h"

namespace vorqa::framework {

/// The base of a plain class T with one instance in each Runtime, made on first use.
template <class T>
class Singleton {
 public:
  static T& Instance() { return Service<T>(); }

 protected:
  Singleton() = default;
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;
};

/// The node for a singleton behaviour: the one at a path of names from a root, made as far as it is
/// missing, or without a path a new root named after the class.
Node* MakeSingletonNode(std::string_view pathInHierarchy, const std::type_info& type);

/// The base of a behaviour T with one instance in the scene. A T that declares
/// `static constexpr std::string_view kPathInHierarchy` is made on the node at that path.
template <class T>
class BehaviourSingleton : public Behaviour {
 public:
  static constexpr std::string_view kPathInHierarchy{};

  /// The one in the scene, made when there is none or it was destroyed. While the Runtime ends, a
  /// destroyed one is not replaced.
  static T& Instance() {
    Ref<T>& instance = Service<Holder>().instance;
    if (instance || (instance.IsStale() && Runtime::Current().IsEnding())) return *instance;
    // The walk through the whole scene is left out while no T exists, as before most first uses.
    instance = Service<Holder>().count > 0 ? GetScene().Find<T>() : nullptr;
    if (!instance) {
      // Known before it wakes, because its Awake may ask for it.
      auto made = std::make_unique<T>();
      instance = made.get();
      MakeSingletonNode(T::kPathInHierarchy, typeid(T))->Adopt(std::move(made));
    }
    static_cast<BehaviourSingleton&>(*instance).OnSingletonInit();
    return *instance;
  }

  /// The instance if it has been asked for and still lives; this never makes one.
  static T* Existing() {
    const Holder* holder = FindService<Holder>();
    return holder ? holder->instance.get() : nullptr;
  }

 protected:
  BehaviourSingleton() { ++Service<Holder>().count; }
  ~BehaviourSingleton() override {
    if (Holder* holder = FindService<Holder>()) --holder->count;
  }

  /// Once, when it becomes the instance.
  virtual void OnSingletonInit() {}

 private:
  struct Holder {
    Ref<T> instance;
    int count = 0;  // of the Ts that exist, in the scene or not
  };
};

}  // namespace vorqa::framework
