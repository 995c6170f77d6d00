#pragma once

#include <functional>
#include <string>

#include "framework/ui/panel_options.h"

// What the tips and overlays are opened with. Times are seconds.
namespace vorqa::shell {

/// For PanelRes::COMMON_TIP.
struct HintData : UIPanelData {
  std::string TextID;  ///< A language key.
  float DispleyTime = 2;
};

/// For PanelRes::PREFAB_COMMON_QUESTION_TIP. An answer without an action has no button.
struct CommonQuestionTipPanelData : UIPanelData {
  std::function<void()> yesAction;
  std::function<void()> noAction;
  std::string des;  ///< The question, in the player's language.
};

/// For PanelRes::GAME_DOWNLOAD_TIP.
struct DownloadTipData : UIPanelData {
  float ResSize = 0;             ///< Megabytes.
  std::function<void()> Action;  ///< Starts the download.
};

/// For PanelRes::GAME_HINT_MENU.
struct GameHintTipData : UIPanelData {
  std::string Text;
  float ShowTime = 1;
};

enum class ENUM_LOADING_TYPE {
  loading_normal,  ///< A spinner on a dimmed screen.
  loading_none,    ///< Nothing to see; it only takes the input.
  loading_delay,   ///< As normal, but only once the wait gets long.
  loading_nomask,  ///< The spinner alone.
};

/// For PanelRes::COMMON_LOADING.
struct WaitingData : UIPanelData {
  ENUM_LOADING_TYPE LoadType = ENUM_LOADING_TYPE::loading_normal;
  float CloseTime = -1;  ///< It closes by itself only when this is positive.
};

}  // namespace vorqa::shell
