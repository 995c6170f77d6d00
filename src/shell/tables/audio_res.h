/*
 * Gives the mp3 paths under common/sound compile-time names, so that a caller such as DownloadTip
 * passes a constant instead of a literal. As inline constexpr arrays, the paths have one
 * definition shared by the whole program and need no set-up at run time.
 */
#pragma once

/// The package paths of the sounds.
namespace vorqa::shell::AudioRes {

inline constexpr char PANEL_OPEN[] = "common/sound/panel_open.mp3";
inline constexpr char PANEL_CLOSE[] = "common/sound/panel_close.mp3";
inline constexpr char TOGGLE_CLICK[] = "common/sound/toggle_click.mp3";
inline constexpr char GAME_UNDO[] = "common/sound/game_undo.mp3";
// The file's name differs from the constant's here, so neither can be derived from the other.
inline constexpr char DAILY_SUCCEED[] = "common/sound/klondike_daily.mp3";
// The file name shares this spelling, so a change to the text has to go with a rename of the
// packaged file.
inline constexpr char GAME_VECTORY[] = "common/sound/game_vectory.mp3";
inline constexpr char GAME_CLICK_DEAL[] = "common/sound/click_deal.mp3";
inline constexpr char GAME_COLLECT_SCALE[] = "common/sound/collect_scale.mp3";
inline constexpr char GAME_HINT[] = "common/sound/game_hint.mp3";
inline constexpr char CARD_SHAKE[] = "common/sound/card_shake.mp3";
inline constexpr char GAME_OPEN_CARD[] = "common/sound/game_open_card.mp3";
inline constexpr char COMMON_SELECT[] = "common/sound/common_select.mp3";
inline constexpr char BTN_CLICK[] = "common/sound/btn_click.mp3";
inline constexpr char PAGE_CHANGE[] = "common/sound/page_change.mp3";
inline constexpr char MAGIC_WAND[] = "common/sound/magic_wand.mp3";
inline constexpr char CARDS_CONGRATULATION[] = "common/sound/cards_congratulation.mp3";
inline constexpr char PROP_FLY[] = "common/sound/prop_fly.mp3";
inline constexpr char AUTO_COLLECT[] = "common/sound/auto_collect_pop.mp3";
inline constexpr char PROP_OUT[] = "common/sound/prop_out.mp3";

}  // namespace vorqa::shell::AudioRes
