/*
 * Reveals a newly unlocked photo and then sends it flying to the place the caller gave. With a
 * target on the map, OnInit starts Lift, which enlarges a copy of that node and ends in Celebrate;
 * without one, Celebrate runs at once on the panel's own photo. Both paths leave the visible node
 * in shown_, from which OnClickClose makes the flying copy. The model's waitShowPhoto names the
 * photo and is cleared when the flight lands.
 */
#include "themes/journey/panels/push_map_new_photo_panel.h"

#include "engine/template/fields.h"
#include "engine/template/template.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_kit.h"
#include "framework/ui/ui_kit.h"
#include "shell/events/effect_events.h"
#include "shell/tables/audio_res.h"
#include "themes/journey/push_map_activity_model.h"
#include "themes/journey/push_map_events.h"

namespace vorqa::themes {

using namespace shell;

namespace {

constexpr float kLiftDelay = 1;
constexpr float kLiftSeconds = 0.5f;
constexpr float kLandingScale = 0.25f;

/// Brings a node to the size and place of another in the same space.
void GrowLike(Node* node, const Node* model) {
  // Both tweens run at once and the call returns immediately, so Lift waits kLiftSeconds itself.
  tween::LocalMove(node, model->LocalPosition(), kLiftSeconds);
  tween::SizeDelta(node, model->SizeDelta(), kLiftSeconds);
}

}  // namespace

void PushMapNewPhotoPanel::OnInit(const UIData& uiData) {
  const auto& data = *uiData.As<PushMapNewPhotoPanelData>();
  endPos_ = data.endPos;
  photo->Show(GetModel<PushMapActivityModel>()->waitShowPhoto);
  shown_ = photo->node();
  if (data.targetImg) {
    StartRoutine(Lift(data.targetImg));
  } else {
    Celebrate();
  }
}

Routine PushMapNewPhotoPanel::Lift(Ref<Node> target) {
  // Hidden but kept, since its place and size are what the copy grows to.
  photo->node()->SetActive(false);
  shown_ = Clone(target, ctn_stage);
  shown_->Find("btn_photo")->SetActive(false);
  shown_->Find("img_tape")->SetActive(false);
  // Cancels the scale of the stage: under a stage scaled by 2 the copy gets 0.5, and so starts at
  // a net scale of 1.
  shown_->SetLocalScale(1.f / ctn_stage->LocalScale());
  shown_->SetPosition(target->Position());

  co_await Seconds(kLiftDelay);
  tween::LocalRotate(shown_, {}, kLiftSeconds);
  tween::Scale(shown_, Vec3(1), kLiftSeconds);
  GrowLike(shown_, photo->node());
  // The picture inside has a size of its own, which the tween of the outer node does not set.
  GrowLike(shown_->Find("img_photo"), photo->node()->Find("img_photo"));
  co_await Seconds(kLiftSeconds);
  Celebrate();
}

void PushMapNewPhotoPanel::Celebrate() {
  AudioKit::PlaySound(AudioRes::DAILY_SUCCEED);
  // Done here, at the end of both paths, so that it waits until the photo is in place.
  ctn_blockClick->SetActive(false);
  ani_all->node()->SetActive(true);
  ani_all->Play("push_map_new_photo_title_show");
}

void PushMapNewPhotoPanel::OnClickClose() {
  AudioKit::PlaySound(AudioRes::BTN_CLICK);
  // The flight sets its object's scale, so the photo keeps its own inside a holder.
  const Ref<Node> flyer = Node::Create("flying_photo", node());
  Node* copy = Clone(shown_, flyer);
  copy->SetLocalPosition({});
  // The copy is no longer under ctn_stage, so it takes over the stage's scale to keep its apparent
  // size.
  copy->SetLocalScale(ctn_stage->LocalScale());
  shown_->SetActive(false);

  // Captures the flyer and not the panel, which is closed below while the flight may still be
  // under way. The flyer is a child of the panel's node and may be gone by then, hence the check.
  const auto land = [flyer] {
    if (flyer) flyer->Destroy();
    SendEvent<PushMapRewardImageAniEndEvent>();
    GetModel<PushMapActivityModel>()->ClearWaitShowPhoto();
  };
  SendEvent(PropFlyEvent{{.Start = shown_->Position(),
                          .End = endPos_,
                          .IsOn = true,
                          .Callback = land,
                          .Obj = flyer,
                          .doNotDealObj = true,
                          .EndScale = kLandingScale,
                          .IsPop = false,
                          .IsHaveSound = false}});
  UIKit::ClosePanel(this);
}

void PushMapNewPhotoPanel::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields("photo", photo);
  fields("ctn_stage", ctn_stage);
  fields("ctn_blockClick", ctn_blockClick);
  fields("ani_all", ani_all);
  fields.Action("OnClickClose", this, &PushMapNewPhotoPanel::OnClickClose);
}

REGISTER_COMPONENT(PushMapNewPhotoPanel);

}  // namespace vorqa::themes
