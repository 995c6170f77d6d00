/*
 * Answers commands from standard input until it ends, keeping one Driver throughout so that a
 * command continues where the last one left the game. A quit with an error, or callbacks that
 * threw, are raised after the input has ended.
 */
#include <fmt/format.h>

#include <iostream>

#include "app/options/command_line.h"
#include "drive/lib/protocol.h"

namespace vorqa::drive {
namespace {

constexpr const char* kDescription =
    "Runs the game off screen. Reads one command a line and answers each with a line of JSON.\n"
    "Points are logical pixels from the top left.\n\n"
    "Commands:";

void Serve(RuntimeOptions options) {
  Driver driver(std::move(options));
  for (std::string line; std::getline(std::cin, line);) {
    if (line.find_first_not_of(" \t\r") == line.npos) continue;
    // std::endl flushes, so a program at the other end of a pipe gets the answer before it must
    // send its next command.
    std::cout << Answer(driver, line) << std::endl;
  }
  const Runtime& runtime = driver.runtime();
  if (!runtime.QuitError().empty()) throw std::runtime_error(runtime.QuitError());
  if (const int failures = runtime.FailureCount()) {
    throw std::runtime_error(fmt::format("{} callbacks threw; see the log above", failures));
  }
}

}  // namespace
}  // namespace vorqa::drive

int main(int argc, char** argv) {
  using namespace vorqa;
  const std::string description = drive::kDescription + drive::DescribeCommands();
  return app::RunProgram({"drive", description, true}, argc, argv, drive::Serve);
}
