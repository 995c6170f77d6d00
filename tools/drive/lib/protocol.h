#pragma once

#include <string>
#include <string_view>

#include "drive/lib/driver.h"

namespace vorqa::drive {

/// Carries out one command line and gives its answer, one line of JSON. It does not throw.
std::string Answer(Driver& driver, std::string_view line);

/// The commands, one a line, for the program's help.
std::string DescribeCommands();

}  // namespace vorqa::drive
