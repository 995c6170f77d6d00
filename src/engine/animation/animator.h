#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace vorqa::engine {

/// Plays one named keyframe clip at a time on the nodes below it (see docs/content.md).
class Animator final : public Component {
 public:
  /// Starts a clip from its beginning, which is applied at once. Throws for an unknown name.
  void Play(std::string_view name);
  /// Leaves everything where it is.
  void Stop();
  /// Plays the clip that the trigger leads to.
  void SetTrigger(std::string_view trigger);
  /// The speed parameter scales the clip's time; it is 1 until set.
  void SetFloat(std::string_view parameter, float value);

  /// The clip that is playing; empty once it has ended.
  const std::string& CurrentClip() const { return current_; }

  void Describe(Fields& fields) override;

  /// The frame's step for all running animators.
  static void AdvanceAll(float seconds);

 private:
  struct Triggers : std::map<std::string, std::string, std::less<>> {};
  friend void ReadField(const FieldValue& value, Triggers& triggers);

  void OnEnable() override;
  void OnDisable() override;
  void Advance(float seconds);
  void Apply();

  Clips clips_;
  Triggers triggers_;
  std::string firstClip_;
  std::string speedParameter_;

  std::string current_;
  std::shared_ptr<const Clip> clip_;
  std::shared_ptr<const std::vector<std::function<void(Vec4)>>> writers_;  // one for each track
  float time_ = 0;
  float speed_ = 1;
};

}  // namespace vorqa::engine
