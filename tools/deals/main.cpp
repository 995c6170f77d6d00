// Writes the level files and the lines that prove their deals winnable. See docs/content.md.

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "engine/core/parse.h"
#include "generator.h"

namespace vorqa::deals {
namespace {

constexpr std::string_view kUsage =
    "usage: deals PROJECT_FOLDER [--seed N] [--threads N] [--only LEVEL_FILE_NAME]";
constexpr std::string_view kLevelVersion = "1.0.0";

// A name is the file's name, the value that `--only` accepts and part of the seed of each shuffle,
// so renaming a recipe also changes its deals.
constexpr Recipe kRecipes[] = {
    {"fixedLevels", 1, 5, Kind::Easy},
    {"oneSuitGuideLevels", 1, 10, Kind::Easy},
    {"twoSuitGuideLevels", 2, 10, Kind::Easy},
    {"oneSuitRandomLevels", 1, 1000, Kind::Shuffled},
    {"twoSuitRandomLevels", 2, 1000, Kind::Shuffled},
    {"fourSuitRandomLevels", 4, 1000, Kind::Shuffled},
    {"oneSuitNewDealLevels", 1, 200, Kind::Winnable},
    {"twoSuitNewDealLevels", 2, 200, Kind::Winnable},
    {"fourSuitNewDealLevels", 4, 200, Kind::Winnable},
    {"oneSuitDailyLevels", 1, 366, Kind::Winnable},
    {"twoSuitDailyLevels", 2, 366, Kind::Winnable},
    {"fourSuitDailyLevels", 4, 366, Kind::Winnable},
};

/// The command line.
struct Options {
  std::filesystem::path project;
  int seed = 1;
  // The library may report 0 when it cannot tell the number of cores, hence the lower bound of
  // one.
  int threads = std::max(1u, std::thread::hardware_concurrency());
  // Empty means all recipes. It is a view into the program's arguments, which outlive the options.
  std::string_view only;
};

int ParsePositive(std::string_view text) {
  // Text that does not parse becomes 0 and so fails the same check as a number that is too small.
  const int number = ParseNumber<int>(text).value_or(0);
  if (number < 1) throw std::runtime_error(fmt::format("'{}' is not a positive number", text));
  return number;
}

Options ParseOptions(const std::vector<std::string_view>& arguments) {
  // One folder and then pairs of name and value make an odd count. An even count includes the
  // empty list, so `arguments[0]` exists below and every name has a value after it.
  if (arguments.size() % 2 == 0) throw std::runtime_error(std::string(kUsage));
  Options options{.project = arguments[0]};
  if (!is_directory(options.project))
    throw std::runtime_error(fmt::format("'{}' is not a folder\n{}", arguments[0], kUsage));
  for (std::size_t i = 1; i < arguments.size(); i += 2) {
    const std::string_view name = arguments[i], value = arguments[i + 1];
    if (name == "--seed") {
      options.seed = ParsePositive(value);
    } else if (name == "--threads") {
      options.threads = ParsePositive(value);
    } else if (name == "--only" && std::ranges::count(kRecipes, value, &Recipe::name) > 0) {
      options.only = value;
    } else {
      // Also reached when `--only` names a file that is not in the table.
      throw std::runtime_error(fmt::format("'{} {}' is not understood\n{}", name, value, kUsage));
    }
  }
  return options;
}

// Each deal becomes one string with a character per card, in dealing order. The ordered JSON type
// keeps the version ahead of the data.
std::string LevelFileText(const std::vector<Level>& levels) {
  nlohmann::ordered_json file{{"version", kLevelVersion}};
  for (const Level& level : levels) {
    std::string text;
    for (const int card : level.deal) text += spider::CHAR[card];
    file["data"].push_back(text);
  }
  return file.dump(2) + '\n';
}

// Writes one text line per level. Moving 3 cards from pile 2 to pile 5 gives "2>5x3 ", with piles
// counted from 0, and a deal from the stock gives "d ".
std::string LinesText(const std::vector<Level>& levels) {
  std::string text;
  for (const Level& level : levels) {
    for (const auto [from, to, count] : level.line)
      text += count == 0 ? "d " : fmt::format("{}>{}x{} ", from, to, count);
    // Turns the space after the last step into the line's end. This needs at least one step, which
    // a winning line has, since a game opens with cards on the table.
    text.back() = '\n';
  }
  return text;
}

void Write(const std::filesystem::path& path, const std::string& text) {
  create_directories(path.parent_path());
  // Flushing before the test brings out errors that buffering would otherwise hide until the
  // stream is closed.
  if (!(std::ofstream(path) << text << std::flush))
    throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

void Run(const Options& options) {
  for (const Recipe& recipe : kRecipes) {
    if (!options.only.empty() && options.only != recipe.name) continue;
    const auto levels = Generate(recipe, options.seed, options.threads);
    Write(options.project / fmt::format("content/config/{}.json", recipe.name),
          LevelFileText(levels));
    // Plain shuffles carry no lines, so there is nothing to prove for them.
    if (recipe.kind != Kind::Shuffled)
      Write(options.project / fmt::format("tests/data/lines/{}.txt", recipe.name),
            LinesText(levels));
    fmt::print(stderr, "{}: {} deals\n", recipe.name, levels.size());
  }
}

}  // namespace
}  // namespace vorqa::deals

int main(int argc, char** argv) {
  try {
    vorqa::deals::Run(vorqa::deals::ParseOptions({argv + 1, argv + argc}));
  } catch (const std::exception& error) {
    fmt::print(stderr, "deals: {}\n", error.what());
    return 1;
  }
}
