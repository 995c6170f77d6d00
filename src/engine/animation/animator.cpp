/*
 * Runs keyframe clips over a tree of nodes. Play binds a clip's tracks to writer functions;
 * AdvanceAll then moves each playing animator's time on, and Apply writes the values for that
 * time. A clip that runs out is stopped, and the one it names as next is started.
 */
#include "engine/animation/animator.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/scene/running_list.h"
#include "engine/template/fields.h"

namespace vorqa::engine {

REGISTER_COMPONENT(Animator);

void ReadField(const FieldValue& value, Animator::Triggers& triggers) {
  for (const auto& [trigger, clip] : value.Members()) clip.Read(triggers[trigger]);
}

void Animator::Describe(Fields& fields) {
  fields("clips", clips_);
  fields("triggers", triggers_);
  fields("play", firstClip_);
  fields("speedParameter", speedParameter_);
}

void Animator::Play(std::string_view name) {
  const auto found = clips_.find(name);
  if (found == clips_.end()) {
    throw std::invalid_argument("no clip '" + std::string(name) + "' on " + node()->Path());
  }
  // All tracks are bound before any member changes, so a throw here leaves the clip that was
  // playing as it was.
  std::vector<std::function<void(Vec4)>> writers;
  for (const Track& track : found->second->tracks) writers.push_back(BindTrack(track, node()));
  writers_ = std::make_shared<decltype(writers)>(std::move(writers));
  current_ = found->first;
  clip_ = found->second;
  time_ = 0;
  Apply();
}

void Animator::Stop() {
  current_.clear();
  clip_ = nullptr;
}

void Animator::SetTrigger(std::string_view trigger) {
  const auto found = triggers_.find(trigger);
  // A trigger that is not in the table is taken as a clip's name.
  Play(found == triggers_.end() ? trigger : found->second);
}

void Animator::SetFloat(std::string_view parameter, float value) {
  if (parameter == speedParameter_) speed_ = value;
}

void Animator::OnEnable() {
  RunningList<Animator>::Add(this);
  if (!clip_ && !firstClip_.empty()) Play(firstClip_);
}

void Animator::OnDisable() {
  RunningList<Animator>::Remove(this);
  Stop();
}

void Animator::AdvanceAll(float seconds) {
  // Iterates over a copy, since a step can enable or disable animators and so change the list.
  for (Animator* animator : std::vector(RunningList<Animator>::All())) {
    if (animator->clip_) Guard("an animator", [&] { animator->Advance(seconds); });
  }
}

void Animator::Advance(float seconds) {
  const auto clip = clip_;
  time_ += seconds * speed_;
  // With a length of 2, time 2.5 becomes 0.5; a length of zero would make fmod return NaN.
  if (clip->loop && clip->length > 0) time_ = std::fmod(time_, clip->length);
  Apply();
  // If a callback has started another clip, stopping now would end that one instead.
  if (clip_ != clip || clip->loop || time_ < clip->length) return;
  Stop();
  if (!clip->next.empty()) Play(clip->next);
}

void Animator::Apply() {
  // Activating a node runs callbacks, which may play another clip.
  const auto clip = clip_;
  // Play replaces writers_, so this copy keeps the running function alive.
  const auto writers = writers_;
  for (std::size_t i = 0; i < writers->size() && clip_ == clip; ++i) {
    (*writers)[i](clip->tracks[i].ValueAt(time_));
  }
}

}  // namespace vorqa::engine
