#pragma once

#include "celebration/anims/card_congratulation_anim.h"

namespace vorqa::celebration {

/// The cards chase one another round the configured path.
class PathAnim : public AbstractCardCongratulationAnim {
 protected:
  void InitContainers() override { AddPathContainers(ContainerParent); }
  Routine Play() override;

  void AddPathContainers(Node* parent);
  /// Spaces the containers evenly along the path, and sets them going if they are to.
  Routine ContainerPathAnim();

  /// One for each container, once ContainerPathAnim has started them.
  std::vector<Tween> _tweens;
};

/// The cards stand along the path, sway together and fall one at a time.
class DropDownAnim final : public PathAnim {
  Routine Play() override;
  void Sway();
};

}  // namespace vorqa::celebration
