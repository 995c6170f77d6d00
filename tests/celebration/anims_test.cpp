/*
 * Plays the celebration's figures on the test clock and compares the cards' places, angles,
 * colours and visibility with the expected numbers. Each test hands a figure's data to Play and
 * then steps forward with RunTo, whose seconds count from that Play. Two tables cover how the
 * figures are laid out and how they move; the tests around them follow single figures through
 * their phases.
 */
#include <map>

#include "celebration/celebration_test.h"
#include "engine/audio/audio.h"
#include "framework/util/enum_name.h"
#include "shell/tables/audio_res.h"

namespace vorqa::celebration {
namespace {

using Celebration = CelebrationTest;

// The tolerance is the radius of a circle around the expected place, not a limit for each axis.
// The listener adds the card's real place to a failure.
MATCHER_P3(IsWithin, tolerance, x, y, "") {
  *result_listener << "at " << arg.x << ", " << arg.y;
  return glm::distance(arg, Vec2(x, y)) <= tolerance;
}
auto IsAt(float x, float y) { return IsWithin(0.01f, x, y); }

/// With the default timings the last card sets off at 1.04 s, which this frame notices.
constexpr double kAllIn = 1.05;

/// 13 units round: a quarter of a unit for each card.
const std::vector<SerializableVector3> kSquare{
    {0, 0, 0}, {3.25f, 0, 0}, {3.25f, 3.25f, 0}, {0, 3.25f, 0}, {0, 0, 0}};

TEST_F(Celebration, CardsComeInOneByOneWithAClickForEverySecond) {
  std::map<std::string, int> sounds;
  GetAudio().onPlay.Add([&](const AudioClip& clip) { ++sounds[clip.path()]; });
  Play({.scaleSize = 0.5f, .positions = kSquare, .needPathAnimPlay = false});
  RunTo(0.55);
  // The foundation still holds 26 of the 52 cards, so 26 have set off. Card 25 is the latest of
  // them and is caught while it fades in.
  EXPECT_EQ(foundation->ChildCount(), 26);
  EXPECT_FLOAT_EQ(cards[25]->CardView->Face->color.a, 0.7f);

  RunTo(2);
  // Every second card clicks, so 52 cards make 26 clicks, next to a single fanfare.
  EXPECT_EQ(sounds, (std::map<std::string, int>{{shell::AudioRes::CARDS_CONGRATULATION, 1},
                                                {shell::AudioRes::GAME_UNDO, 26}}));
  EXPECT_EQ(cards[25]->CardView->Face->color.a, 1);
  EXPECT_EQ(cards[25]->node()->LocalScale(), Vec3(0.5f));
  EXPECT_EQ(cards[25]->GetSortingGroup()->sortingOrder, 27);
  // Without the path's motion the cards rest at their starting places, 0.25 units apart. Card 26
  // lies 6.5 units along: 3.25 to the right and 3.25 up, which is the square's far corner.
  EXPECT_THAT(Place(1), IsAt(0.25f, 0));
  EXPECT_THAT(Place(26), IsAt(3.25f, 3.25f));
}

TEST_F(Celebration, ASlowFrameRateDoesNotHoldTheCardsBack) {
  Play({.animType = Type::FourCircleAnim});
  // Twelve frames of 0.1 s reach 1.2 s, past the last start at 1.04 s. If a frame let only one
  // card go, 40 would still lie on the foundation.
  for (int frame = 0; frame < 12; ++frame) runtime->Frame(0.1);
  EXPECT_EQ(foundation->ChildCount(), 0);
}

TEST_F(Celebration, EachFigureIsLaidOutAsDesigned) {
  const struct {
    Type type;
    int card;
    Vec2 place;
    float angle;
  } cases[] = {
      {Type::GroupLoopAnim, 7, {1, 2}, 40},        {Type::GroupSwingAnim, 51, {1, 2}, 40},
      {Type::FourCircleAnim, 13, {-0.5f, 0}, -90}, {Type::FourCircleAnim, 39, {1, -2.5f}, -90},
      {Type::RotateCrossAnim, 1, {-3, 0}, 90},     {Type::RotateCrossAnim, 51, {0.36f, 0}, -90},
      {Type::RotateEightAnim, 13, {0, 3.6f}, 0},   {Type::RotateEightAnim, 26, {0, 0}, 0},
      {Type::RandomExplosionAnim, 6, {-1, 0}, 90}, {Type::VerticalZipperAnim, 39, {0, -1.6f}, 0},
      {Type::HelixAnim, 13, {-1.5f, 0}, 0},        {Type::HelixAnim, 26, {-1.5f, 3.2f}, 0},
      {Type::FountainAnim, 9, {0, -7}, 0},
  };
  for (const auto& [type, card, place, angle] : cases) {
    SCOPED_TRACE(fmt::format("{}, card {}", EnumName(type), card));
    // A count and a value in braces give 52 equal entries, one for each card. The group figures
    // show them directly, hence the place 1, 2 and the angle 40 in their rows.
    Play({.animType = type,
          .positions = {kCelebratedCards, {1, 2, 0}},
          .rotations = {kCelebratedCards, {0, 0, 40}},
          .axisRotationAnimDelay = 5});
    // By 1.3 s every card is in, while the axis does not turn before its delay of 5 s, so the
    // figure is seen at rest.
    RunTo(1.3);
    EXPECT_THAT(Place(card), IsAt(place.x, place.y));
    EXPECT_NEAR(Angle(card), angle, 0.1);
  }
}

// The seconds are written as sums where a phase begins at a known moment. Card 6 is the seventh to
// set off at 0.02 s apiece, hence the 0.14 in its row. The swing can be checked by hand: a card at
// 2, 0 turned by 30 degrees stands at 1.73, 1, and turned the other way at 1.73, -1.
TEST_F(Celebration, EachFigureMovesAsDesigned) {
  const struct {
    Type type;
    double seconds;
    int card;
    Vec2 place;
  } cases[] = {
      {Type::GroupLoopAnim, 2.5, 0, {0, 2}},
      {Type::GroupSwingAnim, 1.5, 0, {1.73f, 1}},
      {Type::GroupSwingAnim, 2.5, 0, {1.73f, -1}},
      {Type::RotateCrossAnim, 2.5, 0, {-3, 0}},
      {Type::FourCircleAnim, kAllIn + 0.5, 0, {0, 3.5f}},
      {Type::SpiralAnim, 0.14 + 2.5, 6, {-5, 0}},
      {Type::SpiralAnim, 7, 12, {0, -10}},
      {Type::VerticalZipperAnim, kAllIn + 1 + 4, 0, {-7.5f, 3.2f}},
      {Type::VerticalZipperAnim, kAllIn + 1 + 2, 51, {0, -3.08f}},
      {Type::VerticalZipperAnim, 13, 51, {10, -3.08f}},
      {Type::HelixAnim, kAllIn + 1 + 0.75, 0, {-1.5f, 3.2f}},
      {Type::HelixAnim, kAllIn + 7.4, 0, {1.5f, 3.2f}},
      {Type::KaleidoscopeAnim, 0.8 + 1.5, 0, {-3, 0}},
      {Type::KaleidoscopeAnim, 0.8 + 2.5, 0, {0, 0}},
      {Type::KaleidoscopeAnim, 0.8 + 3, 0, {2.4f, 0}},
      {Type::KaleidoscopeAnim, 0.8 + 3, 26, {-1.52f, 0}},
  };
  for (const auto& [type, seconds, card, place] : cases) {
    Play({.animType = type,
          .positions = {kCelebratedCards, {2, 0, 0}},
          .rotations = {kCelebratedCards, {0, 0, 0}}});
    RunTo(seconds);
    // A frame's worth of motion.
    EXPECT_THAT(Place(card), IsWithin(0.2f, place.x, place.y))
        << EnumName(type) << " after " << seconds;
  }
}

// A type without a figure of its own still sends the cards round the path. Both cards are a
// quarter lap, or 3.25 of 13 units, past their starting places: card 0 is at the second corner,
// and card 39 has gone from 9.75 to 13, back at the origin.
TEST_F(Celebration, CardsLapThePathAlsoUnderAnUnknownType) {
  Play({.animType = Type(99), .positions = kSquare, .pathAnimDuration = 4});
  RunTo(5);
  EXPECT_THAT(Place(0), IsWithin(0.1f, 3.25f, 0));
  EXPECT_THAT(Place(39), IsWithin(0.1f, 0, 0));
}

TEST_F(Celebration, DropDownLetsTenCardsFallASecondWhileTheRestSway) {
  Play({.animType = Type::DropDownAnim, .positions = kSquare});
  // The square has no point below y = 0, so a card under it must have left the path.
  const auto isFalling = [&](int i) { return Place(i).y < -0.01f; };
  RunTo(kAllIn + 0.5 + 0.7);
  EXPECT_NEAR(Controller().node()->Position().x, 2, 0.1);
  RunTo(kAllIn + 0.5 + 3);
  // Ten cards a second for 3 s make about 30; the range allows for one that has just been let go
  // or has hardly moved yet.
  EXPECT_THAT(CountCards(isFalling), testing::AllOf(testing::Ge(27), testing::Le(31)));
  // If the cards fell in the order of their index, the first 20 would all be among these 30.
  EXPECT_LT(CountCards([&](int i) { return i < 20 && isFalling(i); }), 20) << "in random order";
  RunTo(9);
  EXPECT_EQ(CountCards([&](int i) { return Place(i).y < -16; }), kCelebratedCards);
}

TEST_F(Celebration, EveryCardChangesRingsOfTheEightWithoutAJump) {
  Play({.animType = Type::RotateEightAnim, .axisRotationDuration = 8});
  RunTo(1.2);
  // 8.2 s at 60 frames a second are 492 frames, a little more than one full turn of 8 s. Each
  // frame is compared with the one before, so a jump at the crossing fails at the frame where it
  // happens.
  for (int frame = 0; frame < 8.2 * 60; ++frame) {
    const Vec2 place = Place(20);
    const float angle = Angle(20);
    RunFrames();
    ASSERT_THAT(Place(20), IsWithin(0.05f, place.x, place.y));
    // DeltaAngle takes the shorter way round, so a step from 359 to 1 degree counts as 2 and not
    // as 358.
    ASSERT_LT(std::abs(DeltaAngle(angle, Angle(20))), 3);
  }
  // The halves have changed places: cards below 26 began in the upper ring, as card 13 at y = 3.6
  // shows in the layout table, and now lie below the centre.
  EXPECT_EQ(CountCards([&](int i) { return (i < 26) == (Place(i).y < 0); }), kCelebratedCards);
}

TEST_F(Celebration, TheArrowStopsTheHeartWhichShrinksAndBursts) {
  Play({.animType = Type::ArrowHeart, .positions = kSquare});
  // The arrow is the last child of the controller's node, and its child 40 is the tip. Both are
  // fetched before time runs, and the pointers are used throughout the flight.
  const Node* arrow = Controller().node()->Children().back();
  const auto* tip = arrow->Children()[40]->Get<table::CommonCard>();
  RunTo(kAllIn + 0.75);
  EXPECT_THAT(Vec2(arrow->Position()), IsAt(-7.8f, -4.5f));
  EXPECT_EQ(tip->GetSortingGroup()->sortingOrder, 0);
  RunTo(kAllIn + 1.05);
  EXPECT_THAT(Vec2(arrow->Position()), IsAt(7.8f, 4.5f));
  // The tip's sorting order goes from 0 to 55 during the flight from the lower left to the upper
  // right.
  EXPECT_EQ(tip->GetSortingGroup()->sortingOrder, 55);

  RunTo(kAllIn + 2.05);
  const Vec2 stopped = Place(1), between = (Place(0) + Place(2)) / 2.f;
  RunTo(kAllIn + 2.45);
  // An exact comparison fits here, because a card that has stopped must not move at all in these
  // 0.4 s.
  EXPECT_EQ(Place(1), stopped);
  RunTo(kAllIn + 3.6);
  EXPECT_THAT(Place(1), IsAt(0.85f * between.x, 0.85f * between.y));
  // The sum of two places times 5 is ten times their midpoint. The neighbours are read again at
  // this moment, after the shrinking.
  const Vec2 goal = (Place(0) + Place(2)) * 5.f;
  RunTo(kAllIn + 8);
  EXPECT_THAT(Place(1), IsAt(goal.x, goal.y));
}

TEST_F(Celebration, TheExplosionFiresEveryCardWithinHalfASecond) {
  Play({.animType = Type::RandomExplosionAnim});
  // The figure is laid out on a circle of radius 1, so a card beyond 1.01 has been fired; the 0.01
  // absorbs rounding.
  const auto isFired = [&](int i) { return glm::length(Place(i)) > 1.01f; };
  RunTo(kAllIn + 0.95);
  EXPECT_EQ(CountCards(isFired), 0);
  RunTo(kAllIn + 1.55);
  EXPECT_EQ(CountCards(isFired), kCelebratedCards);
}

TEST_F(Celebration, MeteorsAndFountainFadeAwayAndThenCrossTheScreen) {
  const Rect screen = Rect::Around({0, 0}, {7.2f, 12.8f});
  for (const Type type : {Type::MeteorAnim, Type::FountainAnim}) {
    SCOPED_TRACE(EnumName(type));
    const auto isOnScreen = [&](int i) { return screen.Contains(Place(i)); };
    Play({.animType = type});
    RunTo(0.95);
    // Every card still lies on the foundation while it fades. By 1.4 s card 0 is opaque again, but
    // all of them are off the screen, so the change of place is not seen.
    EXPECT_EQ(foundation->ChildCount(), kCelebratedCards);
    EXPECT_LT(cards[0]->CardView->Face->color.a, 0.02f);
    RunTo(1.4);
    EXPECT_EQ(cards[0]->CardView->Face->color.a, 1);
    EXPECT_EQ(CountCards(isOnScreen), 0);
    RunTo(3);
    EXPECT_GE(CountCards(isOnScreen), 5);
    RunTo(10);
    EXPECT_EQ(CountCards(isOnScreen), 0);
  }
}

TEST_F(Celebration, TheKaleidoscopeClosesToNothing) {
  Play({.animType = Type::KaleidoscopeAnim});
  // The figure closes by flattening the cards, so a height of zero counts as gone even though the
  // nodes remain.
  const auto isVisible = [&](int i) { return cards[i]->node()->WorldScale().y > 0; };
  RunTo(3);
  EXPECT_EQ(CountCards(isVisible), kCelebratedCards);
  RunTo(5.8);
  EXPECT_GT(CountCards(isVisible), 0);
  RunTo(5.95);
  EXPECT_EQ(CountCards(isVisible), 0);
}

}  // namespace
}  // namespace vorqa::celebration
