#pragma once

#include "framework/core/roles.h"
#include "framework/ui/ui_panel.h"

namespace vorqa::shell {

/// Asks for a rating, after a win or from the settings.
class GameAppreciate final : public UIPanel, ICanGetModel {
 public:
  void Describe(Fields& fields) override;

 private:
  enum Choice { kFeedback = -1, kLater = 0, kRate = 1 };

  void OnClickBtn(int type);
  void Rate();
};

}  // namespace vorqa::shell
