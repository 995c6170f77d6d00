#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/runtime/runtime.h"

namespace vorqa::app {

/// A program that runs the game.
struct Program {
  std::string_view name;
  /// What its help says above the options.
  std::string_view description;
  /// It runs off screen on a virtual clock, and also takes --seed, --language, --now and
  /// --top-inset.
  bool scripted = false;
};

/// What a program was asked to do.
struct CommandLine {
  enum class Action { Run, Help, Version };

  Action action = Action::Run;
  RuntimeOptions options;
};

/// A mistake in the arguments, explained for whoever typed them.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Takes "--name value" and "--name=value". Throws UsageError.
CommandLine ParseCommandLine(const Program& program, std::span<const std::string> arguments);

/// The body of `main`: answers --help and --version, else calls `run`. Prints what that throws, and
/// gives the exit status: 2 for wrong arguments, 1 for any other failure.
int RunProgram(const Program& program, int argc, char** argv,
               const std::function<void(RuntimeOptions)>& run);

}  // namespace vorqa::app
