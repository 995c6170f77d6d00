#pragma once

#include <vector>

#include "framework/core/roles.h"
#include "framework/ui/ui_panel.h"
#include "shell/records/setting_records.h"

namespace vorqa::shell {

/// The settings: a group of switches, a group of links, and the way to the statistics. It opens
/// with a SetPanelData.
class SetPanel final : public UIPanel, public IController {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnInit(const UIData& uiData) override;
  void AddRows(std::vector<SetItemData>& items, Node* container);
  void OnClickStatisticsBtn();
  void OnClickClose() { CloseSelf(); }

  Ref<Node> Container1, Container2;
  /// The row that the others are copied from.
  Ref<Node> ItemObj;
  Ref<Node> Content;
};

}  // namespace vorqa::shell
