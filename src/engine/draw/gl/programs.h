#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vorqa::engine {

/// Compiles shaders on first use. They last as long as the GL context.
class Programs {
 public:
  /// The program of a fragment shader, which also sees the vertices' `tint` (see Shader). Throws,
  /// with the compiler's message, when it is wrong.
  unsigned Get(std::string_view fragment, int pass = 0);

 private:
  std::map<std::pair<int, std::string>, unsigned> programs_;
};

}  // namespace vorqa::engine
