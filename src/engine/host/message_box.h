#pragma once

#include <string>

namespace vorqa::engine {

/// Shows why the program ends, when there is a display and no terminal to read it in. Returns at
/// once: the box has a process of its own, so that no script ever waits for a click. Call it only
/// after the Runtime has ended.
void ShowLastMessage(const std::string& title, const std::string& message);

}  // namespace vorqa::engine
