/*
 * Builds a recipe's levels by trying numbered shuffles on several threads and keeping the
 * successes with the lowest numbers. A shuffle depends only on the seed, the recipe's name and its
 * number, so the threads share little more than a counter and a map of results. Easy recipes take
 * two passes: a large pool is rated first, then solved from the best rated down.
 */
#include "generator.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include "ease.h"

namespace vorqa::deals {
namespace {

/// Shuffles rated for each easy deal that is kept.
constexpr int kShufflesPerEasyDeal = 300;

/// Every shuffle has its own seed, made of the run's, the file's name and its number.
Deal Shuffle(const Recipe& recipe, std::uint32_t seed, std::uint32_t number) {
  using enum spider::CardSuit;
  constexpr std::array kSuits{Spade, Heart, Club, Diamond};
  std::vector<std::uint32_t> words{seed, number};
  words.insert(words.end(), recipe.name.begin(), recipe.name.end());
  std::seed_seq sequence(words.begin(), words.end());
  std::mt19937_64 random(sequence);

  // Not std::shuffle, whose result differs between standard libraries.
  Deal deal{};
  for (int i = 0; i < std::ssize(deal); ++i) {
    // The suit changes after each full set of ranks and wraps at the recipe's count: with two
    // suits the sets go spades, hearts, spades, hearts and so on.
    deal[i] = GetCardIdBySuitAndValue(kSuits[i / spider::RankSize % recipe.suits],
                                      spider::CardValue(i % spider::RankSize));
    // Shuffles while filling: the new card trades places with any card laid so far, or with
    // itself, so each place is equally likely but for a negligible bias.
    std::swap(deal[i], deal[random() % (i + 1)]);
  }
  return deal;
}

/// The first `count` results of `attempt(0)`, `attempt(1)` and so on that are not empty.
template <class T>
std::vector<T> FirstResults(int count, int threads, std::function<std::optional<T>(int)> attempt) {
  std::map<int, T> found;
  std::mutex mutex;
  std::atomic<int> next = 0;
  std::atomic<bool> enough = false;
  std::vector<std::thread> workers;
  for (int i = 0; i < threads; ++i) {
    workers.emplace_back([&] {
      while (!enough) {
        // Numbers are handed out without gaps, and a worker finishes the one it took even once
        // there are enough. So no success below the highest one found can be missing after the
        // join.
        const int number = next++;
        auto result = attempt(number);
        if (!result) continue;
        const std::scoped_lock lock(mutex);
        found.emplace(number, std::move(*result));
        enough = std::ssize(found) >= count;
      }
    });
  }
  for (std::thread& worker : workers) worker.join();

  std::vector<T> results;
  for (auto& [number, result] : found) results.push_back(std::move(result));
  // Workers that were still busy may have added extra results; the map is in order of number, so
  // this drops the highest.
  results.resize(count);
  return results;
}

std::optional<Level> Prove(const Deal& deal) {
  auto line = Solve(deal);
  if (!line) return std::nullopt;
  return Level{deal, std::move(*line)};
}

std::vector<Level> GenerateEasy(const Recipe& recipe, std::uint32_t seed, int threads) {
  using Rated = std::pair<int, Deal>;
  auto rated = FirstResults<Rated>(recipe.count * kShufflesPerEasyDeal, threads, [&](int number) {
    const Deal deal = Shuffle(recipe, seed, number);
    return Rated{RateEase(deal), deal};
  });
  // Deals of equal ease are ordered by their cards, which keeps the order the same on every run.
  std::ranges::sort(rated, std::greater{});
  return FirstResults<Level>(recipe.count, threads,
                             [&](int number) { return Prove(rated.at(number).second); });
}

}  // namespace

std::vector<Level> Generate(const Recipe& recipe, std::uint32_t seed, int threads) {
  if (recipe.kind == Kind::Easy) return GenerateEasy(recipe, seed, threads);
  return FirstResults<Level>(recipe.count, threads, [&](int number) {
    const Deal deal = Shuffle(recipe, seed, number);
    // A plain shuffle counts as a success at once, with an empty line.
    return recipe.kind == Kind::Winnable ? Prove(deal) : Level{deal};
  });
}

}  // namespace vorqa::deals
