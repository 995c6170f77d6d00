/*
 * Passes typed reads and writes on to the shared preference store and keeps no state of its own.
 * The JSON, bool and count helpers in the header are built on these few calls.
 */
#include "shell/storage/storage_utillity.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace vorqa::shell {

void StorageUtillity::SaveInt(std::string_view key, int value) const {
  GetPreferences().SetInt(key, value);
}

int StorageUtillity::LoadInt(std::string_view key, int defaultValue) const {
  return GetPreferences().GetInt(key, defaultValue);
}

void StorageUtillity::SaveFloat(std::string_view key, float value) const {
  GetPreferences().SetFloat(key, value);
}

float StorageUtillity::LoadFloat(std::string_view key, float defaultValue) const {
  return GetPreferences().GetFloat(key, defaultValue);
}

void StorageUtillity::SaveString(std::string_view key, std::string_view value) const {
  GetPreferences().SetString(key, value);
}

// The store receives the function rather than a text, so whatever it captures must stay valid
// until it is run.
void StorageUtillity::SaveStringLater(std::string_view key,
                                      std::function<std::string()> make) const {
  GetPreferences().SetStringLater(key, std::move(make));
}

std::string StorageUtillity::LoadString(std::string_view key, std::string_view defaultValue) const {
  return GetPreferences().GetString(key, defaultValue);
}

// LoadJson calls this from its catch block and then returns the default; the stored text is left
// as it is.
void StorageUtillity::LogUnreadable(std::string_view key, const JsonError& error) {
  LogWarning("The stored {} cannot be read and counts as its default: {}", key, error.what());
}

}  // namespace vorqa::shell
