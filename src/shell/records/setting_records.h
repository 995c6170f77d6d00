#pragma once

#include <memory>
#include <string>

#include "framework/fwd.h"

namespace vorqa::shell {

/// The switches of the settings panel.
struct SetPanelInfo {
  bool Ads = true;
  bool Sound = true;
  bool Moves = true;
  bool RightHand = true;
};

/// A row of the settings; reports carry its name.
enum class SetItemType {
  unKnown = -1,
  ads,
  sound,
  draw3,
  moves,
  rightHand,
  quickPlay,
  notifications,
  howToPlay,
  rateUs,
  privacy,
};

enum class SetItemState { Toggle, Arrow };

/// What one row of the settings shows and does.
struct SetItemData {
  SetItemType Type = SetItemType::unKnown;
  SetItemState State = SetItemState::Toggle;
  std::string LocalText;                     ///< A language key.
  std::shared_ptr<AbstractCommand> Command;  ///< Sent on every tap.
  bool Toggle = false;
};

}  // namespace vorqa::shell
