/*
 * Holds the template paths as inline constexpr character arrays, with one definition for the whole
 * program and no set-up at run time. Most lie directly in common/prefab, those of the push map in
 * a folder below it. Since a panel is known by its path, moving or renaming a template also
 * changes the name by which the panel is found.
 */
#pragma once

/// The package paths of panel and effect templates. A panel's path is also its name.
namespace vorqa::shell::PanelRes {

// The constant says test and the file says debug, so a search for its uses has to try both words.
inline constexpr char GAME_TEST[] = "common/prefab/prefab_debug.prefab";
inline constexpr char QUIT_MENU[] = "common/prefab/prefab_game_quit_menu.prefab";
inline constexpr char GAME_SETTING[] = "common/prefab/prefab_game_settings.prefab";
inline constexpr char GAME_RULE[] = "common/prefab/prefab_rule.prefab";
inline constexpr char GAME_APPRECIATE[] = "common/prefab/prefab_appreciate.prefab";
inline constexpr char GAME_LOSE_PANEL[] = "common/prefab/prefab_lose_tip.prefab";
inline constexpr char GAME_DOWNLOAD_TIP[] = "common/prefab/prefab_download.prefab";
inline constexpr char GAME_STATISTICS[] = "common/prefab/prefab_statistics.prefab";
inline constexpr char GAME_RESULT[] = "common/prefab/prefab_game_result.prefab";
inline constexpr char GAME_DAILY[] = "common/prefab/prefab_daily_panel.prefab";
inline constexpr char GAME_THEMES[] = "common/prefab/prefab_themes_panel.prefab";
inline constexpr char GAME_MENU[] = "common/prefab/prefab_game_menu.prefab";
inline constexpr char TOP_MENU[] = "common/prefab/prefab_game_top_menu.prefab";
// The file is named as a tip, although the constant speaks of a menu.
inline constexpr char GAME_HINT_MENU[] = "common/prefab/prefab_game_hint_tip.prefab";
// The capitals inside this file name are part of the path; a case-sensitive lookup would miss the
// file if they were lowered.
inline constexpr char GAME_MAGIC_WAND[] = "common/prefab/prefab_MagicWand_wand.prefab";
inline constexpr char GAME_SPIDER_WEB[] = "common/prefab/prefab_spider_web.prefab";
inline constexpr char GAME_RESULT_NUMBER[] = "common/prefab/prefab_result_number.prefab";
inline constexpr char QUIT_TIP[] = "common/prefab/prefab_quit_tip.prefab";
inline constexpr char NO_NETWORK_PANEL[] = "common/prefab/prefab_no_network.prefab";
inline constexpr char COMMON_TIP[] = "common/prefab/prefab_common_tip.prefab";
inline constexpr char SET_SUIT_ITEM[] = "common/prefab/prefab_spider_type_set.prefab";
inline constexpr char CHOOSE_SUIT_TIP[] = "common/prefab/prefab_choose_suit_tip.prefab";
inline constexpr char SHOW_LEVEL_NAME[] = "common/prefab/prefab_show_level_name.prefab";
inline constexpr char COMMON_LOADING[] = "common/prefab/prefab_bg_load_action.prefab";
// The word effect stands in this constant but in the file name of FLY_ICON below, which makes the
// two paths easy to swap.
inline constexpr char FLY_END_EFFECT[] = "common/prefab/prefab_icon_light.prefab";
inline constexpr char FLY_ICON[] = "common/prefab/prefab_icon_effect.prefab";
// The folder is written pushMap, with a capital, while the file names in it write push_map.
inline constexpr char PUSH_MAP_PANEL[] = "common/prefab/pushMap/prefab_push_map_panel.prefab";
inline constexpr char PUSH_MAP_LEVEL[] = "common/prefab/pushMap/prefab_push_map_level.prefab";
inline constexpr char PREFAB_PUSH_MAP_ALBUM_PANEL[] =
    "common/prefab/pushMap/prefab_push_map_album_panel.prefab";
inline constexpr char PREFAB_PHOTO[] = "common/prefab/pushMap/prefab_photo.prefab";
inline constexpr char PREFAB_PUSH_MAP_TIP_PANEL[] =
    "common/prefab/pushMap/prefab_push_map_tip_panel.prefab";
inline constexpr char PREFAB_PUSH_NEW_PHOTO_PANEL[] =
    "common/prefab/pushMap/prefab_push_new_photo_panel.prefab";
// It shares the PREFAB_ prefix with the push map constants above, but this template lies in
// common/prefab itself.
inline constexpr char PREFAB_COMMON_QUESTION_TIP[] =
    "common/prefab/prefab_common_question_tip.prefab";
inline constexpr char AD_LOADING_PANEL[] = "common/prefab/prefab_ad_loading_panel.prefab";
inline constexpr char REWARD_BG_EVENT_PANEL[] = "common/prefab/prefab_reward_bg_event_panel.prefab";
inline constexpr char GAME_FLY_AD[] = "common/prefab/prefab_game_fly_ad.prefab";

}  // namespace vorqa::shell::PanelRes
