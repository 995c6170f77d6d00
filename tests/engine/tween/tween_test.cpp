/*
 * Checks tweens against positions worked out by hand: easing, delays, completion, killing,
 * sequences, paths and rotations. The fixture moves a single node, and Say makes callbacks that
 * leave words in `said` to show their order and number. Time passes either through frames of a
 * sixtieth of a second or by Goto, which puts a tween at a given moment at once. Completing a
 * tween with Kill(true) sets its end value and calls its callback, which may itself start or kill
 * tweens.
 */
#include <gmock/gmock.h>

#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace vorqa::test {
namespace {

using ::testing::ElementsAre;
using namespace tween;

constexpr float kClose = 2e-3f;

class TweenTest : public EngineTest {
 protected:
  float X() const { return node->LocalPosition().x; }
  // Linear replaces the out-quad default, so a position is simply the share of time gone by.
  Tween Slide(float to, float seconds) {
    return LocalMoveX(node, to, seconds).SetEase(Ease::Linear);
  }
  Tween::Callback Say(const char* word) {
    return [this, word] { said.push_back(word); };
  }

  Node* node = Node::Create();
  std::vector<std::string> said;
};

TEST(Ease, CurvesHaveTheirShapes) {
  // Points where a curve gives itself away: OutQuart at a half is 1 - 0.5^4 = 0.9375, OutBack
  // rises above 1, and OutBounce first touches 1 at 1 / 2.75.
  const struct {
    const char* name;
    float t, progress;
  } cases[] = {
      {"Linear", 0.3f, 0.3f},       {"InQuad", 0.5f, 0.25f},       {"OutQuart", 0.5f, 0.9375f},
      {"InOutQuad", 0.75f, 0.875f}, {"OutSine", 0.5f, 0.7071f},    {"OutBack", 0.58f, 1.1f},
      {"OutExpo", 0.1f, 0.5f},      {"OutBounce", 1 / 2.75f, 1.f}, {"InExpo", 0, 0}};
  for (const auto& [name, t, progress] : cases) {
    EXPECT_NEAR(Evaluate(ParseEase(name).value(), t), progress, kClose) << name;
  }
  EXPECT_EQ(ParseEase("Out"), std::nullopt);
}

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEndsAndEndsOnTime) {
  const Tween move =
      LocalMoveX(node, 20, 1).SetDelay(0.5f).OnStart(Say("start")).OnComplete(Say("end"));
  RunFrames(29);
  // One frame before the delay ends. The start is read after this, so the way is from 10 to 20 and
  // half time gives 10 + 10 * 0.75 = 17.5.
  node->SetLocalPosition({10, 0, 0});
  EXPECT_THAT(said, ElementsAre());
  RunFrames(31);
  EXPECT_NEAR(X(), 17.5f, kClose) << "out-quad at half time";
  RunFrames(29);
  EXPECT_THAT(said, ElementsAre("start"));
  RunFrames(1);
  EXPECT_EQ(X(), 20);
  EXPECT_FALSE(move.IsActive());
  // The tween has ended already, so "end" must not be said again.
  move.Kill(true);
  EXPECT_THAT(said, ElementsAre("start", "end"));
}

TEST_F(TweenTest, TheYoungerWinsEvenWhenItEndsFirst) {
  LocalMove(node, {100, 0, 0}, 1).OnComplete(Say("older"));
  RunFrames(6);
  // Ends about when frame 12 does, long before the older one, which must not take the position
  // back but still completes.
  LocalMove(node, {-5, 0, 0}, 0.1f);
  RunSeconds(1);
  EXPECT_EQ(X(), -5);
  EXPECT_THAT(said, ElementsAre("older"));
}

TEST_F(TweenTest, AChainOfCompletionsKeepsTime) {
  int links = 0;
  Tween::Callback link = [&] {
    ++links;
    After(node, 0.025f, link);
  };
  After(node, 0.025f, link);
  RunSeconds(1);
  // A link lasts 1.5 frames. Were each started at the frame that ended the last, it would take
  // two, and a second would hold 30 links instead of 40.
  EXPECT_EQ(links, 40);
}

TEST_F(TweenTest, KillingMayCompleteAndCallbacksMayKill) {
  // Runs inside the outer KillTweens and calls it again, so the list of tweens changes while it is
  // being worked through.
  Slide(10, 1).OnComplete([&] {
    KillTweens(node, true);
    Scale(node, Vec3(2), 0.1f);
  });
  LocalMoveY(node, 3, 1).SetDelay(5).OnComplete(Say("completed"));
  LocalRotate(node, {0, 0, 90}, 1).SetLoops(Tween::kForever).OnComplete(Say("endless"));
  // The slide ends at 10, and the move along y ends at 3 although its delay has not passed. The
  // endless rotation has no end to go to, so it is dropped without its callback.
  KillTweens(node, true);
  EXPECT_EQ(node->LocalPosition(), Vec3(10, 3, 0));
  EXPECT_EQ(TweenCount(node), 1) << "only the one that the callback made";

  // Declared before it is assigned, so that its own callback can refer to it.
  Tween self;
  self = Slide(0, 1).OnUpdate([&] { self.Kill(); }).OnComplete(Say("killed"));
  RunSeconds(2);
  // The first update kills the tween, which leaves it one frame along: 10 - 10 / 60.
  EXPECT_NEAR(X(), 10 - 10 * kFrame, kClose);
  EXPECT_THAT(said, ElementsAre("completed"));
  // A missing node gives a tween that is not active.
  EXPECT_FALSE(LocalMove(nullptr, {}, 1).IsActive());
}

