#pragma once

#include "celebration/anims/path_anims.h"

namespace vorqa::celebration {

/// The cards run round a heart until an arrow of aces pierces it; it stops, shrinks and bursts.
class ArrowHeartAnim final : public PathAnim {
 public:
  /// The cards of the arrow, which it takes from the card pool on top of the celebrated ones.
  static constexpr int kArrowCards = 46;

 private:
  void InitContainers() override;
  Routine Play() override;
  void Stop() override;

  void CreateCard(Vec2 position, float angle);
  void ShootArrow();
  void SlowDown();
  void Shrink();
  void Burst();
  /// For each container, the point halfway between its two neighbours.
  std::vector<Vec3> Midpoints() const;

  Ref<Node> arrow_;
  Cards _commonCards;  // from the pool, until Stop
};

}  // namespace vorqa::celebration
