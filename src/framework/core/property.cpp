#include "framework/core/property.h"

#include "engine/storage/preferences.h"

namespace vorqa::framework {
namespace {

using Key = const std::string&;

bool Load(Key key, bool fallback) { return GetPreferences().GetInt(key, fallback) == 1; }
int Load(Key key, int fallback) { return GetPreferences().GetInt(key, fallback); }
float Load(Key key, float fallback) { return GetPreferences().GetFloat(key, fallback); }
std::string Load(Key key, const std::string& fallback) {
  return GetPreferences().GetString(key, fallback);
}

void Save(Key key, int value) { GetPreferences().SetInt(key, value); }
void Save(Key key, float value) { GetPreferences().SetFloat(key, value); }
void Save(Key key, const std::string& value) { GetPreferences().SetString(key, value); }

}  // namespace

template <class T>
PlayerPrefsProperty<T>::PlayerPrefsProperty(std::string saveKey, T defaultValue)
    : BindableProperty<T>(Load(saveKey, defaultValue)), saveKey_(std::move(saveKey)) {}

template <class T>
bool PlayerPrefsProperty<T>::IsValueChanged(const T& value) const {
  return !assigned_ || value != this->Value();
}

template <class T>
void PlayerPrefsProperty<T>::OnChanged() {
  assigned_ = true;
  Save(saveKey_, this->Value());
}

template class PlayerPrefsProperty<bool>;
template class PlayerPrefsProperty<int>;
template class PlayerPrefsProperty<float>;
template class PlayerPrefsProperty<std::string>;

}  // namespace vorqa::framework
