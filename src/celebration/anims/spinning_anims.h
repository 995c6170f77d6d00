#pragma once

#include "celebration/anims/card_congratulation_anim.h"

namespace vorqa::celebration {

/// The cards form the configured figure: one position and one rotation for each.
class GroupAnim : public AbstractCardCongratulationAnim {
  void InitContainers() final;
  Routine Play() final;
  /// Sets ContainerParent going.
  virtual void MoveFigure() = 0;
};

/// The configured figure spins.
class GroupLoopAnim final : public GroupAnim {
  void MoveFigure() override;
};

/// The configured figure rocks from side to side.
class GroupSwingAnim final : public GroupAnim {
  void MoveFigure() override;
};

/// Four rings turn, each about its own centre.
class FourCircleAnim final : public AbstractCardCongratulationAnim {
  void InitContainers() override;
  Routine Play() override;

  std::vector<Ref<Node>> _circlePoint;
};

/// A cross turns while it is dealt from its tips inward.
class RotateCrossAnim final : public AbstractCardCongratulationAnim {
  void InitContainers() override;
  Routine Play() override;

  Ref<Node> _circlePoint;
};

/// Two rings turn against each other, and the cards cross over where they touch.
class RotateEightAnim final : public AbstractCardCongratulationAnim {
  void InitContainers() override;
  Routine Play() override;

  Ref<Node> _circlePoint[2];  // the upper ring and the lower
};

}  // namespace vorqa::celebration
