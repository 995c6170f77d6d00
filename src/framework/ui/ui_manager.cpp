/*
 * Opens panels from cached templates, finds them by name and keeps a stack of records from which a
 * set-aside panel can be built anew. OpenUI looks for a live panel first and creates one only when
 * the name is not found. Closing runs through the panel, which destroys its own node; the table is
 * not told of it and merely skips such entries.
 */
#include "framework/ui/ui_manager.h"

#include "engine/core/log.h"
#include "engine/template/template.h"
#include "framework/resources/res_load.h"
#include "framework/ui/ui_root.h"

namespace vorqa::framework {
namespace {

void SetDefaultSizeOfPanel(Node* panel) {
  panel->SetLocalPosition({});
  panel->Stretch();
  panel->SetLocalScale(Vec3(1));
}

}  // namespace

UIPanel* UIManager::OpenUI(std::string_view panelName, const PanelOptions& options) {
  UIPanel* panel = GetUI(panelName);
  if (!panel) panel = CreateUI(panelName, options);
  if (!panel) return nullptr;
  panel->Open(options.uiData);
  panel->Show();
  return panel->IsClosing() ? nullptr : panel;
}

UIPanel* UIManager::CreateUI(std::string_view panelName, const PanelOptions& options) {
  const auto source = ResLoad::Instance().GetAssetCache<Template>(panelName);
  if (!source) {
    LogError("Cannot open {}: it is not loaded", panelName);
    return nullptr;
  }
  Node* node = source->Instantiate(UIRoot::Instance().Container(options.level));
  UIPanel* panel = node->Get<UIPanel>();
  if (!panel) {
    LogError("Cannot open {}: its root is no panel", panelName);
    node->Destroy();
    return nullptr;
  }
  SetDefaultSizeOfPanel(node);
  // Sweeps out entries whose panel is gone, so the table does not grow with every opening and
  // closing.
  std::erase_if(table_, [](const Ref<UIPanel>& entry) { return !entry; });
  table_.push_back(panel);
  // Comes after the table entry, so that OnInit can already find its own panel by name.
  panel->Init(std::string(panelName), options);
  return panel;
}

std::vector<UIPanel*> UIManager::Panels() const {
  std::vector<UIPanel*> open;
  for (UIPanel* panel : table_) {
    if (panel && !panel->IsClosing()) open.push_back(panel);
  }
  return open;
}

UIPanel* UIManager::GetUI(std::string_view panelName) const {
  for (UIPanel* panel : Panels()) {
    if (panel->Info().GameObjName == panelName) return panel;
  }
  return nullptr;
}

void UIManager::CloseUI(UIPanel& panel, bool closeAction) {
  if (!panel.IsClosing()) panel.Close(closeAction);
}

void UIManager::Push(UIPanel& panel) {
  // The record is copied before the close, which ends with the node's destruction.
  stack_.push_back(panel.Info());
  CloseUI(panel, /*closeAction=*/false);
}

void UIManager::Pop() {
  if (stack_.empty()) return;
  // Taken off the stack before opening, because the panel's own opening code may push or clear.
  const PanelInfo info = std::move(stack_.back());
  stack_.pop_back();
  // Only name, level and data were kept; animation and sounds fall back to the defaults of
  // PanelOptions.
  OpenUI(info.GameObjName, {.level = info.Level, .uiData = info.Data});
}

}  // namespace vorqa::framework
