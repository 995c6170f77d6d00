#include "ease.h"

#include <optional>
#include <random>

namespace vorqa::deals {
namespace {

constexpr int kGames = 60;
constexpr int kMaxSteps = 300;

/// How well a card sits on another, as the player sees it.
enum Fit { kBlocking, kOnEmptyPile, kOnOtherSuit, kInRun };

/// Moves that fit equally well are chosen at random; a better fit usually wins.
constexpr int kFitWeight = 4;
constexpr int kWhim = 6;

Fit FitOn(int under, int card) {
  if (spider::ContinuesRun(under, card)) return kInRun;
  return spider::IsCardDecrease(under, card) ? kOnOtherSuit : kBlocking;
}

Fit FitOfRun(const Pile& pile) {
  if (pile.size - pile.run == pile.down) return kBlocking;
  return FitOn(pile.Head(pile.run + 1), pile.Head(pile.run));
}

/// A move of a whole run to a place where it fits better, else a deal from the stock.
std::optional<Step> ChooseStep(const Position& position, std::mt19937& random) {
  std::optional<Step> choice;
  if (position.CanDeal()) choice = Step{};
  int best = 0;
  for (int from = 0; from < kTablePiles; ++from) {
    const Pile& source = position.piles[from];
    if (source.size == 0) continue;
    position.ForEachMove(from, source.run, [&](Step step) {
      const Pile& target = position.piles[step.to];
      const Fit fit = target.size ? FitOn(target.Top(), source.Head(step.count)) : kOnEmptyPile;
      const int appeal = fit * kFitWeight + random() % kWhim;
      if (fit <= FitOfRun(source) || appeal <= best) return;
      best = appeal;
      choice = step;
    });
  }
  return choice;
}

/// The steps to spare when the game is won, else 0.
int PlayOnce(const Deal& deal, std::mt19937& random) {
  Position position = Position::Opening(deal);
  for (int left = kMaxSteps; left > 0; --left) {
    const auto step = ChooseStep(position, random);
    if (!step) return position.IsWon() ? left : 0;
    position.Play(*step, deal);
  }
  return 0;
}

}  // namespace

int RateEase(const Deal& deal) {
  std::mt19937 random;
  int ease = 0;
  for (int game = 0; game < kGames; ++game) ease += PlayOnce(deal, random);
  return ease;
}

}  // namespace vorqa::deals
