#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/service.h"

namespace vorqa::engine {

/// What kind of machine the game runs on.
struct DeviceFacts {
  std::string platform;         ///< As "Linux".
  std::string operatingSystem;  ///< Its name, release and architecture.
  int systemVersion = 0;        ///< The major number of that release.
  std::string processorType;
  int processorFrequency = -1;  ///< MHz.
  int processorCount = 0;
  int systemMemorySize = 0;  ///< MB.
  std::string deviceName;    ///< As "Linux PC"; never the name of the host or its user.
  std::string deviceModel;
  int graphicsMemorySize = 0;  ///< MB; 0 when the system does not tell.
};

/// The machine and the desktop around the game.
class Device {
 public:
  Device();

  /// 32 random hexadecimal digits that say nothing about the machine. They last as long as the
  /// Runtime, so whoever needs them for longer stores them.
  const std::string& UniqueId();
  DeviceFacts Facts() const;
  /// The player's language as a lower-case code, such as "de"; "en" when the system names none.
  std::string SystemLanguage() const;

  /// Hands a web, mail or store link to the system, without a shell. Any other is refused.
  void OpenUrl(const std::string& url);
  /// Shows a file of the content folder in the browser.
  void OpenShippedPage(const std::string& name);
  /// Off screen, the links that would have been opened.
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }

  void MoveToBackground() const;

  /// What MoveToBackground does; set by whoever owns the window.
  std::function<void()> onMoveToBackground;
  /// Logical pixels between the top of the screen and its safe area. A desktop has none, unless
  /// the options lend it a notch.
  float safeAreaTopInset;
  bool hasNotch = false;

 private:
  void HandToSystem(const std::string& url);

  std::string uniqueId_;
  std::vector<std::string> openedUrls_;
};

inline Device& GetDevice() { return Service<Device>(); }

}  // namespace vorqa::engine
