#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "framework/fwd.h"

namespace vorqa::framework {

/// A component that can wait in a SafeObjectPool.
class IPoolable {
 public:
  /// Resets the object for its next use.
  virtual void OnRecycled() = 0;

  /// Whether it is in its pool; the pool keeps this.
  bool IsRecycled = false;

 protected:
  ~IPoolable() = default;
};

/// Keeps the nodes of a poolable component T for reuse. The scene still owns them, and one that the
/// pool has no room for is destroyed. Plain records need no pool: they are values.
template <class T>
class SafeObjectPool {
 public:
  static SafeObjectPool& Instance() { return Service<SafeObjectPool>(); }

  /// How a T is made when the pool is empty.
  void SetFactoryMethod(std::function<T*()> factory) { factory_ = std::move(factory); }

  /// Sets the most that the pool keeps (0 for no limit) and fills it up to `initCount`.
  void Init(int maxCount, int initCount) {
    maxCount_ = maxCount;
    if (maxCount > 0) initCount = std::min(initCount, maxCount);
    while (maxCount > 0 && CurCount() > maxCount) PopNewest()->node()->Destroy();
    for (int count = CurCount(); count < initCount; ++count) Recycle(factory_());
  }

  /// Makes one object for the pool when fewer than `count` wait, so that it can be filled a little
  /// at a time; tells whether it made one.
  bool FillTowards(int count) { return CurCount() < count && Recycle(factory_()); }

  /// The most recently recycled object, else a new one.
  T* Allocate() {
    T* object = CurCount() > 0 ? PopNewest() : factory_();
    if (object) object->IsRecycled = false;
    return object;
  }

  /// Resets the object and tells whether it was kept. Recycling it a second time does nothing.
  bool Recycle(T* object) {
    if (!object || object->IsRecycled || object->IsDestroyed()) return false;
    object->IsRecycled = true;
    static_cast<IPoolable*>(object)->OnRecycled();
    if (maxCount_ > 0 && CurCount() >= maxCount_) {
      object->node()->Destroy();
      return false;
    }
    cache_.push_back(object);
    return true;
  }

  /// How many objects are waiting.
  int CurCount() {
    std::erase_if(cache_, [](const Ref<T>& object) { return object.IsStale(); });
    return static_cast<int>(cache_.size());
  }

 private:
  static constexpr int kDefaultMaxCount = 12;

  T* PopNewest() {
    T* newest = cache_.back();
    cache_.pop_back();
    return newest;
  }

  std::function<T*()> factory_ = [] { return Node::Create()->Add<T>(); };
  std::vector<Ref<T>> cache_;
  int maxCount_ = kDefaultMaxCount;
};

}  // namespace vorqa::framework
