/*
 * Answers reads from maps in memory and sends only the changed keys to the file. Set and the
 * deletions note in changed_ what the file does not have yet, while texts set for later wait in
 * later_ and hide any value of the same key. Write turns those into values first, then hands
 * changed_ to PreferenceFile::Store and clears it once that has returned.
 */
#include "engine/storage/preferences.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/preference_file.h"

namespace vorqa::engine {
namespace {

constexpr double kRetrySeconds = 1;

}  // namespace

Preferences::Preferences() {
  const std::filesystem::path& folder = Runtime::Current().options().dataDir;
  const std::filesystem::path path = folder / "prefs.db";
  // The lock comes before Load touches the file, and as lock_ is declared ahead of file_, it is
  // also destroyed after it.
  lock_ = std::make_unique<FolderLock>(folder);
  file_ = std::make_unique<PreferenceFile>(path);
  try {
    values_ = file_->Load();
  } catch (const std::exception& failure) {
    throw std::runtime_error(
        fmt::format("The saved game {} cannot be used ({}). Is its disk full or write-protected?",
                    path.string(), failure.what()));
  }
}

// Calls Write and not Commit, so that a running retry wait cannot hold back the last try.
Preferences::~Preferences() { Write(); }

template <class T>
const T* Preferences::Find(std::string_view key) const {
  if (later_.contains(key)) return nullptr;  // a text, which GetString makes
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<std::int64_t>(key);
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<double>(key);
  return value && std::isfinite(static_cast<float>(*value)) ? static_cast<float>(*value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  if (const auto later = later_.find(key); later != later_.end()) return later->second();
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::SetStringLater(std::string_view key, std::function<std::string()> make) {
  later_.insert_or_assign(std::string(key), std::move(make));
}

void Preferences::MakeLaterValues() {
  // The map is moved out first, because Set erases from later_ and would otherwise remove the
  // entry being visited.
  for (auto& [key, make] : std::exchange(later_, {})) Set(key, make());
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
  if (const auto later = later_.find(key); later != later_.end()) later_.erase(later);
  const auto found = values_.find(key);
  // The type counts too: an integer 1 replaced by a double 1.0 is a change, while setting 1 again
  // writes nothing.
  if (found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
  if (const auto later = later_.find(key); later != later_.end()) later_.erase(later);
  // A key in changed_ without a value tells Store to remove it; one that was only in later_ needs
  // no removal.
  if (values_.erase(std::string(key))) changed_.emplace(key);
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : values_) changed_.insert(key);
  values_.clear();
  later_.clear();
}

void Preferences::Commit() {
  const double now = GetClock().RealTime();
  // While saving fails, this also keeps the costly texts from being made every frame.
  if (failing_ && now < retryAt_) return;
  Write();
  retryAt_ = now + kRetrySeconds;
}

void Preferences::Write() {
  MakeLaterValues();
  if (changed_.empty()) return;
  try {
    file_->Store(values_, changed_);
    changed_.clear();
    if (std::exchange(failing_, false)) LogInfo("The game is being saved again");
  } catch (const std::exception& failure) {
    if (!std::exchange(failing_, true)) {
      LogError("The game could not be saved ({}); it will be tried again", failure.what());
    }
  }
}

}  // namespace vorqa::engine
