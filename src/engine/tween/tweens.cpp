/*
 * Builds the ready-made tweens for nodes and fields. Apart from After, they give Tween a `begin`
 * that captures the start value once the delay is over and returns a step that writes the value
 * for a given progress; Path and Bezier share Follow for this. The lambdas hold plain pointers and
 * references, and rely on the tween ending with its target. Drives names the property, so that a
 * younger tween can take over; PunchRotation, Value and After name none and so neither overtake
 * nor are overtaken.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorqa::engine::tween {
namespace {

// The addresses of these name a node's properties to Tween::Drives.
constexpr char kPosition = 'p', kRotation = 'r', kScale = 's', kSize = 'z';
// One bit for each axis, x lowest: a tween of y alone drives 1 << kY, which is 0b010.
constexpr unsigned kAllAxes = 0b111;
constexpr int kX = 0, kY = 1;

constexpr int kBezierSegments = 24;

/// A tween of a value that `get` reads and `set` writes.
template <class Get, class Set, class T>
Tween Between(Object* target, Get get, Set set, T to, float seconds) {
  // Captures by copy, because `begin` runs long after this function has returned. `from` is read
  // once, so each loop starts at the same value. Eases such as Back leave [0, 1], and mix then
  // goes past the ends: from 0 to 10, progress 1.1 gives 11.
  return Tween(target, seconds, [=]() -> Tween::Step {
    return [=, from = T(get())](float progress) { set(glm::mix(from, to, progress)); };
  });
}

template <class T>
Tween OfNode(Node* node, T (Node::*get)() const, void (Node::*set)(T), T to, float seconds) {
  return Between(
      node, [=] { return (node->*get)(); }, [=](T value) { (node->*set)(value); }, to, seconds);
}

Tween OfAxis(Node* node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), int axis, float to,
             float seconds) {
  // Reads the whole vector anew on every step, so that tweens of the other axes can run at the
  // same time without being undone.
  const auto setAxis = [=](float value) {
    Vec3 all = (node->*get)();
    all[axis] = value;
    (node->*set)(all);
  };
  return Between(
      node, [=] { return (node->*get)()[axis]; }, setAxis, to, seconds);
}

Tween OfRotation(Node* node, Quat (Node::*get)() const, void (Node::*set)(Quat), Vec3 degrees,
                 float seconds, Turn turn) {
  const auto begin = [=]() -> Tween::Step {
    const Quat start = (node->*get)();
    if (turn == Turn::WorldAdd) {
      const Quat frame = node->Rotation() * glm::conjugate(start);  // what `start` is relative to
      // The turn is about world axes, but `set` may take a local rotation. So the start is taken
      // into world space, turned and taken back. For Rotation itself `frame` is the identity and
      // drops out.
      return [=](float progress) {
        (node->*set)(glm::conjugate(frame) * FromEuler(degrees * progress) * frame * start);
      };
    }
    const Vec3 from = ToEuler(start);
    // From 350 to 10 degrees this is -340, and from 90 to 450 a whole turn of 360. Shortest
    // replaces it for each axis, giving +20 in the first case. Angles are blended instead of
    // quaternions because a quaternion cannot hold whole turns.
    Vec3 change = degrees - from;
    if (turn == Turn::Shortest) {
      for (int axis = 0; axis < 3; ++axis) change[axis] = DeltaAngle(from[axis], degrees[axis]);
    }
    return [=](float progress) { (node->*set)(FromEuler(from + change * progress)); };
  };
  // Rotations are driven as a whole, so the default single axis bit is enough for any two to
  // compete.
  return Tween(node, seconds, begin).Drives(&kRotation);
}

/// Moves a node along straight lines between world points, by distance.
Tween::Step Follow(Node* node, std::vector<Vec3> points) {
  // The length of the path up to each point. `points` must not be empty; both callers put the
  // node's own position first.
  std::vector<float> distances{0};
  for (std::size_t i = 1; i < points.size(); ++i) {
    distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
  }
  return [node, points = std::move(points), distances = std::move(distances)](float progress) {
    // Not below 0, so that upper_bound passes the first entry and `next` is at least 1.
    const float distance = std::max(progress, 0.f) * distances.back();
    // The first point farther along than `distance`. With distances 0, 3, 4 and progress 0.5,
    // distance is 2, next is 1 and part is 2/3. Repeated points are skipped, so the division below
    // is never by zero.
    const std::size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
    // Reached at the end, beyond it, or when the whole path has no length.
    if (next == points.size()) return node->SetPosition(points.back());
    const float part = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
    node->SetPosition(glm::mix(points[next - 1], points[next], part));
  };
}

}  // namespace

Tween Move(Node* node, Vec3 to, float seconds) {
  return OfNode(node, &Node::Position, &Node::SetPosition, to, seconds)
      .Drives(&kPosition, kAllAxes);
}

// Shares kPosition with Move, so a local and a world move of one node take over from each other.
Tween LocalMove(Node* node, Vec3 to, float seconds) {
  return OfNode(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds)
      .Drives(&kPosition, kAllAxes);
}

Tween LocalMoveX(Node* node, float to, float seconds) {
  return OfAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, kX, to, seconds)
      .Drives(&kPosition, 1 << kX);
}

Tween LocalMoveY(Node* node, float to, float seconds) {
  return OfAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, kY, to, seconds)
      .Drives(&kPosition, 1 << kY);
}

Tween LocalJump(Node* node, Vec3 to, float power, int jumps, float seconds) {
  const auto begin = [=]() -> Tween::Step {
    return [=, from = node->LocalPosition()](float progress) {
      // Each jump runs from 0 to 1, and 4 * arc * (1 - arc) peaks at 1 in its middle. With 2
      // jumps, progress 0.25 is at full height and 0.5 is back on the line; at 1 the fraction is
      // 0, so the node lands exactly on `to`.
      const float arc = glm::fract(progress * std::max(jumps, 1));
      node->SetLocalPosition(glm::mix(from, to, progress) +
                             Vec3(0, 4 * power * arc * (1 - arc), 0));
    };
  };
  return Tween(node, seconds, begin).SetEase(Ease::Linear).Drives(&kPosition, kAllAxes);
}

Tween Path(Node* node, std::vector<Vec3> points, float seconds) {
  const auto begin = [node, points = std::move(points)] {
    // Read here and not in Path itself, since the node may move during the delay.
    std::vector<Vec3> all{node->Position()};
    all.insert(all.end(), points.begin(), points.end());
    return Follow(node, std::move(all));
  };
  return Tween(node, seconds, begin).Drives(&kPosition, kAllAxes);
}

Tween Bezier(Node* node, Vec3 control1, Vec3 control2, Vec3 to, float seconds) {
  const auto begin = [=] {
    std::vector<Vec3> points;
    // Equal steps of `t` are not equal distances on the curve, so it is cut into 25 points and
    // Follow evens out the speed. At the last one `u` is 0, which leaves `to` itself.
    for (int i = 0; i <= kBezierSegments; ++i) {
      const float t = static_cast<float>(i) / kBezierSegments;
      const float u = 1 - t;
      points.push_back(u * u * u * node->Position() + 3 * u * u * t * control1 +
                       3 * u * t * t * control2 + t * t * t * to);
    }
    return Follow(node, std::move(points));
  };
  return Tween(node, seconds, begin).Drives(&kPosition, kAllAxes);
}

Tween Scale(Node* node, Vec3 to, float seconds) {
  return OfNode(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds)
      .Drives(&kScale, kAllAxes);
}

Tween ScaleX(Node* node, float to, float seconds) {
  return OfAxis(node, &Node::LocalScale, &Node::SetLocalScale, kX, to, seconds)
      .Drives(&kScale, 1 << kX);
}

Tween SizeDelta(Node* node, Vec2 to, float seconds) {
  return OfNode(node, &Node::SizeDelta, &Node::SetSizeDelta, to, seconds).Drives(&kSize);
}

Tween Rotate(Node* node, Vec3 degrees, float seconds, Turn turn) {
  return OfRotation(node, &Node::Rotation, &Node::SetRotation, degrees, seconds, turn);
}

Tween LocalRotate(Node* node, Vec3 degrees, float seconds, Turn turn) {
  return OfRotation(node, &Node::LocalRotation, &Node::SetLocalRotation, degrees, seconds, turn);
}

Tween PunchRotation(Node* node, Vec3 degrees, float seconds, int vibrato, float elasticity) {
  // Counts half waves: vibrato 10 over 0.5 seconds gives 5. At least 2, so that it swings to both
  // sides and the divisions below have no zero.
  const int swings = std::max(2, static_cast<int>(vibrato * seconds));
  const auto begin = [=]() -> Tween::Step {
    return [=, rest = node->LocalRotation()](float progress) {
      const float wave = std::sin(progress * swings * std::numbers::pi_v<float>);
      // Full strength up to the first peak, then evenly down to 0 at the end. With 5 swings the
      // first peak is at progress 0.1, where 0.9 / 0.9 is 1; the second, at 0.3, has 0.7 / 0.9,
      // about 0.78, and is scaled by `elasticity` because it goes the other way.
      const float strength = std::min((1 - progress) / (1 - 0.5f / swings), 1.f);
      node->SetLocalRotation(rest *
                             FromEuler(degrees * wave * strength * (wave < 0 ? elasticity : 1)));
    };
  };
  return Tween(node, seconds, begin).SetEase(Ease::Linear);
}

Tween Value(Object* owner, float from, float to, float seconds, std::function<void(float)> apply) {
  return Between(
      owner, [from] { return from; }, std::move(apply), to, seconds);
}

// The field's address serves as the property, so two tweens of one field compete when they have
// the same owner. The reference is kept, so the field must live as long as the owner.
Tween Field(Object* owner, float& field, float to, float seconds) {
  return Between(
             owner, [&field] { return field; }, [&field](float value) { field = value; }, to,
             seconds)
      .Drives(&field);
}

Tween Field(Object* owner, Color& field, Color to, float seconds) {
  // Goes through Vec4 so that Between can mix the four channels together.
  const auto get = [&field] { return Vec4(field.r, field.g, field.b, field.a); };
  const auto set = [&field](Vec4 value) { field = {value.r, value.g, value.b, value.a}; };
  return Between(owner, get, set, Vec4(to.r, to.g, to.b, to.a), seconds).Drives(&field);
}

Tween After(Object* owner, float seconds, Tween::Callback callback) {
  // Without a `begin` there is no step; the tween only keeps time. Even with 0 seconds the
  // callback waits for the tween to be advanced and does not run inside this call.
  return Tween(owner, seconds, nullptr).OnComplete(std::move(callback));
}

}  // namespace vorqa::engine::tween
