#include "app/startup/entry_scene.h"

namespace vorqa::app {

void OpenEntryScene() {}

}  // namespace vorqa::app
