/*
 * Takes an optional name from the command line and runs the editor in a window until it is closed.
 * Help that was asked for goes to standard output with exit code 0, a wrong call prints the same
 * text to standard error with 2, and an exception ends the program with 1.
 */
#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "celebration_editor/lib/editor_scene.h"
#include "engine/host/window.h"

namespace {

using namespace vorqa;

constexpr char kHelp[] = R"(Usage: celebration_editor [NAME]
Lays out a victory celebration and saves it as NAME.json (celebration.json).

A click lays a way point or a card; the mouse wheel turns the last one.

  Lay    what a click lays: a point, a card or nothing
  Lines  shows or hides the lines that join them
  Type   the next kind of animation
  Undo   takes the last one back, and Clear all of them
  Save   writes NAME.json
  Read   plays NAME.json, and Apply then makes it the one being edited
  Demo   plays what is being edited, through AnimJsonTemporary.json, until Stop
)";

void Edit(std::filesystem::path name) {
  // The editor adds the ending itself, so without this "party.json" would be saved as
  // "party.json.json".
  if (name.extension() == ".json") name.replace_extension();
  // A data folder of its own leaves the player's games alone.
  Runtime runtime({.dataDir = DefaultContentDir().parent_path() / "celebration_editor_data",
                   .offScreen = false});
  Window window(runtime, "Celebration editor");
  celebration::OpenEditorScene(name);
  window.Run();
  // An error that ended the run is only recorded in the runtime. Throwing it here takes it to
  // main's handler and the exit code.
  if (!runtime.QuitError().empty()) throw std::runtime_error(runtime.QuitError());
}

}  // namespace

int main(int argc, char** argv) try {
  const std::string name = argc > 1 ? argv[1] : "celebration";
  if (argc > 2 || name.empty() || name.starts_with('-')) {
    const bool asked = name == "--help" || name == "-h";
    fmt::print(asked ? stdout : stderr, "{}", kHelp);
    return asked ? 0 : 2;
  }
  Edit(name);
} catch (const std::exception& error) {
  fmt::print(stderr, "celebration_editor: {}\n", error.what());
  return 1;
}
