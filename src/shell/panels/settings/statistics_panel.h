#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "framework/core/roles.h"
#include "framework/ui/ui_panel.h"
#include "shell/events/menu_events.h"

namespace vorqa::shell {

/// Shows and resets the statistics, on a tab for each suit count. It opens with a
/// StatisticsPanelData.
class StatisticsPanel final : public UIPanel, public IController {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnInit(const UIData& uiData) override;
  void OnClose() override;
  void OnClickTopBtn(int type);
  void OnClickReset();
  void OnClickClose() { Back(); }
  void OnResetStatistics(const ResetStatisticsEvent& event);
  void ShowTab(int tab);
  void ShowValues();
  /// The shown tab's list in the panel's record.
  std::vector<std::string>& Values() const;

  std::vector<Ref<Label>> DataList;
  Ref<Label> CardText1, CardText2, CardText3;
  /// The highlight behind the shown tab.
  Ref<Node> MoveBtn;
  /// The statistics type code of the shown tab: 2, 3 or 4.
  int curType = 2;
};

}  // namespace vorqa::shell
