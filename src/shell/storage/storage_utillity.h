#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/core/roles.h"
#include "framework/json/json_utils.h"

namespace vorqa::shell {

/// A stored count, score or duration, or the fallback when no play can have led to it. So a damaged
/// one cannot overflow when it is added to.
template <class T>
constexpr T PlausibleOr(T stored, T fallback = 0) {
  constexpr T kLargest = 500'000'000;
  return stored >= 0 && stored <= kLargest ? stored : fallback;
}

/// Typed values in the preference store. A key that is absent, or holds something else than is
/// asked for, reads as the default.
class StorageUtillity final : public IUtility {
 public:
  void SaveInt(std::string_view key, int value) const;
  int LoadInt(std::string_view key, int defaultValue = 0) const;
  int LoadCount(std::string_view key, int defaultValue = 0) const {
    return PlausibleOr(LoadInt(key, defaultValue), defaultValue);
  }
  void SaveFloat(std::string_view key, float value) const;
  float LoadFloat(std::string_view key, float defaultValue = 0) const;
  void SaveString(std::string_view key, std::string_view value) const;
  std::string LoadString(std::string_view key, std::string_view defaultValue = {}) const;
  void SaveBool(std::string_view key, bool value) const { SaveInt(key, value); }
  bool LoadBool(std::string_view key, bool defaultValue = false) const {
    return LoadInt(key, defaultValue) == 1;
  }

  /// The text is made once in a frame however often the value is saved, since a command may save
  /// a whole table for each card it moves.
  template <class T>
  void SaveJson(std::string_view key, const T& value) const {
    SaveStringLater(key, [value] { return JsonUtils::ToJson(value); });
  }
  /// As SaveJson, without a copy for each save: the text is made from the value as it is at the end
  /// of the frame. So the value must live as long as the game's services, as a model's do.
  template <class T>
  void SaveJsonAtFrameEnd(std::string_view key, const T& value) const {
    SaveStringLater(key, [&value] { return JsonUtils::ToJson(value); });
  }
  /// JSON that is malformed, of another shape or null is logged.
  template <class T>
  T LoadJson(std::string_view key, T defaultValue = T()) const {
    const std::string text = LoadString(key);
    try {
      if (!text.empty()) return JsonUtils::FormJson<T>(text);
    } catch (const JsonError& error) {
      LogUnreadable(key, error);
    }
    return defaultValue;
  }

 private:
  void SaveStringLater(std::string_view key, std::function<std::string()> make) const;
  static void LogUnreadable(std::string_view key, const JsonError& error);
};

}  // namespace vorqa::shell
