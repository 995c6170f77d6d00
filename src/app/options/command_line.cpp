/*
 * Turns the argument list into RuntimeOptions and the outcome into an exit status. The table
 * kOptions drives both the parsing and the help text: a row holds an option's texts and a reader,
 * which stores the value and returns false when it does not fit. ParseCommandLine finds the row,
 * calls its reader and at the end fills in a default data folder. RunProgram acts on the result
 * and prints what is thrown.
 */
#include "app/options/command_line.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include "engine/core/parse.h"

namespace vorqa::app {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 4096;

bool ReadDataDir(std::string_view text, RuntimeOptions& options) {
  options.dataDir = text;
  return true;
}

bool ReadDeployment(std::string_view text, RuntimeOptions& options) {
  options.deploymentFile = text;
  return true;
}

bool ReadSize(std::string_view text, RuntimeOptions& options) {
  IVec2& size = options.screenSize;
  const std::size_t cross = text.find('x');
  if (cross == text.npos) return false;
  // An unreadable number becomes 0, which the range check below refuses along with sides that are
  // too small or too large: 5000x720 clamps to 4096x720, differs from what was read and fails.
  size = {ParseNumber<int>(text.substr(0, cross)).value_or(0),
          ParseNumber<int>(text.substr(cross + 1)).value_or(0)};
  return size == glm::clamp(size, kSmallestSide, kLargestSide);
}

bool ReadSeed(std::string_view text, RuntimeOptions& options) {
  options.seed = ParseNumber<std::uint64_t>(text);
  return options.seed.has_value();
}

bool ReadLanguage(std::string_view text, RuntimeOptions& options) {
  options.language = text;
  const auto isLower = [](char letter) { return letter >= 'a' && letter <= 'z'; };
  // Only the form is checked: "de" passes, "DE" and "de-AT" do not.
  return (text.size() == 2 || text.size() == 3) && std::ranges::all_of(text, isLower);
}

bool ReadTopInset(std::string_view text, RuntimeOptions& options) {
  // Unreadable text becomes -1 and so fails the range check, while 0 remains a valid inset.
  options.topInset = ParseNumber<int>(text).value_or(-1);
  return options.topInset >= 0 && options.topInset <= kLargestSide;
}

bool ReadNow(std::string_view text, RuntimeOptions& options) {
  using namespace std::chrono;
  // A 0 stands for any digit and every other character for itself. The comparison also fixes the
  // length, so past it each field holds digits only and std::stoi cannot throw.
  constexpr std::string_view kShape = "0000-00-00T00:00:00";
  const auto fits = [](char is, char shape) {
    return shape == '0' ? is >= '0' && is <= '9' : is == shape;
  };
  if (!std::ranges::equal(text, kShape, fits)) return false;
  const auto field = [&](std::size_t at, std::size_t length = 2) {
    return std::stoi(std::string(text.substr(at, length)));
  };
  const year_month_day date = year(field(0, 4)) / field(5) / field(8);
  options.now = local_days(date) + hours(field(11)) + minutes(field(14)) + seconds(field(17));
  // The shape alone would let 2024-02-30T25:00:00 through; ok() refuses the day and the
  // comparisons refuse the hour.
  return date.ok() && field(11) < 24 && field(14) < 60 && field(17) < 60;
}

/// One option, as it is typed, explained and read.
struct Option {
  std::string_view name, value, meaning;
  /// False when the text is no such value.
  bool (*read)(std::string_view text, RuntimeOptions& options);
  // When set, a program that is not scripted leaves the option out of its help and reports it as
  // unknown.
  bool scriptedOnly = false;
};

constexpr Option kOptions[] = {
    {"--data-dir", "DIR", "the folder for the player's state ($XDG_DATA_HOME/spider)", ReadDataDir},
    {"--size", "WxH", "the logical screen, 240 to 4096 pixels a side (720x1280)", ReadSize},
    {"--deployment", "FILE", "a JSON file that overrides deployment settings", ReadDeployment},
    {"--seed", "N", "a whole number that fixes the random source", ReadSeed, true},
    {"--language", "CODE", "a code such as de, in place of the system's", ReadLanguage, true},
    {"--now", "TIME", "the clock's start, such as 2024-03-15T12:00:00", ReadNow, true},
    {"--top-inset", "PX", "the pixels that a notch takes at the top, as on a phone (0)",
     ReadTopInset, true},
};

const Option& FindOption(const Program& program, std::string_view name) {
  for (const Option& option : kOptions) {
    if (option.name == name && (program.scripted || !option.scriptedOnly)) return option;
  }
  throw UsageError(fmt::format("unknown option '{}'", name));
}

std::filesystem::path DefaultDataDir() {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::filesystem::path(value ? value : "");
  };
  // A relative XDG_DATA_HOME counts as unset, and HOME is tried next: /home/me gives
  // /home/me/.local/share/spider.
  if (const auto data = variable("XDG_DATA_HOME"); data.is_absolute()) return data / "spider";
  if (const auto home = variable("HOME"); !home.empty()) return home / ".local/share/spider";
  throw UsageError("neither XDG_DATA_HOME nor HOME is set, so --data-dir is needed");
}

