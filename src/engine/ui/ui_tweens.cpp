#include "engine/ui/ui_tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/text/utf8.h"

namespace vorqa::engine::tween {

Tween SliderValue(Slider* slider, float to, float seconds) {
  return Tween(slider, seconds, [=]() -> Tween::Step {
    return [=, from = slider->Value()](float t) { slider->SetValue(std::lerp(from, to, t)); };
  });
}

Tween Text(Label* label, std::string to, float seconds) {
  return Tween(label, seconds, [label, after = DecodeUtf8(to)]() -> Tween::Step {
    return [label, after, before = DecodeUtf8(label->text)](float t) {
      const std::size_t length = std::max(before.size(), after.size());
      const std::size_t typed = std::lround(std::clamp(t, 0.f, 1.f) * length);
      label->text =
          EncodeUtf8(after.substr(0, typed) + before.substr(std::min(typed, before.size())));
    };
  });
}

}  // namespace vorqa::engine::tween
