/*
 * Parses a typed command line, finds its entry in a table and runs it on the driver, collecting
 * results in a JSON object. Words hands out arguments from left to right and reports a usage error
 * as std::invalid_argument, to which Run adds the command's usage. Answer turns failures into
 * replies, so a bad command does not end the session. The help text comes from the same table, so
 * a new entry appears there by itself.
 */
#include "drive/lib/protocol.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/json_fwd.h"
#include "engine/core/parse.h"

namespace vorqa::drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";
/// Beyond this the clock's arithmetic would overflow long before a wait ended.
constexpr double kLargestNumber = 1e9;

/// The words of a command line, read from the left. A missing or wrong one throws.
class Words {
 public:
  // Trailing blanks go first, so that End finds nothing after the last argument and Rest returns
  // no padding. In a line of blanks npos + 1 wraps to 0, which leaves it empty. The words are
  // views into the line, which must outlive them.
  explicit Words(std::string_view line)
      : rest_(line.substr(0, line.find_last_not_of(kBlanks) + 1)) {}

  std::string_view Next() { return Take(kBlanks); }
  /// All that is left, which may hold spaces.
  std::string_view Rest() { return Take(""); }

  double Number() {
    const std::string_view word = Next();
    const std::optional<double> number = ParseNumber<double>(word);
    // NaN would fail both comparisons, so it is refused like a negative number.
    if (number && *number >= 0 && *number <= kLargestNumber) return *number;
    throw std::invalid_argument(fmt::format("'{}' is no number from 0 up", word));
  }
  Vec2 Point() {
    // Read in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated, and two calls inside Vec2(...) could swap x and y.
    const double x = Number();
    return Vec2(x, Number());
  }

  /// Passes on the last argument once it is sure that it was the last.
  template <class T>
  T Last(T argument) const {
    End();
    return argument;
  }
  void End() const {
    if (!rest_.empty()) throw std::invalid_argument("too many arguments");
  }

 private:
  std::string_view Take(std::string_view until) {
    // When only blanks are left the search gives npos, which min cuts down to the length that can
    // be removed.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
    if (rest_.empty()) throw std::invalid_argument("too few words");
    // If no stop character is found, substr gets npos and takes all that is left, so the last word
    // needs no blank after it.
    const std::string_view word = rest_.substr(0, rest_.find_first_of(until));
    rest_.remove_prefix(word.size());
    return word;
  }

  std::string_view rest_;
};

Key KeyNamed(std::string_view name) {
  if (name == "back") return Key::Back;
  if (name == "z") return Key::Z;
  throw std::invalid_argument(fmt::format("unknown key '{}'", name));
}

// Both points are read and the end of the line checked before the finger moves, so a faulty line
// has no effect on the game.
void Drag(Driver& driver, Words& words, Json&) {
  const Vec2 from = words.Point();
  driver.Drag(from, words.Last(words.Point()));
}

/// Adds a point to an object, in whole pixels.
Json At(Vec2 point, Json object) {
  object["x"] = std::lround(point.x);
  object["y"] = std::lround(point.y);
  return object;
}

Json Describe(const PileState& pile) {
  Json described = At(pile.point, Json::object());
  described["cards"] = Json::array();
  // Bound by position, so this must follow the order of CardState's fields.
  for (const auto& [id, up, point] : pile.cards)
    described["cards"].push_back(At(point, {{"id", id}, {"up", up}}));
  return described;
}

void State(Driver& driver, Words& words, Json& answer) {
  words.End();
  const ScreenState state = driver.State();
  answer["panels"] = state.panels;
  // Set even when there are no buttons, so that a reader finds an empty list and not a missing
  // field.
  answer["buttons"] = Json::array();
  for (const auto& [name, point] : state.buttons)
    answer["buttons"].push_back(At(point, {{"name", name}}));
  answer["texts"] = state.texts;
  answer["piles"] = Json::object();
  for (const PileState& pile : state.piles) answer["piles"][pile.name] = Describe(pile);
}

/// One command, as it is typed, explained and carried out.
struct Command {
  std::string_view name, arguments, effect;
  // A plain function pointer, so the lambdas in the table cannot capture; what they need must come
  // through the three parameters.
  void (*run)(Driver& driver, Words& words, Json& answer);
};

constexpr Command kCommands[] = {
    {"wait", "S", "runs S seconds of frames",
     [](Driver& driver, Words& words, Json&) { driver.Wait(words.Last(words.Number())); }},
    {"settle", "", "runs until the table has finished its deal, move, collect or wand",
     [](Driver& driver, Words& words, Json&) {
       words.End();
       driver.Settle();
     }},
    {"tap", "X Y", "a finger down and up",
     [](Driver& driver, Words& words, Json&) { driver.Tap(words.Last(words.Point())); }},
    {"drag", "X1 Y1 X2 Y2", "a finger from one point to another", Drag},
    {"press", "NAME", "taps the topmost visible button of that name",
     [](Driver& driver, Words& words, Json&) { driver.Press(words.Rest()); }},
    {"key", "back|z", "a key down and up",
     [](Driver& driver, Words& words, Json&) { driver.PressKey(KeyNamed(words.Rest())); }},
    {"pause", "S", "S seconds in the background, then the return",
     [](Driver& driver, Words& words, Json&) { driver.Pause(words.Last(words.Number())); }},
    {"shot", "FILE", "saves the screen as PNG",
     [](Driver& driver, Words& words, Json&) { driver.Shot(words.Rest()); }},
    {"state", "", "lists what is on the screen", State},
};

void Run(Driver& driver, std::string_view line, Json& answer) {
  Words words(line);
  const std::string_view name = words.Next();
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) {
    throw std::runtime_error(fmt::format("unknown command '{}'", name));
  }
  // Only wrong arguments get the usage added: "wait" alone answers "too few words; write: wait S".
  // Other exceptions pass through unchanged.
  try {
    command->run(driver, words, answer);
  } catch (const std::invalid_argument& error) {
    throw std::runtime_error(
        fmt::format("{}; write: {} {}", error.what(), name, command->arguments));
  }
}

}  // namespace

std::string Answer(Driver& driver, std::string_view line) {
  Json answer = {{"ok", true}};
  try {
    Run(driver, line, answer);
  } catch (const std::exception& error) {
    // Replaces the whole object, so results gathered before the failure are not sent as if
    // complete.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // An error can quote typed bytes that are not valid UTF-8. With `replace` these become
  // replacement characters; the default handler would throw here, outside the try. The indent of
  // -1 keeps the answer on one line.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string DescribeCommands() {
  std::string text;
  for (const Command& command : kCommands) {
    const std::string usage = fmt::format("{} {}", command.name, command.arguments);
    // Pads the usage to 19 columns so that the effects line up; the longest, "drag X1 Y1 X2 Y2",
    // takes 16.
    text += fmt::format("\n  {:<19}{}", usage, command.effect);
  }
  return text;
}

}  // namespace vorqa::drive