void PrintHelp(const Program& program) {
  fmt::print("Usage: {} [OPTION]...\n{}\n\nOptions:\n", program.name, program.description);
  const auto row = [](std::string_view usage, std::string_view meaning) {
    // The usage column is 19 wide; the longest entry, "--deployment FILE", takes 17. A longer one
    // would push its meaning out of line.
    fmt::print("  {:<19}{}\n", usage, meaning);
  };
  for (const Option& option : kOptions) {
    if (option.scriptedOnly && !program.scripted) continue;
    row(fmt::format("{} {}", option.name, option.value), option.meaning);
  }
  row("--help", "print this text");
  row("--version", "print the version");
}

}  // namespace

CommandLine ParseCommandLine(const Program& program, std::span<const std::string> arguments) {
  RuntimeOptions options{.offScreen = program.scripted};
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string_view argument = *next++;
    // Help and version return at once: a mistake before them still throws, but what follows them
    // is not looked at.
    if (argument == "--help" || argument == "-h") return {CommandLine::Action::Help};
    if (argument == "--version") return {CommandLine::Action::Version};

    const std::size_t equals = argument.find('=');
    const Option& option = FindOption(program, argument.substr(0, equals));
    std::string_view value;
    // The next argument serves as the value unless it starts with "--". So "--seed --size" leaves
    // the seed without one and throws, while "--top-inset -5" reaches the reader, which refuses
    // it. After an equals sign the value may start with anything.
    if (equals != argument.npos) {
      value = argument.substr(equals + 1);
    } else if (next != arguments.end() && !next->starts_with("--")) {
      value = *next++;
    }
    if (value.empty()) throw UsageError(fmt::format("{} needs {}", option.name, option.meaning));
    if (!option.read(value, options)) {
      throw UsageError(fmt::format("{} needs {}, not '{}'", option.name, option.meaning, value));
    }
  }
  // Looked up only when no folder was given, so --data-dir works even where neither environment
  // variable is set.
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  return {CommandLine::Action::Run, options};
}

int RunProgram(const Program& program, int argc, char** argv,
               const std::function<void(RuntimeOptions)>& run) {
  try {
    // Skips argv[0], so argc must be at least 1.
    const auto [action, options] =
        ParseCommandLine(program, std::vector<std::string>(argv + 1, argv + argc));
    if (action == CommandLine::Action::Help) PrintHelp(program);
    if (action == CommandLine::Action::Version) fmt::print("{} {}\n", program.name, SPIDER_VERSION);
    if (action == CommandLine::Action::Run) run(options);
    return 0;
  } catch (const UsageError& error) {
    fmt::print(stderr, "{0}: {1}\nTry '{0} --help'.\n", program.name, error.what());
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program.name, error.what());
    return 1;
  }
}

}  // namespace vorqa::app
