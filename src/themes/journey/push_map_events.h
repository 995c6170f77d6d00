#pragma once

#include "framework/ui/panel_options.h"

namespace vorqa::themes {

/// A win has unlocked the journey.
struct PushMapUnlockEvent {};

/// New levels became playable, or the player has now seen them.
struct PushMapHaveNewPhotoLevelEvent {};

/// The revealed photo has reached the map's album button.
struct PushMapRewardImageAniEndEvent {};

/// How the journey map was reached.
struct PushMapPanelData : UIPanelData {
  /// No game lies under the map then, so closing it deals one.
  bool isFromResult = false;
};

}  // namespace vorqa::themes
