#pragma once

#include <filesystem>
#include <memory>

#include "engine/storage/preferences.h"

struct sqlite3;

namespace vorqa::engine {

/// The SQLite file behind Preferences. When it turns out damaged it is renamed, and a new one takes
/// what could still be read. Every other failure throws.
class PreferenceFile {
 public:
  explicit PreferenceFile(std::filesystem::path path) : path_(std::move(path)) {}

  PreferenceValues Load();
  /// Stores the changed keys in one transaction, removing those that have no value.
  void Store(const PreferenceValues& values, const PreferenceKeys& changed);

 private:
  void Open();
  void Write(const PreferenceValues& values, const PreferenceKeys& keys);
  void Salvage(PreferenceValues& values);
  void SetAside(std::string_view reason);
  void StartAfresh(const PreferenceValues& values);

  std::filesystem::path path_;
  std::shared_ptr<sqlite3> db_;  // null from SetAside until a new file holds every value
};

}  // namespace vorqa::engine
