#pragma once

#include "engine/runtime/runtime.h"
#include "engine/scene/behaviour.h"
#include "framework/fwd.h"

namespace vorqa::framework {

/// A behaviour that is shown and hidden together with its node.
class BaseBehaviour : public Behaviour {
 public:
  virtual void Show() {
    node()->SetActive(true);
    OnShow();
  }
  virtual void Hide() {
    OnHide();
    node()->SetActive(false);
  }

 protected:
  virtual void OnShow() {}
  virtual void OnHide() {}
  /// When it is destroyed while the application goes on.
  virtual void OnBeforeDestroy() {}

  void OnDestroy() override {
    if (!Runtime::Current().IsEnding()) OnBeforeDestroy();
  }
};

}  // namespace vorqa::framework
