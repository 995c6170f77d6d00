/*
 * Measures the parts of the game's cost that the command line names and prints each figure beside
 * its target as a row of a Markdown table. Run takes the options out of the words and checks the
 * rest, then Measure runs the wanted parts one after another in a shared temporary folder. The
 * exit code is 0 after a run, 2 for an unknown argument and 1 when a part throws; the figures
 * themselves do not affect it.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "bench/many_games.h"
#include "bench/picture_download.h"
#include "bench/real_window.h"
#include "bench/tour.h"
#include "drive/desktop/temp_dir.h"
#include "engine/core/log.h"

namespace vorqa::bench {
namespace {

// The names of the parts are also spelled out in Run and Measure, so a new one has to be added in
// all three places.
constexpr const char* kHelp = R"(Usage: bench [OPTION]... [PART]...
Plays the game in a temporary folder and prints what that costs, as a Markdown table.

Parts (all of them unless some are named):
  frames    the main thread's time for a frame, and draw calls
  window    idle CPU, launch time and memory of build/spider, under Xvfb if there is no display
  games     growth of memory over 200 games

Options:
  --detail  also list the frames of each thing that was done
  --quick   do everything once, to see that it runs; the figures then mean little
  --help    print this text
)";

constexpr double kMegabyte = 1 << 20, kKilobyte = 1 << 10;

void PrintRow(std::string_view figure, std::string_view target, std::string_view measured) {
  fmt::print("| {} | {} | {} |\n", figure, target, measured);
  // Shows each row as soon as it is measured, even when the output goes to a pipe, where it would
  // otherwise wait in the buffer.
  std::fflush(stdout);
}

void PrintFrames(const TourFigures& tour) {
  for (const char* name : {kDeal, kDrag, kCollects, kCelebrations, kMapScroll}) {
    // The tour must have recorded frames under all five names, because the result of the search is
    // used directly.
    const Stretch& stretch = *std::ranges::find(tour.stretches, name, &Stretch::name);
    PrintRow(fmt::format("CPU for a frame up to its draw list, 99th percentile: {}", name), "1 ms",
             fmt::format("{:.2f} ms", stretch.Percentile(0.99)));
  }
  // So that a phone a few times slower still keeps 60 frames a second.
  const auto printWorst = [&](std::string_view figure, std::string_view target,
                              double (Stretch::*worst)() const) {
    // Picks the stretch whose own worst frame is the highest, so that the row can also say what
    // the player was doing.
    const Stretch& stretch = *std::ranges::max_element(tour.stretches, {}, worst);
    PrintRow(figure, target, fmt::format("{:.1f} ms ({})", (stretch.*worst)(), stretch.name));
  };
  printWorst("the worst such frame after start-up", "4 ms", &Stretch::WorstToList);
  printWorst("the same, with the wait for its new pictures", "16 ms", &Stretch::WorstWithPictures);
  PrintRow("draw calls for a full table with its bars", "12", fmt::to_string(tour.drawCalls));
}

void PrintWindow(const WindowFigures& window) {
  // The share is a fraction of one core: 0.015 prints as 1.5%.
  PrintRow("CPU on an idle table in a real window, for a minute with its hints", "2% of one core",
           fmt::format("{:.1f}%", 100 * window.idleShare));
  PrintRow("launch to the first deal, consent given", "1.5 s",
           fmt::format("{:.2f} s", window.launchSeconds));
  PrintRow("resident memory on the table with software GL", "180 MB",
           fmt::format("{:.0f} MB", window.residentBytes / kMegabyte));
  PrintRow("resident memory on the table with the journey unlocked", "180 MB",
           fmt::format("{:.0f} MB", window.journeyResidentBytes / kMegabyte));
}

// The signs are printed because memory may also shrink: 20480 bytes more show as +20 KB, as many
// fewer as -20 KB.
void PrintGrowth(const std::filesystem::path& dataDir, int firstGame, int lastGame) {
  const Growth growth = PlayManyGames(dataDir, firstGame, lastGame);
  PrintRow(fmt::format("growth of memory from game {} to game {}", firstGame, lastGame),
           "16 KB of heap",
           fmt::format("heap {:+.0f} KB, resident {:+.0f} KB", growth.heap / kKilobyte,
                       growth.resident / kKilobyte));
}

void PrintDetail(const TourFigures& tour) {
  fmt::print("\n| ms | frames | median | 99th percentile | most | most with pictures |\n");
  fmt::print("|---|---|---|---|---|---|\n");
  for (const Stretch& stretch : tour.stretches) {
    fmt::print("| {} | {} | {:.2f} | {:.2f} | {:.1f} | {:.1f} |\n", stretch.name,
               stretch.frames.size(), stretch.Percentile(0.5), stretch.Percentile(0.99),
               stretch.WorstToList(), stretch.WorstWithPictures());
  }
}

void Measure(const std::set<std::string_view>& parts, bool quick, bool detail) {
  // Warnings and errors go to stderr, so that they do not end up between the rows of the table on
  // stdout.
  SetLogSink([](Severity severity, std::string_view line) {
    if (severity != Severity::Info) fmt::print(stderr, "{}\n", line);
  });
  const auto wants = [&](std::string_view part) { return parts.empty() || parts.contains(part); };
  const drive::TempDir temp;
  fmt::print("| figure | target | measured |\n|---|---|---|\n");
  TourFigures tour;
  if (wants("frames")) {
    tour = TakeTour(temp.path() / "tour", quick);
    // Added before printing, so the download's frames count towards the worst ones, though not
    // towards the percentiles, which go by fixed names.
    tour.stretches.push_back(DownloadPicture(temp.path() / "download"));
    PrintFrames(tour);
  }
  if (wants("window")) PrintWindow(WatchRealWindow(temp.path(), quick));
  // What the first 20 games allocate belongs to the baseline and does not count as growth. The
  // quick run's two games still cover both endings: the first is given up and the second won.
  if (wants("games")) PrintGrowth(temp.path() / "games", quick ? 1 : 20, quick ? 2 : 200);
  // Without the frames part the tour has no stretches, and only the table's heading appears.
  if (detail) PrintDetail(tour);
}

int Run(std::set<std::string_view> words) {
  if (words.contains("--help")) {
    fmt::print("{}", kHelp);
    return 0;
  }
  // erase returns how many words it removed, 0 or 1, which becomes the flag. What remains must be
  // names of parts, and if nothing does, all parts run.
  const bool quick = words.erase("--quick"), detail = words.erase("--detail");
  for (const std::string_view word : words) {
    if (word == "frames" || word == "window" || word == "games") continue;
    fmt::print(stderr, "bench: unknown argument '{}'\nTry 'bench --help'.\n", word);
    return 2;
  }
  Measure(words, quick, detail);
  return 0;
}

}  // namespace
}  // namespace vorqa::bench

int main(int argc, char** argv) {
  try {
    // The words are views into argv, which lasts as long as the program. Starting at argv + 1
    // leaves out the program's name.
    return vorqa::bench::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
  }
}
