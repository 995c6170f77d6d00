#pragma once

#include "celebration/anims/card_congratulation_anim.h"

namespace vorqa::celebration {

/// The cards leave the centre one after another, each a fixed angle further round.
class SpiralAnim final : public AbstractCardCongratulationAnim {
  void InitContainers() override;
  Routine Play() override;
};

/// The cards gather in a small ring and are fired outward in random order.
class ExplosionAnim final : public AbstractCardCongratulationAnim {
  void InitContainers() override;
  Routine Play() override;
};

/// The cards cross the screen from two opposite sides, spinning.
class MeteorAnim final : public AbstractCardCongratulationAnim {
  void InitContainers() override;
  Routine Play() override;
};

/// The cards are thrown up from below the screen in spinning arcs.
class FountainAnim final : public AbstractCardCongratulationAnim {
  void InitContainers() override;
  Routine Play() override;
};

}  // namespace vorqa::celebration
