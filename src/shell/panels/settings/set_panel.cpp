/*
 * Builds the settings rows from the record the panel is opened with. Both lists go through
 * AddRows, which clones ItemObj once per item and binds the clone to that item in place, and a
 * named template may add a block above them. Describe ties the nodes and button actions to the
 * names a layout uses.
 */
#include "shell/panels/settings/set_panel.h"

#include <fmt/format.h>

#include "engine/template/fields.h"
#include "engine/template/template.h"
#include "framework/resources/res_load.h"
#include "framework/ui/ui_kit.h"
#include "framework/util/enum_name.h"
#include "shell/commands/panel_commands.h"
#include "shell/panels/settings/set_item.h"
#include "shell/records/panel_data.h"
#include "shell/tables/panel_res.h"

namespace vorqa::shell {

void SetPanel::OnInit(const UIData& uiData) {
  SetPanelData* data = uiData.As<SetPanelData>();
  if (!data) return;
  AddRows(data->ItemList1, Container1);
  AddRows(data->ItemList2, Container2);
  // An empty name ends the set-up here, so the rules panel is preloaded only when a block is
  // named, even if its template is not found.
  if (data->MultipleRes.empty()) return;
  if (const auto block = ResLoad::Instance().GetAssetCache<Template>(data->MultipleRes)) {
    block->Instantiate(Content)->SetSiblingIndex(0);
  }
  UIKit::Preload(PanelRes::GAME_RULE);
}

void SetPanel::AddRows(std::vector<SetItemData>& items, Node* container) {
  for (std::size_t number = 1; SetItemData & item : items) {
    Node* row = Clone(ItemObj, container);
    row->name = fmt::format("btn_{}", EnumName(item.Type));
    row->SetActive(true);
    row->Get<SetItem>()->Bind(item);
    // Counting from 1, even rows are shaded: of four rows the 2nd and 4th are, and only the 4th
    // passes true. Of three, only the 2nd is, with false.
    if (number % 2 == 0) row->Get<SetItem>()->Shade(number == items.size());
    ++number;
  }
}

void SetPanel::OnClickStatisticsBtn() {
  UIKit::ClosePanel(this, {.pushStack = true});
  SendCommand<OpenStatisticsCommand>();
}

void SetPanel::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields("Container1", Container1);
  fields("Container2", Container2);
  fields("ItemObj", ItemObj);
  fields("Content", Content);
  fields.Action("OnClickStatisticsBtn", this, &SetPanel::OnClickStatisticsBtn);
  fields.Action("OnClickClose", this, &SetPanel::OnClickClose);
}

REGISTER_COMPONENT(SetPanel);

}  // namespace vorqa::shell
