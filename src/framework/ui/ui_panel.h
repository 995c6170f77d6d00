#pragma once

#include <string>

#include "framework/core/base_behaviour.h"
#include "framework/ui/panel_options.h"

namespace vorqa::framework {

class PanelAnimation;

enum class PanelState { Opening, Show, Hide, Closing, Closed };

/// What it takes to open a panel again.
struct PanelInfo {
  std::string GameObjName;  ///< The template's path, which is also the panel's name.
  UILevel Level = UILevel::Panel;
  UIData Data;
};

/// The base of every screen and dialog: a component on the root of a template that UIKit opens.
class UIPanel : public BaseBehaviour {
 public:
  PanelOpenAction OpenAction = PanelOpenAction::Normal;
  bool OpenAudio = false;
  bool CloseAudio = false;

  const PanelInfo& Info() const { return info_; }
  PanelState State() const { return state_; }
  /// Closing or closed; it takes no input then.
  bool IsClosing() const { return state_ == PanelState::Closing || state_ == PanelState::Closed; }

  void Show() override;
  void Hide() override;
  void CloseSelf(bool isReport = true);
  /// Closes at once and brings back the panel that was last set aside.
  void Back();

 protected:
  /// Once, after Awake, when the panel has its name, level and size.
  virtual void OnInit(const UIData& /*uiData*/) {}
  /// On every opening, also of a panel that is open already.
  virtual void OnOpen(const UIData& /*uiData*/) {}
  /// Once, before the closing animation.
  virtual void OnClose() {}

  /// The record that the panel was created with, when it is a T.
  template <class T>
  T* Data() const {
    return info_.Data.As<T>();
  }

 private:
  friend class UIManager;

  void Init(std::string panelName, const PanelOptions& options);
  void Open(const UIData& uiData);
  void Close(bool closeAction);
  void EndClose();
  /// Null for a panel without one.
  PanelAnimation* Animation();

  PanelInfo info_;
  PanelState state_ = PanelState::Opening;
  bool wasOpened_ = false;
};

}  // namespace vorqa::framework
