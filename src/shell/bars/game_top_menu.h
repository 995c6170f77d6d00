#pragma once

#include "engine/ui/label.h"
#include "framework/core/roles.h"
#include "framework/ui/ui_panel.h"

namespace vorqa::shell {

/// The bar above the table: the score and, unless they are switched off, the time and the moves.
class GameTopMenu final : public UIPanel, ICanGetModel {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;

  Ref<Node> TimeObj, MovesObj;
  Ref<Label> ScoreText, TimeText, MovesText;
};

}  // namespace vorqa::shell
