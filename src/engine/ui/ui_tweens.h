#pragma once

#include <string>

#include "engine/tween/tween.h"

namespace vorqa::engine {

class Label;
class Slider;

namespace tween {

Tween SliderValue(Slider* slider, float to, float seconds);
/// Puts the new text over the old one from the left, word by word, so that no number is ever a mix
/// of two.
Tween Text(Label* label, std::string to, float seconds);

}  // namespace tween
}  // namespace vorqa::engine
