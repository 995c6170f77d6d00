/*
 * Feeds pointer, key and wheel reports to an Input between frames and checks what each BeginFrame
 * makes of them. Reports queue up, and a frame shows at most one phase of the touch.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

namespace vorqa::test {
namespace {

using enum TouchPhase;
using ::testing::ElementsAre;

/// The phases of the frames until the finger is gone or rests.
std::vector<TouchPhase> Phases(Input& input) {
  std::vector<TouchPhase> phases;
  for (input.BeginFrame(); input.touch(); input.BeginFrame()) {
    phases.push_back(input.touch()->phase);
    // A resting finger stays Stationary frame after frame, so the loop would not end without this.
    if (phases.back() == Stationary) break;
  }
  return phases;
}

TEST(Input, GesturesQuickerThanAFrameKeepEveryPhase) {
  Input input;
  input.PointerDown({1, 1});
  input.PointerUp({1, 1});
  input.PointerDown({5, 5});
  input.PointerMove({6, 6});
  input.PointerMove({7, 7});
  input.PointerUp({9, 9});
  // The two moves between frames merge into one Moved, while the first tap keeps both of its
  // phases.
  EXPECT_THAT(Phases(input), ElementsAre(Began, Ended, Began, Moved, Ended));
  EXPECT_EQ(input.PointerPosition(), Vec2(9, 9));
}

TEST(Input, StrayReportsNeverLeaveAFingerStuck) {
  Input input;
  input.PointerMove({3, 3});
  input.PointerUp({3, 3});
  input.PointerCancel();
  EXPECT_THAT(Phases(input), ElementsAre());

  input.PointerDown({1, 1});
  input.PointerDown({2, 2});
  // A second press without a release cancels the first finger before the new one begins.
  EXPECT_THAT(Phases(input), ElementsAre(Began, Canceled, Began, Stationary));
  input.PointerCancel();
  // The finger is already cancelled, so this release must add no phase.
  input.PointerUp({2, 2});
  EXPECT_THAT(Phases(input), ElementsAre(Canceled));
}

TEST(Input, KeysAndTheWheelLastOneFrame) {
  Input input;
  input.PressKey(Key::Back);
  input.TurnWheel(1);
  input.TurnWheel(2);
  input.BeginFrame();
  EXPECT_TRUE(input.WasPressed(Key::Back));
  EXPECT_FALSE(input.WasPressed(Key::Z));
  // Turns made between two frames add up: 1 + 2.
  EXPECT_EQ(input.Wheel(), 3);
  input.BeginFrame();
  EXPECT_FALSE(input.WasPressed(Key::Back));
  EXPECT_EQ(input.Wheel(), 0);
}

}  // namespace
}  // namespace vorqa::test
