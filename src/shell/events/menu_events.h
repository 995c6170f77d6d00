#pragma once

#include <string>
#include <vector>

namespace vorqa::shell {

/// The bars fit themselves to the screen's safe area.
struct UpdateSafeArea {};

/// The menu bar comes back.
struct ShowMenuEvent {};

/// One suit count's statistics were reset.
struct ResetStatisticsEvent {
  std::vector<std::string> list;  ///< The texts to show for them now.
};

/// Ads were switched on or off.
struct GameUpdateAdsToggle {
  bool isOpen = false;
};

/// The table is to be laid out for the other hand.
struct SetLeftHandEvent {
  bool LeftHand = false;
};

/// A panel that covers the whole screen opened (1) or closed (-1).
struct ChangeFullWindowCount {
  int deltaCount = 0;
};

/// A panel that leaves no room for an ad opened (1) or closed (-1).
struct BlockNativeAdCountChange {
  int deltaCount = 0;
};

}  // namespace vorqa::shell
