#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/service.h"
#include "framework/fwd.h"

namespace vorqa::framework {

/// What the framework tells the application that the player did.
enum class UIReport { OpenPanel, ClosePanel, CommonBtnClick };

/// What the framework needs of the application, which fills it in once at start-up.
struct FrameworkHooks {
  using OnPicture = std::function<void(std::shared_ptr<Texture>)>;

  /// Without it the architecture starts empty.
  std::function<std::unique_ptr<Architecture>()> createArchitecture;
  /// `name` is a panel's path or a button's event name.
  std::function<void(UIReport, const std::string& name)> report = [](auto&&...) {};
  /// Fetches the picture at a URL, and calls back only on success.
  std::function<void(const std::string& url, const std::string& uid, OnPicture)> loadPicture =
      [](auto&&...) {};

  // Package paths; an empty one is silence.
  std::string panelOpenSound;
  std::string panelCloseSound;
};

/// The running Runtime's hooks.
inline FrameworkHooks& Hooks() { return Service<FrameworkHooks>(); }

}  // namespace vorqa::framework
