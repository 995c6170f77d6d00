#pragma once

#include "framework/fwd.h"

namespace vorqa::shell {}
namespace vorqa::spider {}

namespace vorqa::table {

// The table is the view of the rules and speaks in the shell's events.
using namespace shell;
using namespace spider;

class CommonCard;
class SpiderCardsContainer;

}  // namespace vorqa::table
