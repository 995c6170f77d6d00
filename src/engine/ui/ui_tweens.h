#pragma once

#include <string>

#include "engine/tween/tween.h"

namespace vorqa::engine {

class Label;
class Slider;

namespace tween {

Tween SliderValue(Slider* slider, float to, float seconds);
/// Types the new text over the old one, character by character from the left.
Tween Text(Label* label, std::string to, float seconds);

}  // namespace tween
}  // namespace vorqa::engine
