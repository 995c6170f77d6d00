#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace vorqa::engine {

class FieldValue;

/// The values that one property of one node takes over time.
struct Track {
  struct Key {
    float time = 0;
    Vec4 value{};
    Ease ease = Ease::Linear;  ///< On the way to this key.
  };

  /// Holds the first and the last value outside the keys.
  Vec4 ValueAt(float time) const;

  std::string nodePath;
  std::string property;
  std::vector<Key> keys;  ///< At least one, by time.
};

/// A named animation of an Animator; docs/content.md has its form.
struct Clip {
  std::vector<Track> tracks;
  float length = 0;
  bool loop = false;
  std::string next;  ///< The clip that follows it, if any.
};

using Clips = std::map<std::string, std::shared_ptr<const Clip>, std::less<>>;

void ReadField(const FieldValue& value, Clips& clips);

/// What writes a track's values into the tree below `root`. Throws when the track names nothing
/// there.
std::function<void(Vec4)> BindTrack(const Track& track, Node* root);

}  // namespace vorqa::engine
