#pragma once

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace vorqa::test {

/// The bytes of an MP3 file with a loud tone; `format` is sox's options for it.
inline std::string ToneMp3(double seconds, std::string_view format = "-r 44100 -c 1") {
  const TempDir folder;
  const std::filesystem::path file = folder.path() / "tone.mp3";
  const std::string command =
      fmt::format("sox -n {} '{}' synth {} sine 440 vol 0.8", format, file.string(), seconds);
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
  return ReadFile(file);
}

}  // namespace vorqa::test
