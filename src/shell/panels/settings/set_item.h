#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "framework/core/roles.h"
#include "shell/events/menu_events.h"
#include "shell/records/setting_records.h"

namespace vorqa::shell {

/// A row of the settings: a name with a switch or an arrow.
class SetItem final : public Behaviour, public IController {
 public:
  /// `data` lies in the panel's record, which outlives the row. The row keeps its `Toggle` up to
  /// date, so the switch is right when the settings come back from the panel stack.
  void Bind(SetItemData& data);
  /// The last row's shade follows the corners of its list.
  void Shade(bool isLast);

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnClickToggle();
  void OnUpdateAdsToggle(const GameUpdateAdsToggle& event);
  void SetSwitch(bool on);
  void ReportTap(bool on) const;

  Ref<Toggle> SwitchObj;
  Ref<Node> ArrowObj, ColorBg, BgEnd;
  /// The switch's knob.
  Ref<Node> CircleObj;
  Ref<Label> ToggleText, Name;
  SetItemData* itemData = nullptr;
};

}  // namespace vorqa::shell
