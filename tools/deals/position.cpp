/*
 * Lays out the opening table, applies steps to it and tells when it is stuck. `Play` checks
 * nothing itself: a deal needs `CanDeal` first, and moves should come from `ForEachMove`.
 */
#include "position.h"

#include <algorithm>

namespace vorqa::deals {

Position Position::Opening(const Deal& deal) {
  Position position;
  for (int k = 0; k < spider::kOpeningCards; ++k) {
    Pile& pile = position.piles[k % kTablePiles];
    // The size before the new card is added, so all cards but the last lie face down.
    pile.down = pile.size;
    pile.cards[pile.size++] = deal[k];
    pile.run = 1;
  }
  return position;
}

int Position::TableCards() const {
  int count = 0;
  for (const Pile& pile : piles) count += pile.size;
  return count;
}

bool Position::IsDeadEnd() const {
  if (HasStock() || std::ranges::count(piles, 0, &Pile::size) > 0) return false;
  for (const Pile& source : piles) {
    for (const Pile& target : piles) {
      // The gap between the two top cards is the only count that could join the runs: a 6 over a
      // run of 5, 4, 3 gives 3, whose head is the 5. The move is useful only if the joined run is
      // longer than the source's was.
      const int count = target.Top() - source.Top();
      if (count < 1 || count > source.run) continue;
      if (spider::ContinuesRun(target.Top(), source.Head(count)) && target.run + count > source.run)
        return false;
    }
  }
  return true;
}

bool Position::CanDeal() const {
  return HasStock() && std::ranges::count(piles, Pile::kCapacity, &Pile::size) == 0;
}

void Position::Play(Step step, const Deal& deal) {
  if (step.count == 0) {
    for (Pile& pile : piles) pile.Push(deal[dealt++]);
    return;
  }
  // Copy before removing, because `Pop` changes the size that `Head` counts back from.
  piles[step.to].PushTailOf(piles[step.from], step.count);
  piles[step.from].Pop(step.count);
}

}  // namespace vorqa::deals
