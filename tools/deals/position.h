#pragma once

#include <array>
#include <cstdint>

#include "spider/board/card_id.h"

// The game's rules once more, in a form that is cheap enough to copy millions of times.

namespace vorqa::deals {

using spider::kTablePiles;

/// Card ids in the order of a deal string.
using Deal = std::array<std::uint8_t, spider::SpiderDeckSize>;

/// A move of `count` cards, or a deal from the stock when `count` is 0.
struct Step {
  std::uint8_t from = 0;
  std::uint8_t to = 0;
  std::uint8_t count = 0;
};

/// A table pile, its bottom card first.
struct Pile {
  /// Taller piles are legal but never needed, and would be hard to read on the table.
  static constexpr int kCapacity = 29;

  std::uint8_t size = 0;
  std::uint8_t down = 0;  ///< How many of the cards are face down.
  std::uint8_t run = 0;   ///< How many of the last cards move together.
  std::array<std::uint8_t, kCapacity> cards{};

  int Top() const { return cards[size - 1]; }
  /// The first of the last `count` cards.
  int Head(int count) const { return cards[size - count]; }

  /// Adds a face-up card and collects the run it completes.
  void Push(int card) {
    run = size > 0 && spider::ContinuesRun(Top(), card) ? run + 1 : 1;
    cards[size++] = card;
    if (run == spider::RankSize) Pop(run);
  }

  void PushTailOf(const Pile& other, int count) {
    for (; count > 0; --count) Push(other.Head(count));
  }

  /// Takes the last cards off and turns up the card they uncover.
  void Pop(int count) {
    size -= count;
    if (size > 0 && down == size) --down;
    run = size > 0;
    while (size - run > down && spider::ContinuesRun(Head(run + 1), Head(run))) ++run;
  }
};

/// A game in progress.
struct Position {
  std::array<Pile, kTablePiles> piles;
  std::uint8_t dealt = spider::kOpeningCards;  ///< How many cards have left the stock.

  static Position Opening(const Deal& deal);

  bool HasStock() const { return dealt < spider::SpiderDeckSize; }
  int TableCards() const;
  bool IsWon() const { return !HasStock() && TableCards() == 0; }
  /// Whether the game would tell the player that no useful move is left.
  bool IsDeadEnd() const;
  /// False when a pile has no room for another card.
  bool CanDeal() const;
  void Play(Step step, const Deal& deal);

  /// Calls `visit` with every legal move of the last `count` cards of a pile.
  void ForEachMove(int from, int count, auto visit) const {
    const int head = piles[from].Head(count);
    // Empty piles are near enough alike that only the first is tried.
    bool tryEmpty = count < piles[from].size;
    for (int to = 0; to < kTablePiles; ++to) {
      const Pile& target = piles[to];
      if (target.size == 0 ? !tryEmpty : !spider::IsCardDecrease(target.Top(), head)) continue;
      if (to == from || target.size + count > Pile::kCapacity) continue;
      if (target.size == 0) tryEmpty = false;
      visit(Step{std::uint8_t(from), std::uint8_t(to), std::uint8_t(count)});
    }
  }
};

}  // namespace vorqa::deals
