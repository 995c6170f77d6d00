#pragma once

#include <any>
#include <concepts>
#include <memory>

#include "framework/fwd.h"

namespace vorqa::framework {

/// The layers that panels lie in, from the lowest to the highest.
enum class UILevel {
  AlwayBottom = -3,
  Bg,
  Menu,
  AnimationUnder,
  Panel,
  PopUI,
  AnimationOn,
  Guide,
  Toast,
  Forward,
  Net,
  Tip,
  AlwayTop = 100,
};

/// How a panel appears and disappears.
enum class PanelOpenAction { Normal, Scale, Fade };

/// The mark of a panel's parameter record.
struct UIPanelData {};

/// A parameter record of any kind, or none. Copies share the record, so what a panel changes in it
/// is still there when the panel comes back from the stack.
class UIData {
 public:
  UIData() = default;
  template <std::derived_from<UIPanelData> T>
  UIData(T record) : record_(std::make_shared<std::any>(std::move(record))) {}

  /// The record when it is a T, else null.
  template <std::derived_from<UIPanelData> T>
  T* As() const {
    return std::any_cast<T>(record_.get());
  }

 private:
  std::shared_ptr<std::any> record_;
};

/// How UIKit::OpenPanel opens a panel; a call names only what differs.
struct PanelOptions {
  UILevel level = UILevel::Panel;
  PanelOpenAction openAction = PanelOpenAction::Scale;
  UIData uiData;
  bool isReport = true;
  bool openAudio = true;
  bool closeAudio = true;
};

/// How UIKit::ClosePanel closes one.
struct CloseOptions {
  /// Sets it aside at once, for the next Back to bring it back.
  bool pushStack = false;
  bool isReport = true;
};

}  // namespace vorqa::framework
