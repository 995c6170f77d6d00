#include "app/options/command_line.h"
#include "app/startup/entry_scene.h"
#include "engine/host/window.h"

namespace vorqa::app {
namespace {

constexpr Program kSpider{
    .name = "spider",
    .description =
        "Plays Spider Solitaire. The left mouse button is the finger; Escape goes back."};

void Play(RuntimeOptions options) {
  Runtime runtime(std::move(options));
  Window window(runtime, "Spider Solitaire");
  OpenEntryScene();
  window.Run();
  if (!runtime.QuitError().empty()) throw std::runtime_error(runtime.QuitError());
}

}  // namespace
}  // namespace vorqa::app

int main(int argc, char** argv) {
  return vorqa::app::RunProgram(vorqa::app::kSpider, argc, argv, vorqa::app::Play);
}
