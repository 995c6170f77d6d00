/*
 * Builds tweens whose outer function captures the starting state when it runs, not when the tween
 * is made, and returns the step that maps progress to a value or a text.
 */
#include "engine/ui/ui_tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace vorqa::engine::tween {
namespace {

/// Each with the space before it.
std::vector<std::string> Words(const std::string& text) {
  // Starting with one empty word, "a b" gives "a" and " b", so joining the words restores the text
  // exactly.
  std::vector<std::string> words(1);
  for (const char byte : text) {
    if (byte == ' ') words.emplace_back();
    words.back() += byte;
  }
  return words;
}

}  // namespace

Tween SliderValue(Slider* slider, float to, float seconds) {
  return Tween(slider, seconds, [=]() -> Tween::Step {
    return [=, from = slider->Value()](float t) { slider->SetValue(std::lerp(from, to, t)); };
  });
}

Tween Text(Label* label, std::string to, float seconds) {
  return Tween(label, seconds, [label, after = Words(to)]() -> Tween::Step {
    return [label, after, before = Words(label->text)](float t) {
      const std::size_t length = std::max(before.size(), after.size());
      // With 5 words at t = 0.5, 2.5 rounds to 3: three new words, then the old ones.
      const std::size_t typed = std::lround(std::clamp(t, 0.f, 1.f) * length);
      label->text.clear();
      for (std::size_t i = 0; i < length; ++i) {
        const auto& words = i < typed ? after : before;
        if (i < words.size()) label->text += words[i];
      }
    };
  });
}

}  // namespace vorqa::engine::tween
