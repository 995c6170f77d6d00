#include "solver.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace vorqa::deals {
namespace {

/// Positions kept after each move.
constexpr std::size_t kBeamWidth = 400;
/// Positions carried over a deal from the stock.
constexpr std::size_t kCarried = 100;
/// Moves without a tidier position after which a stage ends.
constexpr int kPatience = 10;

// What each kind of disorder costs. Cards that continue a run are free.
constexpr int kOffSuitCost = 16;
constexpr int kLowerCardCost = 32;
constexpr int kHigherCardCost = 40;
constexpr int kFaceDownCost = 12;
constexpr int kPileCost = 52;
constexpr int kKingPileCost = 32;
constexpr int kMoveCost = 1;

/// How untidy piles are, and a hash that tells them apart. Both add up over piles.
struct Rating {
  int cost = 0;
  std::uint64_t hash = 0;

  Rating operator+(Rating other) const { return {cost + other.cost, hash + other.hash}; }
  Rating operator-(Rating other) const { return {cost - other.cost, hash - other.hash}; }
};

constexpr auto kPairCosts = [] {
  std::array<std::array<std::uint8_t, spider::DeckSize>, spider::DeckSize> costs{};
  for (int under = 0; under < spider::DeckSize; ++under) {
    for (int card = 0; card < spider::DeckSize; ++card) {
      if (spider::ContinuesRun(under, card)) continue;
      const bool lower = spider::GetCardValue(card) < spider::GetCardValue(under);
      costs[under][card] = spider::IsCardDecrease(under, card) ? kOffSuitCost
                           : lower                             ? kLowerCardCost
                                                               : kHigherCardCost;
    }
  }
  return costs;
}();

/// The hash ignores where a pile lies, so positions that only swap piles are searched once.
Rating Rate(const Pile& pile) {
  if (pile.size == 0) return {};
  constexpr std::uint64_t kMix = 0x9e3779b97f4a7c15;
  int cost =
      (spider::IsKing(pile.cards[0]) ? kKingPileCost : kPileCost) + pile.down * kFaceDownCost;
  std::uint64_t hash = (pile.down + 1) * spider::DeckSize + pile.cards[0];
  for (int i = 1; i < pile.size; ++i) {
    cost += kPairCosts[pile.cards[i - 1]][pile.cards[i]];
    hash = hash * kMix + pile.cards[i];
  }
  hash = (hash ^ hash >> 32) * kMix;
  return {cost, (hash ^ hash >> 29) * kMix};
}

Rating Rate(const Position& position) {
  Rating sum;
  for (const Pile& pile : position.piles) sum = sum + Rate(pile);
  return sum;
}

/// A beam search that sees every card. It tidies the table as far as it can, deals from the stock
/// onto the best positions it met, and starts over from those.
class BeamSearch {
 public:
  explicit BeamSearch(const Deal& deal) : deal_(deal) {}

  std::optional<Line> Run() {
    std::vector<State> beam{{.position = Position::Opening(deal_)}};
    while (!beam.empty() && !win_) beam = RunStage(std::move(beam));
    return win_;
  }

 private:
  static constexpr int kNoStep = -1;

  /// One step of a line, linked to the step before it.
  struct Link {
    int previous;
    Step step;
  };

  struct State {
    Position position;
    int link = kNoStep;
    int length = 0;
    int cost = 0;
  };

  /// A move that is rated but not yet played.
  struct Candidate {
    Rating rating;
    int parent;
    Step step;
  };

  /// Answers the best positions after the next deal from the stock.
  std::vector<State> RunStage(std::vector<State> beam) {
    seen_.clear();
    std::vector<State> carried;
    int best = std::numeric_limits<int>::max();
    for (int stale = 0; !beam.empty() && stale < kPatience && !win_; ++stale) {
      Carry(beam, carried);
      beam = Advance(beam);
      if (!beam.empty() && beam.front().cost < best) {
        best = beam.front().cost;
        stale = 0;
      }
    }
    for (State& state : carried) Record(state, Step{});
    return carried;
  }

  void Carry(const std::vector<State>& beam, std::vector<State>& carried) const {
    for (State state : beam) {
      if (!state.position.CanDeal()) continue;
      state.position.Play(Step{}, deal_);
      state.cost = Rate(state.position).cost + state.length * kMoveCost;
      if (carried.size() == kCarried && state.cost >= carried.back().cost) continue;
      if (state.position.IsDeadEnd()) continue;
      carried.insert(std::ranges::upper_bound(carried, state.cost, {}, &State::cost), state);
      if (carried.size() > kCarried) carried.pop_back();
    }
  }

  /// The best new positions one move on, the best first.
  std::vector<State> Advance(const std::vector<State>& beam) {
    std::vector<Candidate> candidates;
    for (int i = 0; i < std::ssize(beam); ++i) AddCandidates(beam[i], i, candidates);
    std::ranges::stable_sort(candidates, {}, [](const Candidate& c) { return c.rating.cost; });

    std::vector<State> next;
    next.reserve(kBeamWidth);
    for (const auto& [rating, parent, step] : candidates) {
      if (!seen_.insert(rating.hash).second) continue;
      State state = beam[parent];
      state.position.Play(step, deal_);
      if (state.position.IsDeadEnd()) continue;
      state.cost = rating.cost;
      Record(state, step);
      next.push_back(state);
      if (win_ || next.size() == kBeamWidth) break;
    }
    return next;
  }

  static void AddCandidates(const State& state, int index, std::vector<Candidate>& candidates) {
    const auto& piles = state.position.piles;
    std::array<Rating, kTablePiles> ratings;
    Rating total{.cost = state.length * kMoveCost};
    for (int i = 0; i < kTablePiles; ++i) total = total + (ratings[i] = Rate(piles[i]));

    for (int from = 0; from < kTablePiles; ++from) {
      for (int count = 1; count <= piles[from].run; ++count) {
        state.position.ForEachMove(from, count, [&](Step step) {
          Pile source = piles[from];
          Pile target = piles[step.to];
          target.PushTailOf(source, count);
          source.Pop(count);
          const Rating rest = total - ratings[from] - ratings[step.to];
          candidates.push_back({rest + Rate(source) + Rate(target), index, step});
        });
      }
    }
  }

  /// Notes that `step` led to `state`.
  void Record(State& state, Step step) {
    links_.push_back({state.link, step});
    state.link = std::ssize(links_) - 1;
    ++state.length;
    if (win_ || !state.position.IsWon()) return;
    win_.emplace();
    for (int i = state.link; i != kNoStep; i = links_[i].previous) win_->push_back(links_[i].step);
    std::ranges::reverse(*win_);
  }

  const Deal& deal_;
  std::vector<Link> links_;
  std::unordered_set<std::uint64_t> seen_;
  std::optional<Line> win_;
};

}  // namespace

std::optional<Line> Solve(const Deal& deal) { return BeamSearch(deal).Run(); }

}  // namespace vorqa::deals
