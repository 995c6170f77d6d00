/*
 * Runs the table's visual effects for set stretches of game time and checks where they are, what
 * they call back and what they leave in the scene. Flights are started by an event, the wand and
 * the web by opening a panel, and the suit burst by taking an object from its pool. Several tests
 * hold a Ref, which turns false once its object is destroyed, to tell an effect that has ended
 * from one that still runs.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/ui/hit_test.h"
#include "framework/ui/ui_kit.h"
#include "framework/ui/ui_root.h"
#include "shell/tables/panel_res.h"
#include "support/game/game_test.h"
#include "table/effects/effect_panels.h"
#include "table/effects/prop_fly.h"
#include "table/effects/recover_card_action.h"

namespace vorqa::test {
namespace {

using namespace shell;
using namespace table;

class EffectsTest : public GameTest {
 protected:
  EffectsTest() {
    LoadBundles({"common.ab"});
    // The flights start from events, so a PropFly has to be in the scene before a test sends one.
    Node::Create()->Add<PropFly>();
  }

  static Node* Layer(UILevel level = UILevel::AnimationUnder) {
    return UIRoot::Instance().Container(level);
  }
  template <class Panel>
  static Panel* Open(const char* path) {
    return UIKit::OpenPanel<Panel>(
        path, {.level = UILevel::AnimationUnder, .openAction = PanelOpenAction::Normal});
  }
};

TEST_F(EffectsTest, AFlightCallsBackOnScheduleAndLeavesNothingBehind) {
  const struct {
    PropFlyParam flight;
    int icons;
    double sound, landing;
  } cases[] = {{{}, 1, 1.6, 1.6},
               {{.FlyNum = -1}, 0, 1.6, 1.6},
               {{.FlyTime = 0.5f, .FlyNum = 0, .IsPop = false, .flyDelay = 0.6f}, 1, 0.5, 0.75},
               {{.FlyNum = 2}, 2, 1.6, 1.6},
               {{.FlyNum = 10}, 10, 1.6, 2.1}};
  // Each case is copied, so that its end point and callbacks can be set although the table is
  // const. A FlyNum of -1 shows no icon yet still calls back on time, 0 shows one, and with 10 the
  // landing comes 0.5 s after the sound.
  for (auto [flight, icons, sound, landing] : cases) {
    SCOPED_TRACE(flight.FlyNum);
    const double start = GetClock().Time();
    // A callback that is not called leaves its 0 here, which fails the check because the earliest
    // expected time is 0.5. Both callbacks refer to these locals, so the flight must end within
    // the 3 seconds run below; the latest landing is at 2.1.
    double soundedAt = 0, landedAt = 0;
    flight.End = {200, 400, 0};
    flight.EndSoundCallback = [&] { soundedAt = GetClock().Time() - start; };
    flight.Callback = [&] { landedAt = GetClock().Time() - start; };
    SendEvent(PropFlyEvent{flight});
    EXPECT_EQ(Layer()->ChildCount(), icons);

    RunSeconds(3);
    EXPECT_NEAR(soundedAt, sound, 0.03);
    EXPECT_NEAR(landedAt, landing, 0.03);
    EXPECT_EQ(Layer()->ChildCount(), 0);
  }
}

TEST_F(EffectsTest, ACallersObjectDipsUnlessBothControlPointsAreGivenAndIsKept) {
  for (const bool both : {false, true}) {
    const Ref<Node> photo = Node::Create();
    SendEvent(PropFlyEvent{{.End = {200, 0, 0},
                            .Pos1 = {0, 100, 0},
                            .Pos2 = both ? Vec3(200, 100, 0) : Vec3(0),
                            .IsOn = true,
                            .Obj = photo,
                            .doNotDealObj = true,
                            .EndScale = 0.25f,
                            .IsPop = false,
                            .tweenEase = Ease::Linear}});
    RunSeconds(0.4);
    // With both points given, 75 is the middle of a cubic Bezier curve: 3/8 of 100 from each
    // control point. A zero Pos2 counts as not given, and the path then dips to the same depth
    // below the line.
    EXPECT_NEAR(photo->Position().y, both ? 75 : -75, 3);
    RunSeconds(2);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->Parent(), Layer(UILevel::AnimationOn));
    EXPECT_LT(glm::distance(photo->Position(), Vec3(200, 0, 0)), 0.1f);
    EXPECT_EQ(photo->LocalScale().x, 0.25f);
  }
}

TEST_F(EffectsTest, TheWandReachesInFromTheMiddleAndStrikesItsPoint) {
  for (const Vec2 point : {Vec2(40, 900), Vec2(680, 500)}) {
    // The middle of the screen is at x = 360. A point to the left gives -1, which mirrors the wand
    // through its x scale.
    const float side = point.x > 360 ? 1 : -1;
    const Ref<UseMagicWandAction> wand = Open<UseMagicWandAction>(PanelRes::GAME_MAGIC_WAND);
    wand->ShowAction(point);
    wand->node()->SetLocalScale({0.7f * side, 0.7f, 0.7f});  // as the table does
    RunSeconds(0.8);
    EXPECT_LT(glm::distance(*ScreenCenter(wand->node()->FindBelow("aura")), point), 15);
    // The hand must be over 100 nearer the middle than the point: right of 140 for the point at
    // 40, left of 580 for the one at 680.
    EXPECT_GT((point.x - ScreenCenter(wand->node()->FindBelow("hand"))->x) * side, 100);
    RunSeconds(0.65);
    EXPECT_FALSE(wand);
  }
}

TEST_F(EffectsTest, ASecondWebPlaysInFullAtItsOwnPlace) {
  const auto spin = [](Vec2 at) {
    Open<ShowSpiderWebAction>(PanelRes::GAME_SPIDER_WEB)->ShowAction(at);
  };
  spin({60, 1100});
  RunSeconds(0.6);
  spin({90, 1100});
  const Ref<Node> web = GetScene().Find("web");
  // A scale this small shows that the web has started anew and is not the first one, 0.6 s into
  // its run.
  EXPECT_LT(web->LocalScale().x, 0.5f);
  // This is 1.35 s after the first web began. A web is gone 0.9 s after its start, so an end still
  // pending from the first would have removed the second by now.
  RunSeconds(0.75);
  ASSERT_TRUE(web);
  EXPECT_NEAR(ScreenCenter(web)->x, 90, 0.1);
  RunSeconds(0.15);
  EXPECT_FALSE(web);
}

TEST_F(EffectsTest, ASuitBurstShowsItsSuitAndReturnsToItsPool) {
  auto& pool = SafeObjectPool<RecoverCardAction>::Instance();
  RecoverCardAction* burst = pool.Allocate();
  burst->ShowSuit(1, {});
  const ParticleSystem* particles = burst->node()->Get<ParticleSystem>();
  RunSeconds(1);
  EXPECT_TRUE(particles->IsPlaying());
  EXPECT_THAT(particles->sprite->path(), ::testing::EndsWith("heart.png"));
  RunSeconds(0.3);
  EXPECT_FALSE(burst->node()->IsActive());
  // Getting the same object back shows that the burst was handed to the pool, not merely hidden.
  EXPECT_EQ(pool.Allocate(), burst);
}

}  // namespace
}  // namespace vorqa::test
