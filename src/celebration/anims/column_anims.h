#pragma once

#include "celebration/anims/card_congratulation_anim.h"

namespace vorqa::celebration {

/// A column of cards is pulled apart to both sides, from the top down.
class VerticalZipperAnim final : public AbstractCardCongratulationAnim {
  void InitContainers() override;
  Routine Play() override;
};

/// Two strands of cards wind round each other.
class HelixAnim final : public AbstractCardCongratulationAnim {
  void InitContainers() override;
  Routine Play() override;
  /// Puts the strands where a turn by `phase` degrees takes them.
  void Wind(float phase);
};

}  // namespace vorqa::celebration
