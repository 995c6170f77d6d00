#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/runtime/service.h"

namespace vorqa::engine {

class FolderLock;
class PreferenceFile;

using PreferenceValue = std::variant<std::int64_t, double, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

/// The player's state as keys and values, kept in `prefs.db`. A set is visible at once, and the
/// sets of one frame reach the disk together or not at all.
class Preferences {
 public:
  /// Takes the data folder for this process. Throws, with a message for the player, when another
  /// game has it or it cannot be written.
  Preferences();
  ~Preferences();

  // A missing key and a value of another type both read as `fallback`.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const { return values_.contains(key) || later_.contains(key); }

  void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
  void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  /// Sets a text that is costly to make and may be set many times in a frame, such as a whole table
  /// as JSON: `make` runs when the key is read, or once when the frame is committed. The Runtime
  /// also has it run before it ends the services, so it may use what lives as long as they do.
  void SetStringLater(std::string_view key, std::function<std::string()> make);
  /// Runs every `make` that SetStringLater was given and sets its text.
  void MakeLaterValues();
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes what has changed; the Runtime does so after every frame. A failure is logged, and the
  /// changes stay pending for a later try.
  void Commit();

 private:
  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, PreferenceValue value);
  void Write();

  std::unique_ptr<FolderLock> lock_;
  std::unique_ptr<PreferenceFile> file_;
  PreferenceValues values_;
  PreferenceKeys changed_;
  std::map<std::string, std::function<std::string()>, std::less<>> later_;
  bool failing_ = false;
  double retryAt_ = 0;  // the clock's real time
};

inline Preferences& GetPreferences() { return Service<Preferences>(); }

}  // namespace vorqa::engine
