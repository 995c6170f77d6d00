#pragma once

#include <span>
#include <string_view>

#include "engine/draw/graphic.h"
#include "framework/fwd.h"

namespace vorqa::framework {

/// Draws nothing, and stops the pointer over its node's rectangle.
class Empt4Raycast final : public Graphic {
 public:
  Empt4Raycast() { catchesPointer = true; }

  void Paint(Painter&) override {}
};

/// Shows a number with one picture for each digit; a RowLayout on its node lines them up.
class PictureNumber final : public Component {
 public:
  /// Adds a child from the template for each digit, and none for a negative number. In the
  /// pictures' `path`, "{0}" stands for the digit.
  void GetNumber(std::string_view path, int num, std::string_view templatePath);
};

/// Bends the label on its node into an arch.
class CurvedText final : public Component {
 public:
  /// From the middle of the text down to the centre of the circle.
  int radius = 10;

  void RingText(std::span<Vertex> vertices) const;
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace vorqa::framework
