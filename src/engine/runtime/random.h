#pragma once

#include <cstdint>
#include <string>

#include "engine/core/fwd.h"

namespace vorqa::engine {

/// A random source whose sequence depends on its seed alone, on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// Uniform in [min, end); `min` when the range is empty.
  int Int(int min, int end);
  /// Uniform in [min, max].
  float Float(float min, float max);
  /// 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
  std::string Guid();

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

/// The running Runtime's random source.
Random& GetRandom();

}  // namespace vorqa::engine
