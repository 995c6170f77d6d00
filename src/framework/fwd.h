#pragma once

#include "engine/core/fwd.h"

namespace vorqa {
namespace framework {

class AbstractCommand;
class Architecture;

}  // namespace framework

// Like the engine's, the framework's names are used unqualified throughout the game.
using namespace framework;

}  // namespace vorqa
