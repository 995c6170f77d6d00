#include "engine/host/message_box.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace vorqa::engine {
namespace {

constexpr std::size_t kLineLength = 70;
/// A box that nobody closes goes by itself.
constexpr unsigned kSecondsShown = 120;

/// The box breaks no lines of its own.
std::string Wrapped(std::string text) {
  for (std::size_t start = 0; text.size() - start > kLineLength;) {
    std::size_t blank = text.rfind(' ', start + kLineLength);
    if (blank == text.npos || blank < start) blank = text.find(' ', start);
    if (blank == text.npos) break;
    text[blank] = '\n';
    start = blank + 1;
  }
  return text;
}

/// Whoever reads the program's output waits until every copy of it is closed.
void LetGoOfOutput() {
  const int nowhere = open("/dev/null", O_RDWR);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
  closefrom(STDERR_FILENO + 1);
}

}  // namespace

void ShowLastMessage(const std::string& title, const std::string& message) {
  const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  if (!hasDisplay || isatty(STDERR_FILENO) || fork() != 0) return;

  LetGoOfOutput();
  // SDL shows the box from a further process, which has to end with this one.
  if (setsid() >= 0) std::signal(SIGALRM, [](int) { kill(0, SIGKILL); });
  alarm(kSecondsShown);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(message).c_str(), nullptr);
  _exit(0);
}

}  // namespace vorqa::engine
