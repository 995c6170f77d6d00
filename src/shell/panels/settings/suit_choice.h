#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "framework/core/roles.h"
#include "framework/ui/ui_panel.h"

namespace vorqa::shell {

/// The block of the settings in which the player chooses one, two or four suits.
class SetSuitItem final : public Behaviour, public IController {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnClick(int type);
  void Mark(int type);

  Ref<Label> SuitNumber;
  /// A mark for each suit type.
  std::vector<Ref<Node>> Green;
  /// The suit type that was chosen when the settings opened.
  int clickType = 0;
};

/// Asks whether to deal at once with the suit count that has just been stored.
class ChooseSuitTip final : public UIPanel, public IController {
 public:
  void Describe(Fields& fields) override;

 private:
  enum Choice { kCancel, kDeal };

  void OnClickBtn(int type);
  void Deal();
};

}  // namespace vorqa::shell
