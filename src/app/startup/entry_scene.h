#pragma once

namespace vorqa::app {

/// Puts into the running Runtime's empty scene what starts the game.
void OpenEntryScene();

}  // namespace vorqa::app
