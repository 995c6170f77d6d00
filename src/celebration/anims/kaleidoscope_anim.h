#pragma once

#include "celebration/anims/card_congratulation_anim.h"

namespace vorqa::celebration {

/// Two rings open from the centre, pulse and close again while the whole figure turns.
class KaleidoscopeAnim final : public AbstractCardCongratulationAnim {
  void InitContainers() override;
  Routine Play() override;

  Routine GatherCards();
  void TurnFigure();
  /// Plans all that the k-th container of each ring does, from opening to closing.
  void Wave(int k);
  int PerRing() const { return CardCount() / 2; }

  Ref<Node> _circlePoint;
};

}  // namespace vorqa::celebration