TEST_F(TweenTest, ASequenceRunsItsPartsInTurnOnEveryLoop) {
  Sequence(node)
      .Append(Slide(10, 0.5f))
      .Join(LocalMoveY(node, 4, 0.25f))
      .AppendInterval(0.25f)
      .AppendCallback(Say("turn"))
      .Append(Slide(6, 0.25f))
      .Insert(0.1f, After(node, 0, Say("early")))
      .SetLoops(2)
      .OnComplete(Say("end"));
  // One loop lasts a second: out to 10 by 0.5, still until 0.75, back to 6 by 1. The samples fall
  // at 0.25, 0.65, 0.85, 1.25 and 2. At 0.85 x is 10 - 4 * 0.4 = 8.4; at 1.25 it is 5 again, so
  // the second loop starts from 0 and not from 6.
  const struct {
    double wait;
    float x;
  } samples[] = {{0.25, 5}, {0.4, 10}, {0.2, 8.4f}, {0.4, 5}, {0.75, 6}};
  for (const auto& [wait, x] : samples) {
    RunSeconds(wait);
    EXPECT_NEAR(X(), x, kClose);
  }
  EXPECT_THAT(said, ElementsAre("early", "turn", "early", "turn", "end"));
  EXPECT_EQ(TweenCount(), 0);
}

TEST_F(TweenTest, ASequenceSkipsThePartsOfADestroyedNode) {
  Node* other = Node::Create();
  Sequence(node).Append(LocalMoveX(other, 1, 0.5f).OnComplete(Say("other"))).Append(Slide(3, 0.5f));
  RunFrames(2);
  // The first part loses its node midway: its callback is not called, but the second part still
  // runs.
  other->Destroy();
  RunSeconds(1);
  EXPECT_EQ(X(), 3);
  EXPECT_THAT(said, ElementsAre());
}

TEST_F(TweenTest, APathIsEvenAndCanBeJumpedPausedAndSlowed) {
  // The path is 3 + 1 = 4 long and takes 4 seconds, one unit a second. At 3.5 it is half a unit up
  // the second leg, and `false` keeps it paused there.
  const Tween path = Path(node, {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}, 4)
                         .SetEase(Ease::Linear)
                         .SetLoops(Tween::kForever)
                         .Goto(3.5f, false);
  RunSeconds(1);
  EXPECT_EQ(node->Position(), Vec3(3, 0.5f, 0));
  // Three seconds at half speed add 1.5, so 3.5 becomes 5, which is 1 into the next loop.
  path.Goto(3.5f, true).SetTimeScale(0.5f);
  RunSeconds(3);
  EXPECT_NEAR(X(), 1, kClose);
}

TEST_F(TweenTest, RotationsGoTheirWay) {
  // The last number is the angle after a quarter of the time. From 10 to 330 the short way is -40,
  // so a quarter gives 0. A half turn is equally short both ways and follows the sign of the
  // difference: 0 to -180 passes 315, 180 to 360 passes 225.
  const struct {
    float from, by;
    Turn turn;
    float atQuarter;
  } cases[] = {{10, 330, Turn::Shortest, 0},     {0, -180, Turn::Shortest, 315},
               {180, -360, Turn::Shortest, 135}, {180, 360, Turn::Shortest, 225},
               {0, 360, Turn::Beyond360, 90},    {30, -360, Turn::WorldAdd, 300}};
  for (const auto& [from, by, turn, atQuarter] : cases) {
    node->SetLocalEuler({0, 0, from});
    // Kill without completing leaves the node at the quarter, where it can be measured.
    LocalRotate(node, {0, 0, by}, 1, turn).SetEase(Ease::Linear).Goto(0.25f, false).Kill();
    EXPECT_NEAR(node->LocalEuler().z, atQuarter, 0.01f) << from << " " << by;
  }
}

TEST_F(TweenTest, PunchJumpAndCurveLeaveTheLineAndEndInPlace) {
  const Tween punch = PunchRotation(node, {0, 0, 3}, 0.2f).Goto(0.05f, false);
  EXPECT_NEAR(node->LocalEuler().z, 3, kClose);
  punch.Kill(true);
  EXPECT_NEAR(node->LocalEuler().z, 0, kClose);

  const Tween jump = LocalJump(node, {}, 20, 1, 1).Goto(0.5f, false);
  EXPECT_EQ(node->LocalPosition(), Vec3(0, 20, 0));
  // Completing it brings the node back to the origin, where the curve below begins.
  jump.Kill(true);

  const Tween curve = Bezier(node, {0, 4, 0}, {2, 4, 0}, {2, 0, 0}, 1).SetEase(Ease::Linear);
  curve.Goto(0.5f, false);
  // The middle of a cubic curve weighs its points 1, 3, 3, 1 over 8: x is (3 * 2 + 2) / 8 = 1 and
  // y is (3 * 4 + 3 * 4) / 8 = 3.
  EXPECT_NEAR(glm::distance(node->Position(), Vec3(1, 3, 0)), 0, kClose);
  curve.Kill(true);
  EXPECT_EQ(node->Position(), Vec3(2, 0, 0));
}

}  // namespace
}  // namespace vorqa::test
