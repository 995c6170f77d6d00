/*
 * Converts configured vectors and checks that a celebration has the positions and rotations its
 * type needs.
 */
#include "celebration/anim_data.h"

#include <fmt/format.h>

namespace vorqa::celebration {

std::vector<Vec3> SerializableVector3::TransToVec3(
    const std::vector<SerializableVector3>& vectors) {
  std::vector<Vec3> converted;
  for (const SerializableVector3& vector : vectors) converted.push_back(vector.ToVec3());
  return converted;
}

std::optional<std::string> FindFault(const CardsCongratulationAnimData& data,
                                     std::size_t cardCount) {
  using enum CardsCongratulationAnimType;
  const auto type = data.animType;
  const bool isKnown = type >= PathAnim && static_cast<int>(type) < kAnimTypeCount;
  // An unknown type plays as a path, so it needs positions too: type 20 with an empty path is
  // refused.
  const bool followsPath =
      !isKnown || type == PathAnim || type == DropDownAnim || type == ArrowHeart;
  if (followsPath && data.positions.empty()) return "its path has no positions";

  const bool laysOutCards = type == GroupLoopAnim || type == GroupSwingAnim;
  // These types need a place and a rotation for every card: 51 positions for 52 cards are refused,
  // while surplus entries do no harm.
  if (laysOutCards && (data.positions.size() < cardCount || data.rotations.size() < cardCount)) {
    return fmt::format("it has {} positions and {} rotations for {} cards", data.positions.size(),
                       data.rotations.size(), cardCount);
  }
  return std::nullopt;
}

}  // namespace vorqa::celebration
