/*
 * Compares the sheet's search for room with a plain search over a grid of squares, through 600
 * rounds of pictures coming and going. Each place taken or returned is marked in the grid too; the
 * two must change together, or later rounds would compare different layouts.
 */
#include "engine/draw/list/atlas.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace vorqa::test {
namespace {

constexpr int kSquare = 8, kSquares = Sheet::kPageSide / kSquare;

/// The highest, then leftmost, free place, square by square.
std::optional<IVec2> FirstFree(const std::vector<std::vector<bool>>& taken, IVec2 squares) {
  // The bounds keep the whole rectangle on the page, and going row by row makes the first hit the
  // highest, then the leftmost.
  for (int top = 0; top + squares.y <= kSquares; ++top) {
    for (int left = 0; left + squares.x <= kSquares; ++left) {
      bool free = true;
      for (int y = top; free && y < top + squares.y; ++y) {
        for (int x = left; free && x < left + squares.x; ++x) free = !taken[y][x];
      }
      if (free) return IVec2(left, top) * kSquare;
    }
  }
  return std::nullopt;
}

TEST(Sheet, FindsTheHighestThenLeftmostFreePlaceOnAPageThatFillsAndEmpties) {
  // The fixed seed repeats the same rounds on each run, so a failing round's number can be used to
  // find it again.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> side(1, 60);
  Sheet page(IVec2(Sheet::kPageSide), 1);
  std::vector taken(kSquares, std::vector<bool>(kSquares));
  std::vector<Slot> placed;
  const auto mark = [&](Slot slot, bool isTaken) {
    // The end is rounded up to whole squares: a slot 15 wide at 16 covers squares 2 and 3, as (16
    // + 15 + 7) / 8 is 4.
    for (int y = slot.origin.y / kSquare; y < (slot.origin.y + slot.size.y + 7) / kSquare; ++y) {
      for (int x = slot.origin.x / kSquare; x < (slot.origin.x + slot.size.x + 7) / kSquare; ++x)
        taken[y][x] = isTaken;
    }
  };
  for (int round = 0; round < 600; ++round) {
    // Now and then a picture leaves, so that holes open among the others.
    if (!placed.empty() && round % 3 == 0) {
      const std::size_t gone = random() % placed.size();
      page.Return(placed[gone]);
      mark(placed[gone], false);
      placed.erase(placed.begin() + gone);
    }
    // Sides run from 5 to 300 in steps of 5, so many do not fill their last square.
    const IVec2 wanted(side(random) * 5, side(random) * 5);
    const std::optional<Slot> room = page.FindRoom(wanted);
    const std::optional<IVec2> expected = FirstFree(taken, (wanted + kSquare - 1) / kSquare);
    ASSERT_EQ(room.has_value(), expected.has_value()) << round;
    // On a full page both searches must find nothing, and later returns make room again.
    if (!room) continue;
    ASSERT_EQ(room->origin, *expected) << round;
    page.Take(*room);
    mark(*room, true);
    placed.push_back(*room);
  }
}

}  // namespace
}  // namespace vorqa::test
