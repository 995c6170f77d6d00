#include "pack/lib/sounds.h"

#include <iomanip>
#include <sstream>

namespace vorqa::pack {
namespace {

constexpr std::string_view kEncode = "out.wav -C 128 out.mp3";

void RunLine(const Scratch& scratch, const std::string& line) {
  // -R seeds the noise and the dither, so that a recipe always gives the same sound.
  std::vector<std::string> command = {"sox", "-R"};
  const std::size_t bare = command.size();
  std::istringstream words(line);
  for (std::string word; words >> std::quoted(word) && !word.starts_with('#');) {
    command.push_back(word);
  }
  if (command.size() > bare) scratch.Run(command);
}

}  // namespace

std::string Synthesise(const std::string& recipe, const Cache& cache) {
  const std::string script = fmt::format("{}\n{}", recipe, kEncode);
  return cache.Get("sound " + script, [&] {
    const Scratch scratch;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) RunLine(scratch, line);
    return ReadFile(scratch / "out.mp3");
  });
}

}  // namespace vorqa::pack
