#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_panel.h"

namespace vorqa::shell {

/// Pages through the rules, each with a moving picture. It opens with a RulePanelData.
class RulePanel final : public UIPanel {
 public:
  void Describe(Fields& fields) override;

 private:
  enum Choice { kClose, kPrevious, kNext };

  void OnInit(const UIData& uiData) override;
  void OnClickBtn(int type);
  void TurnPage(int step);
  void UpdateView();
  void ShowPicture(Node* picture);

  Ref<Label> Explain;
  Ref<Node> LeftArrow, RightArrow;
  /// The pages' pictures.
  std::vector<Ref<Node>> RuleObj;
  /// The pages' dots; a dot's child is its highlight.
  std::vector<Ref<Node>> img_pointPageBgs;
  /// Counts from 1.
  int page = 1;
  Tween seq;
};

}  // namespace vorqa::shell
