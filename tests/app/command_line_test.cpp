/*
 * Checks ParseCommandLine from both sides: a full set of options lands in the right fields of
 * RuntimeOptions, and each mistaken command line throws a UsageError that names the argument at
 * fault.
 */
#include "app/options/command_line.h"

#include <gmock/gmock.h>

namespace vorqa::test {
namespace {

using namespace std::chrono_literals;
using Arguments = std::vector<std::string>;

constexpr app::Program kGame{"spider"};
// The true makes the parser take options such as --seed, which kGame refuses in the last test.
constexpr app::Program kScripted{"drive", "", true};

TEST(CommandLine, ReadsEveryOptionInBothForms) {
  const RuntimeOptions options =
      ParseCommandLine(kScripted, Arguments{"--data-dir", "a b", "--size=1080x2400", "--deployment",
                                            "d.json", "--seed", "7", "--language=de", "--now",
                                            "2024-02-29T23:59:01", "--top-inset", "80"})
          .options;
  EXPECT_EQ(options.dataDir, "a b");
  EXPECT_EQ(options.screenSize, IVec2(1080, 2400));
  EXPECT_EQ(options.deploymentFile, "d.json");
  EXPECT_EQ(options.seed, 7u);
  EXPECT_EQ(options.language, "de");
  // 2024 is a leap year, so 29 February must pass here, while the same day of 2023 is among the
  // mistakes below.
  EXPECT_EQ(options.now, std::chrono::local_days(2024y / 2 / 29) + 23h + 59min + 1s);
  EXPECT_EQ(options.topInset, 80);
}

TEST(CommandLine, AMistakeNamesItsOption) {
  // The first argument of a row is the text that the message must contain. In the fourth row
  // --size may not pass as the value of --data-dir.
  const Arguments mistakes[] = {
      {"--sise", "1x1"},
      {"stray"},
      {"--data-dir"},
      {"--data-dir", "--size"},
      {"--size", "720"},
      {"--size", "720x1280x"},
      {"--size", "0x999"},
      {"--size", "720x99999"},
      {"--seed", "-1"},
      {"--language", "../de"},
      {"--now", "today"},
      {"--now", "2023-02-29T12:00:00"},
      {"--now", "2024-01-01T24:00:00"},
      {"--top-inset", "-5"},
  };
  for (const Arguments& arguments : mistakes) {
    EXPECT_THAT([&] { ParseCommandLine(kScripted, arguments); },
                ::testing::ThrowsMessage<app::UsageError>(::testing::HasSubstr(arguments[0])))
        << arguments.back();
  }
  EXPECT_THROW(ParseCommandLine(kGame, Arguments{"--seed", "1"}), app::UsageError);
}

}  // namespace
}  // namespace vorqa::test
