/*
 * Offers the panel operations by name, adds the usage reports and leaves the work to UIManager.
 * Both forms of ClosePanel end in the one that takes a pointer, which ignores null and a panel
 * that is already closing.
 */
#include "framework/ui/ui_kit.h"

#include "engine/template/template.h"
#include "framework/core/hooks.h"
#include "framework/resources/res_load.h"
#include "framework/ui/ui_manager.h"

namespace vorqa::framework {

UIPanel* UIKit::OpenPanel(std::string_view panelName, const PanelOptions& options) {
  if (options.isReport) Hooks().report(UIReport::OpenPanel, std::string(panelName));
  return UIManager::Instance().OpenUI(panelName, options);
}

void UIKit::Preload(std::string_view panelName) {
  // A template that is not in the asset cache is passed over; no load is started for it.
  if (const auto source = ResLoad::Instance().GetAssetCache<Template>(panelName)) source->Preload();
}

UIPanel* UIKit::GetPanel(std::string_view panelName) {
  return UIManager::Instance().GetUI(panelName);
}

void UIKit::ClosePanel(std::string_view panelName, CloseOptions options) {
  if (options.isReport) Hooks().report(UIReport::ClosePanel, std::string(panelName));
  // The report is switched off here because it has just been made; otherwise one close would be
  // reported twice.
  ClosePanel(GetPanel(panelName), {.pushStack = options.pushStack, .isReport = false});
}

void UIKit::ClosePanel(UIPanel* panel, CloseOptions options) {
  if (!panel || panel->IsClosing()) return;
  // Returns ahead of the report, so a panel set aside through this form is not reported as closed.
  if (options.pushStack) return UIManager::Instance().Push(*panel);
  if (options.isReport) Hooks().report(UIReport::ClosePanel, panel->Info().GameObjName);
  UIManager::Instance().CloseUI(*panel, /*closeAction=*/true);
}

void UIKit::Back(std::string_view panelName) {
  UIManager& manager = UIManager::Instance();
  if (UIPanel* panel = GetPanel(panelName)) manager.CloseUI(*panel, /*closeAction=*/false);
  // Runs even when the name finds no panel to close.
  manager.Pop();
}

void UIKit::ClearUIPanelStack() { UIManager::Instance().ClearStack(); }

}  // namespace vorqa::framework
