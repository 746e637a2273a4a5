#pragma once

#include <string_view>

namespace KarvexHunt::Constants {

inline constexpr std::string_view MAIN_MENU_SCENE = "QVRX_GAM_KXHT_MainMenu";
inline constexpr std::string_view MAP_TRANSITION_SCENE = "QVRX_GAM_KXHT_CityZoom";
inline constexpr std::string_view LOAD_SCENE = "QVRX_GAM_KXHT_LoadingScene";
inline constexpr std::string_view NUMBERCRUNCHERS_SCENE = "QVRX_GAM_KXHT_NumberCrunchers";
inline constexpr std::string_view MEMORY_SCENE = "QVRX_GAM_KXHT_MemoryGame";
inline constexpr std::string_view LIGHTBULBS_SCENE = "QVRX_GAM_KXHT_LightBulbsGame";
/// The scene that the hub opens first, which holds the hunt's lasting object.
inline constexpr std::string_view START_SCENE = "QVRX_GAM_KXHT_StartScene";

/// Best puzzle times, in the device's settings behind the hunt's user prefix.
inline constexpr std::string_view PPREFS_STORED_LIGHTBULBS_HS = "pprefsHSLB";
inline constexpr std::string_view PPREFS_STORED_MEMORY_HS = "pprefsHSMem";
inline constexpr std::string_view PPREFS_STORED_NUMBERS_HS = "pprefsHSNM";

/// Clip indices of the hunt's music controller.
inline constexpr int MENU_MUSIC = 0;
inline constexpr int LIGHT_BULBS_MUSIC = 1;
inline constexpr int MEMORY_MUSIC = 2;
inline constexpr int NUMBER_CRUNCHERS_MUSIC = 3;
inline constexpr int CITY_ZOOM_MUSIC = 4;

}
