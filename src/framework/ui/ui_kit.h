#pragma once

#include <string_view>

#include "framework/ui/ui_panel.h"

namespace vorqa::framework {

/// Opens, finds and closes panels by their name, which is their template's package path:
///
///     UIKit::OpenPanel(path, {.level = UILevel::PopUI, .uiData = RulePanelData{.PageNum = 6}});
///     UIKit::ClosePanel(path, {.pushStack = true});
class UIKit {
 public:
  /// A panel that is open already plays its opening again, and keeps its level, flags and data.
  /// Null when the asset cache lacks the template, or the panel closed itself while opening.
  static UIPanel* OpenPanel(std::string_view panelName, const PanelOptions& options = {});
  template <std::derived_from<UIPanel> T>
  static T* OpenPanel(std::string_view panelName, const PanelOptions& options = {}) {
    return dynamic_cast<T*>(OpenPanel(panelName, options));
  }

  /// For a panel that may well be next: has its pictures decoded meanwhile.
  static void Preload(std::string_view panelName);

  /// Null when it is not open, as during its closing animation.
  static UIPanel* GetPanel(std::string_view panelName);
  template <std::derived_from<UIPanel> T>
  static T* GetPanel(std::string_view panelName) {
    return dynamic_cast<T*>(GetPanel(panelName));
  }

  /// Reports the closing also when no such panel is open.
  static void ClosePanel(std::string_view panelName, CloseOptions options = {});
  /// Does nothing to a panel that is closing, and does not report one that it sets aside.
  static void ClosePanel(UIPanel* panel, CloseOptions options = {});

  /// Closes the panel at once and opens the one that was last set aside, reporting neither.
  static void Back(std::string_view panelName);
  /// Forgets the panels that were set aside, when the player leaves by a way that never goes back.
  static void ClearUIPanelStack();
};

}  // namespace vorqa::framework
