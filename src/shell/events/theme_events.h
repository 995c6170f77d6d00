#pragma once

#include <string>

#include "shell/records/theme_records.h"

namespace vorqa::shell {

/// The theme cells of one kind mark a new choice.
struct ThemeBgUpdateLight {
  int BgId = 1;
  ThemeItemType Type = ThemeItemType::bg;
};

/// Tells the theme panel what was chosen; -1 is unchanged.
struct ThemeChoose {
  int BgId = -1;
  int CbId = -1;
  int CfId = -1;
};

/// The table's background is to be redrawn.
struct MainBgUpdate {
  bool IsLoading = false;
};

/// The table's background was redrawn.
struct MainBgUpdateComplete {};

/// The cards get another back or face; -1 is unchanged.
struct CardBackFaceUpdate {
  int cbId = -1;
  int cfId = -1;
};

/// A journey photo stands in for the chosen background.
struct MainBgTempChangeEvent {
  std::string imgId;
  std::string configName;
};

// The journey photo in use as background or card back has changed.
struct ChangePushMapPhotoBgEvent {};
struct ChangePushMapPhotoCardBackEvent {};

/// A rewarded ad has unlocked a background.
struct UnlockAdRewardThemeBgEvent {
  int unlockBgId = 0;
};

/// A picture or bundle has been downloaded.
struct ResDownloadEndEvent {
  std::string url;
};

}  // namespace vorqa::shell
