#pragma once

#include <string>
#include <utility>

#include "framework/core/listeners.h"

namespace vorqa::framework {

/// A value that tells its listeners when it changes.
template <class T>
class BindableProperty {
 public:
  explicit BindableProperty(T value = T()) : value_(std::move(value)) {}
  BindableProperty(const BindableProperty&) = delete;
  BindableProperty& operator=(const BindableProperty&) = delete;
  virtual ~BindableProperty() = default;

  const T& Value() const { return value_; }
  operator const T&() const { return value_; }

  void SetValue(T value) {
    if (!IsValueChanged(value)) return;
    value_ = value;
    OnChanged();
    listeners_.Call(&value);
  }
  void SetValueWithoutEvent(T value) { value_ = std::move(value); }

  /// `Register<&TopBar::OnScore>(this)`, where the method takes the new value. The listener of a
  /// node or component ends by itself when that is destroyed.
  template <auto Method, class Self>
  CustomUnRegister Register(Self* self) {
    static_assert(std::is_same_v<ArgumentOf<Method>, T>, "the method must take the value's type");
    return listeners_.Add<Method>(self);
  }
  /// The listener ends with `owner`; without one, only through the returned handle.
  template <class Listener>
  CustomUnRegister Register(Object* owner, Listener listener) {
    return listeners_.Add<T>(owner, std::move(listener));
  }

  /// As Register, after calling the listener with the present value.
  template <auto Method, class Self>
  CustomUnRegister RegisterWithInitValue(Self* self) {
    (self->*Method)(value_);
    return Register<Method>(self);
  }
  template <class Listener>
  CustomUnRegister RegisterWithInitValue(Object* owner, Listener listener) {
    listener(value_);
    return Register(owner, std::move(listener));
  }

  template <auto Method, class Self>
  void UnRegister(Self* self) {
    listeners_.Remove<Method>(self);
  }

 protected:
  virtual bool IsValueChanged(const T& value) const { return !(value == value_); }
  /// Runs before the listeners are told.
  virtual void OnChanged() {}

 private:
  T value_;
  Listeners listeners_;
};

/// A value that is read from a preference when it is made and written back on every change. Its
/// first assignment always counts as a change, so that assigning the default stores it.
template <class T>
class PlayerPrefsProperty final : public BindableProperty<T> {
 public:
  explicit PlayerPrefsProperty(std::string saveKey, T defaultValue = T());

 private:
  bool IsValueChanged(const T& value) const override;
  void OnChanged() override;

  std::string saveKey_;
  bool assigned_ = false;
};

/// Stored as 1 or 0.
using PlayerPrefsBooleanProperty = PlayerPrefsProperty<bool>;
using PlayerPrefsIntProperty = PlayerPrefsProperty<int>;
using PlayerPrefsFloatProperty = PlayerPrefsProperty<float>;
using PlayerPrefsStringProperty = PlayerPrefsProperty<std::string>;

}  // namespace vorqa::framework
