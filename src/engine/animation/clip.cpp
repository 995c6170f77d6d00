/*
 * Reads clips from JSON and turns their tracks into functions that write to nodes and component
 * fields. Every value travels as a Vec4, and a Property converts it to and from the real type.
 * ReadTrack binds each track once while loading, just to check it; an Animator calls BindTrack
 * again for the writers it uses, and feeds them from Track::ValueAt.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/template/registry.h"

namespace vorqa::engine {
namespace {

/// A property of any type, seen as four numbers.
struct Property {
  // Needed only by tracks that animate a single axis, which must keep the other components.
  std::function<Vec4()> get;
  std::function<void(Vec4)> set;
};

template <int N>
Vec4 Widen(glm::vec<N, float> vector) {
  Vec4 wide{};
  for (int axis = 0; axis < N; ++axis) wide[axis] = vector[axis];
  return wide;
}

// An unknown name gives an empty Property; BindTrack recognises it by the missing setter and
// throws.
Property NodeProperty(Node* node, std::string_view name) {
  if (name == "position") {
    return {[=] { return Vec4(node->AnchoredPosition(), 0, 0); },
            [=](Vec4 value) { node->SetAnchoredPosition(value); }};
  }
  if (name == "rotation") {
    return {[=] { return Widen(node->LocalEuler()); },
            [=](Vec4 value) { node->SetLocalEuler(value); }};
  }
  if (name == "scale") {
    return {[=] { return Widen(node->LocalScale()); },
            [=](Vec4 value) {
              // The z scale stays what it is, so a track can change only x and y.
              node->SetLocalScale({value.x, value.y, node->LocalScale().z});
            }};
  }
  if (name == "size") {
    return {[=] { return Widen(node->SizeDelta()); },
            [=](Vec4 value) { node->SetSizeDelta(value); }};
  }
  if (name == "active") {
    // On from a key that says true until the next one that says false.
    return {[] { return Vec4{}; }, [=](Vec4 value) { node->SetActive(value.x != 0); }};
  }
  return {};
}

template <int N>
Property VectorProperty(void* address) {
  auto* vector = static_cast<glm::vec<N, float>*>(address);
  return {[=] { return Widen(*vector); }, [=](Vec4 value) { *vector = value; }};
}

// The functions hold raw pointers into the component, so they may run only while it lives;
// BindTrack's writer checks that first.
Property FieldProperty(const Fields::Field& field) {
  if (*field.type == typeid(float)) {
    auto* number = static_cast<float*>(field.address);
    return {[=] { return Vec4(*number); }, [=](Vec4 value) { *number = value.x; }};
  }
  if (*field.type == typeid(Color)) {
    auto* color = static_cast<Color*>(field.address);
    return {[=] { return Vec4(color->r, color->g, color->b, color->a); },
            [=](Vec4 value) {
              *color = {value.r, value.g, value.b, value.a};
            }};
  }
  if (*field.type == typeid(Vec2)) return VectorProperty<2>(field.address);
  if (*field.type == typeid(Vec3)) return VectorProperty<3>(field.address);
  return {};
}

/// The node's own property of that name, or the field that "Component.field" names, and its owner.
std::pair<Object*, Property> FindProperty(Node* node, std::string_view name) {
  // The first dot separates component and field. An axis suffix must be gone by now: BindTrack
  // cuts "Image.color.a" to "Image.color".
  const std::size_t dot = name.find('.');
  if (dot == name.npos) return {node, NodeProperty(node, name)};
  for (const auto& component : node->Components()) {
    if (RegisteredName(*component) != name.substr(0, dot)) continue;
    for (const Fields::Field& field : ListFields(*component)) {
      if (field.name == name.substr(dot + 1)) return {component.get(), FieldProperty(field)};
    }
  }
  return {};
}

// A string is a colour and true becomes 1 in all components. What is neither boolean, number nor
// string is read as a Vec3 and gets a w of 0.
Vec4 ReadKeyValue(const FieldValue& value) {
  const Json& json = value.json();
  if (json.is_boolean()) return Vec4(value.As<bool>());
  if (json.is_number()) return value.As<Vec4>();
  if (!json.is_string()) return Widen(value.As<Vec3>());
  const auto color = value.As<Color>();
  return {color.r, color.g, color.b, color.a};
}

Track::Key ReadKey(const FieldValue& value) {
  const std::vector<FieldValue> items = value.Items();
  if (items.size() != 2 && items.size() != 3) value.Fail("expected [seconds, value, ease]");
  // Two items mean a linear key. The ease shapes the way to its own key, so on the first key it
  // has no effect.
  const auto ease = items.size() == 3 ? ParseEase(items[2].As<std::string>()) : Ease::Linear;
  if (!ease) value.Fail("no such ease");
  return {items[0].As<float>(), ReadKeyValue(items[1]), *ease};
}

Track ReadTrack(const std::string& name, const FieldValue& value) {
  const std::size_t colon = name.rfind(':');
  // "Panel/Icon:position.x" gives the path "Panel/Icon" and the property "position.x".
  Track track{name.substr(0, colon), name.substr(colon + 1)};
  for (const FieldValue& key : value.Items()) track.keys.push_back(ReadKey(key));
  // ValueAt searches the keys by bisection and ReadClip takes the last one's time as the track's
  // end, so both rely on this order. Equal times are allowed and make the value jump.
  if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Track::Key::time)) {
    value.Fail("expected keys in the order of their times");
  }
  // A single number is an angle about z: 45 becomes (0, 0, 45). The first key decides for the
  // whole track.
  if (track.property == "rotation" && value.json()[0][1].is_number()) {
    for (Track::Key& key : track.keys) key.value = {0, 0, key.value.z, 0};
  }
  // The writer is dropped; the call makes a wrong node or property fail at loading instead of at
  // Play.
  BindTrack(track, value.FindNode("."));
  return track;
}

Clip ReadClip(const FieldValue& value) {
  Clip clip;
  for (const auto& [key, member] : value.Members()) {
    if (key == "loop") {
      member.Read(clip.loop);
    } else if (key == "next") {
      member.Read(clip.next);
    } else if (key == "tracks") {
      for (const auto& [name, keys] : member.Members())
        clip.tracks.push_back(ReadTrack(name, keys));
    } else {
      throw std::runtime_error("a clip has no member '" + key + "'");
    }
  }
  // The longest track sets the length: with tracks ending at 0.5 and 2 it is 2, and the shorter
  // one holds its last value. Without tracks it stays 0.
  for (const Track& track : clip.tracks)
    clip.length = std::max(clip.length, track.keys.back().time);
  return clip;
}

}  // namespace

Vec4 Track::ValueAt(float time) const {
  // Finds the first key later than `time`, so the divisor below is above zero even where keys
  // share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end() || property == "active") return last.value;
  // From value 0 at time 0 to value 10 at time 2, time 0.5 gives a part of 0.25, which is 2.5 with
  // a linear ease.
  const float part = (time - last.time) / (next->time - last.time);
  return glm::mix(last.value, next->value, Evaluate(next->ease, part));
}

void ReadField(const FieldValue& value, Clips& clips) {
  for (const auto& [name, clip] : value.Members()) {
    clips[name] = std::make_shared<Clip>(ReadClip(clip));
  }
}

std::function<void(Vec4)> BindTrack(const Track& track, Node* root) {
  Node* node = track.nodePath == "." ? root : root->FindBelow(track.nodePath);
  if (!node) throw std::runtime_error("no node '" + track.nodePath + "' for a track");

  std::string_view name = track.property;
  const bool hasAxis = name.size() > 2 && name[name.size() - 2] == '.';
  // In "position.x" the axis is 0, and in "Image.color.a" it is 3, the alpha. Any other last
  // letter stays part of the name.
  const std::size_t axis = hasAxis ? std::string_view("xyza").find(name.back()) : name.npos;
  if (axis != name.npos) name.remove_suffix(2);
  const auto found = FindProperty(node, name);
  if (!found.second.set) throw std::runtime_error("cannot animate '" + track.property + "'");

  return [owner = Ref(found.first), property = found.second, axis](Vec4 value) {
    if (!owner) return;
    // Reads the current value and replaces one component, so "position.x" and "position.y" can be
    // separate tracks.
    if (axis != std::string_view::npos) {
      const float number = value.x;
      value = property.get();
      value[axis] = number;
    }
    property.set(value);
  };
}

}  // namespace vorqa::engine
