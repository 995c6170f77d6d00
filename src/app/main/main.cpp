/*
 * Describes the program and hands RunProgram a function that builds the runtime, the window and
 * the first scene, then runs the window's loop.
 */
#include "app/options/command_line.h"
#include "app/startup/entry_scene.h"
#include "engine/host/message_box.h"
#include "engine/host/window.h"

namespace vorqa::app {
namespace {

constexpr char kTitle[] = "Spider Solitaire";
constexpr Program kSpider{
    .name = "spider",
    .description =
        "Plays Spider Solitaire. The left mouse button is the finger; Escape goes back."};

// The handler covers the whole function, so window and runtime are already destroyed when the
// message is shown. Rethrowing lets RunProgram print the failure and return 1.
void Play(RuntimeOptions options) try {
  Runtime runtime(std::move(options));
  Window window(runtime, kTitle);
  OpenEntryScene();
  window.Run();
  // An error that the runtime kept while the loop ran becomes an exception here.
  if (!runtime.QuitError().empty()) throw std::runtime_error(runtime.QuitError());
} catch (const std::exception& failure) {
  ShowLastMessage(kTitle, failure.what());
  throw;
}

}  // namespace
}  // namespace vorqa::app

int main(int argc, char** argv) {
  return vorqa::app::RunProgram(vorqa::app::kSpider, argc, argv, vorqa::app::Play);
}
