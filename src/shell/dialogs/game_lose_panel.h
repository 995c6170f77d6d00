#pragma once

#include "framework/core/roles.h"
#include "framework/ui/ui_panel.h"

namespace vorqa::shell {

/// Offers the magic wand or a new deal when no useful move is left. The first wand is free, and
/// every later one costs a rewarded ad.
class GameLosePanel final : public UIPanel, IController {
 public:
  void Describe(Fields& fields) override;

 private:
  enum Choice { kClose = 0, kMagicWand = 1, kGiveUp = 2 };

  void OnInit(const UIData& uiData) override;
  void OnClickBtn(int type);
  void AskForWand();
  void GiveUp();

  // The wand's price: one of the two badges shows.
  Ref<Node> Free;
  Ref<Node> Ad;
};

}  // namespace vorqa::shell
