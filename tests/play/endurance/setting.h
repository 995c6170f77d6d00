#pragma once

#include <cstdlib>
#include <string>

namespace vorqa::test {

/// A number from the environment that lengthens or reseeds a run.
inline int Setting(const char* variable, int usual) {
  const char* text = std::getenv(variable);
  return text ? std::stoi(text) : usual;
}

}  // namespace vorqa::test
