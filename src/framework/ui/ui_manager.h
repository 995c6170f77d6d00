#pragma once

#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/ui/ui_panel.h"

namespace vorqa::framework {

/// Keeps the open panels and the stack of those set aside. The game works it through UIKit.
class UIManager : public Singleton<UIManager> {
 public:
  UIPanel* OpenUI(std::string_view panelName, const PanelOptions& options);
  UIPanel* GetUI(std::string_view panelName) const;
  void CloseUI(UIPanel& panel, bool closeAction);
  /// The open panels, oldest first.
  std::vector<UIPanel*> Panels() const;

  /// Closes the panel at once and remembers how to open it again.
  void Push(UIPanel& panel);
  /// Opens the panel that was pushed last, if there is one, as a new object.
  void Pop();
  void ClearStack() { stack_.clear(); }

 private:
  UIPanel* CreateUI(std::string_view panelName, const PanelOptions& options);

  std::vector<Ref<UIPanel>> table_;
  std::vector<PanelInfo> stack_;
};

}  // namespace vorqa::framework
