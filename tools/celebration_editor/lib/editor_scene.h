#pragma once

#include <string>

namespace vorqa::celebration {

/// Puts the editor into the running Runtime's empty scene. Its Save and Read use `fileName` +
/// ".json".
void OpenEditorScene(std::string fileName);

}  // namespace vorqa::celebration
