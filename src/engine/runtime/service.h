#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/fwd.h"

namespace vorqa::engine {

namespace detail {

std::size_t NewServiceSlot();
void* FindService(std::size_t slot);
void AddService(std::size_t slot, std::shared_ptr<void> service);

template <class T>
std::size_t ServiceSlot() {
  static const std::size_t slot = NewServiceSlot();
  return slot;
}

}  // namespace detail

/// The running Runtime's T, if something has asked for it already.
template <class T>
T* FindService() {
  return static_cast<T*>(detail::FindService(detail::ServiceSlot<T>()));
}

/// The running Runtime's one T, made on first use. Services are freed after the scene, the youngest
/// first, so one that needs another in its destructor asks for it in its constructor.
template <class T>
T& Service() {
  if (T* existing = FindService<T>()) return *existing;
  const auto made = std::make_shared<T>();
  detail::AddService(detail::ServiceSlot<T>(), made);
  return *made;
}

}  // namespace vorqa::engine
