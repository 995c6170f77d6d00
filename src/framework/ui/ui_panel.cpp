/*
 * Carries a panel through its life: Init, then Open and Show, and at last Close. The state decides
 * what is still allowed: once closing has begun, Open, Show and Hide return at once, so a late
 * call cannot revive the panel. Both ways of closing, with and without an animation, end in
 * EndClose, which destroys the node.
 */
#include "framework/ui/ui_panel.h"

#include "engine/draw/canvas.h"
#include "engine/template/fields.h"
#include "framework/audio/audio_kit.h"
#include "framework/core/hooks.h"
#include "framework/ui/panel_animation.h"
#include "framework/ui/ui_kit.h"

namespace vorqa::framework {
namespace {

void PlayPanelSound(const std::string& path) {
  if (!path.empty()) AudioKit::PlaySound(path);
}

}  // namespace

void UIPanel::Init(std::string panelName, const PanelOptions& options) {
  node()->name = panelName;
  info_ = {std::move(panelName), options.level, options.uiData};
  OpenAction = options.openAction;
  OpenAudio = options.openAudio;
  CloseAudio = options.closeAudio;
  // Runs after the flags are set, so an override may still change the animation or the sounds.
  OnInit(info_.Data);
}

void UIPanel::Open(const UIData& uiData) {
  if (IsClosing()) return;
  state_ = PanelState::Opening;
  // Close plays an animation only after this; a panel closed from OnInit goes without one.
  wasOpened_ = true;
  if (OpenAudio) PlayPanelSound(Hooks().panelOpenSound);
  if (PanelAnimation* animation = Animation()) animation->Open();
  OnOpen(uiData);
}

void UIPanel::Show() {
  if (IsClosing()) return;
  state_ = PanelState::Show;
  BaseBehaviour::Show();
}

void UIPanel::Hide() {
  if (IsClosing()) return;
  state_ = PanelState::Hide;
  BaseBehaviour::Hide();
}

void UIPanel::Close(bool closeAction) {
  // Set before OnClose, so that a CloseUI called from there finds the panel closing and does not
  // start over.
  state_ = PanelState::Closing;
  // It still stops the pointer, so the second half of a double tap reaches nothing behind it.
  node()->GetOrAdd<CanvasGroup>()->interactable = false;
  OnClose();
  if (CloseAudio) PlayPanelSound(Hooks().panelCloseSound);
  if (PanelAnimation* animation = closeAction && wasOpened_ ? Animation() : nullptr) {
    animation->Close([this] { EndClose(); });
  } else {
    EndClose();
  }
}

void UIPanel::EndClose() {
  state_ = PanelState::Closed;
  node()->Destroy();
}

PanelAnimation* UIPanel::Animation() {
  // A panel opened again reuses the component that its first opening added.
  if (OpenAction == PanelOpenAction::Scale) return node()->GetOrAdd<PanelOpenScale>();
  if (OpenAction == PanelOpenAction::Fade) return node()->GetOrAdd<PanelOpenFade>();
  return nullptr;
}

void UIPanel::CloseSelf(bool isReport) { UIKit::ClosePanel(this, {.isReport = isReport}); }

void UIPanel::Back() {
  if (!IsClosing()) UIKit::Back(info_.GameObjName);
}

REGISTER_COMPONENT(UIPanel);

}  // namespace vorqa::framework
