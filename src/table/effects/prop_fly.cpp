#include "table/effects/prop_fly.h"

#include <algorithm>

#include "engine/runtime/random.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_kit.h"
#include "framework/resources/res_load.h"
#include "framework/ui/ui_root.h"
#include "shell/tables/audio_res.h"
#include "shell/tables/panel_res.h"

namespace vorqa::table {

using namespace shell;

namespace {

// Seconds.
constexpr float kDefaultFlyTime = 0.8f;
constexpr float kPopTime = 0.8f;
constexpr float kEndEffectTime = 0.5f;
/// How much of a flight's delay the landing does not wait for.
constexpr float kDelayLead = 0.35f;

/// Pixels by which the icons of a swarm start apart.
constexpr int kScatter = 10;

/// A cubic Bezier curve from wherever the icon is.
struct Course {
  Vec3 control1, control2, end;
  float seconds;
  Ease ease;

  Tween Follow(Node* icon) const {
    return tween::Bezier(icon, control1, control2, end, seconds).SetEase(ease);
  }
};

float FlyTime(const PropFlyParam& p) { return p.FlyTime == 0 ? kDefaultFlyTime : p.FlyTime; }

bool IsSwarm(const PropFlyParam& p) { return p.FlyNum >= 2; }

/// Seconds that an icon takes beyond the flight's time, so that a swarm lands one by one.
float Lag(const PropFlyParam& p, int icon) { return IsSwarm(p) ? 0.07f * icon - 0.13f : 0; }

/// Without control points of its own, a flight dips and then rises to its end from the outside.
Course PlanCourse(const PropFlyParam& p, int icon) {
  Course course{p.Pos1, p.Pos2, p.End, FlyTime(p) + Lag(p, icon), p.tweenEase};
  const auto isSet = [](Vec3 point) { return glm::dot(point, point) >= 1e-10f; };
  if (isSet(p.Pos1) && isSet(p.Pos2)) return course;

  const float span = std::max(std::abs(p.End.x - p.Start.x), std::abs(p.End.y - p.Start.y));
  course.control1 = {p.Start.x, p.Start.y - span / 2, p.Start.z};
  course.control2 = {p.End.x + (p.End.x > 0 ? span : -span) / 10, p.End.y - span / 2, p.Start.z};
  return course;
}

/// A hop with squash and stretch, which takes kPopTime.
Sequence Pop(Node* image) {
  image->SetLocalScale(Vec3(0));
  return Sequence(image)
      .Insert(0.2f, tween::Scale(image, {0.45f, 0.35f, 1}, 0.2f))
      .Insert(0.2f, tween::LocalJump(image, image->LocalPosition(), 20, 1, 0.4f))
      .Insert(0.4f, tween::Scale(image, {0.35f, 0.45f, 1}, 0.2f))
      .Insert(0.6f, tween::Scale(image, {0.4f, 0.4f, 1}, 0.2f));
}

/// Flies a node with the children "icon" and "effect", and destroys it as it lands.
void PlayEffectAction(Node* icon, const PropFlyParam& p, const Course& course) {
  Node* image = icon->Find("icon");
  Node* effect = icon->Find("effect");
  const auto takeOff = [=, endScale = p.EndScale](float delay) {
    effect->SetActive(true);
    course.Follow(icon).SetDelay(delay);
    tween::Scale(image, Vec3(endScale), course.seconds).SetDelay(delay).OnComplete([icon] {
      icon->Destroy();
    });
  };

  effect->SetActive(false);
  if (p.IsPop) {
    Pop(image).SetDelay(p.flyDelay).OnComplete([takeOff] { takeOff(0); });
  } else {
    image->SetLocalScale(Vec3(p.StartScale));
    takeOff(p.flyDelay);
  }
}

void FlyIcon(const PropFlyParam& p, int index, Node* layer) {
  Vec3 start = p.Start;
  if (IsSwarm(p)) {
    start.x += GetRandom().Int(-kScatter, kScatter);
    start.y += GetRandom().Int(-kScatter, kScatter);
  }
  Node* icon = p.Obj ? p.Obj.get() : ResLoad::Instance().Instantiate(PanelRes::FLY_ICON, layer);
  icon->SetParent(layer);
  icon->SetPosition(start);

  const Course course = PlanCourse(p, index);
  if (p.Obj && p.doNotDealObj) {
    icon->SetLocalScale(Vec3(1));
    course.Follow(icon);
    tween::Scale(icon, Vec3(p.EndScale), course.seconds);
  } else {
    PlayEffectAction(icon, p, course);
  }
}

void ShowEndEffect(Vec3 position, Node* layer) {
  Node* effect = ResLoad::Instance().Instantiate(PanelRes::FLY_END_EFFECT, layer);
  effect->SetPosition(position);
  tween::After(effect, kEndEffectTime, [effect] { effect->Destroy(); });
}

}  // namespace

void PropFly::Awake() { RegisterEvent<&PropFly::DoPropFly>(this); }

void PropFly::Fly(const PropFlyParam& p) {
  Node* aniLayer =
      UIRoot::Instance().Container(p.IsOn ? UILevel::AnimationOn : UILevel::AnimationUnder);
  const int count = p.FlyNum == 0 ? 1 : p.FlyNum;
  for (int i = 0; i < count; ++i) FlyIcon(p, i, aniLayer);
  if (p.IsHaveSound) AudioKit::PlaySound(AudioRes::PROP_OUT);
  ScheduleLanding(p, aniLayer);
}

void PropFly::ScheduleLanding(const PropFlyParam& p, Node* layer) {
  const float lastLag = Lag(p, p.FlyNum - 1) + (p.flyDelay == 0 ? 0 : p.flyDelay - kDelayLead);
  Sequence(this)
      .AppendInterval(FlyTime(p) + (p.IsPop ? kPopTime : 0))
      .AppendCallback([p] {
        if (p.EndSoundCallback) p.EndSoundCallback();
      })
      .AppendInterval(std::max(lastLag, 0.f))
      .AppendCallback([p, layer] {
        if (p.showEndEffect) ShowEndEffect(p.End, layer);
        if (p.Callback) p.Callback();
      });
}

}  // namespace vorqa::table
