#pragma once

#include "floors.h"

/// Values that several parts of the game must agree on.
namespace Ui::Constants {

inline constexpr const char* SCENE_BLANK = "scBlankScene";
inline constexpr const char* SCENE_PRE_MAIN_MENU = "scPreMainMenu";
inline constexpr const char* SCENE_MAIN_MENU = "scMainMenu";
inline constexpr const char* SCENE_TUTORIAL_GAMEPLAY = "scTutorial";

/// Keys of the encrypted settings.
inline constexpr const char* PPREFS_LOGIN_REFRESH_TOKEN = "rftoken";
inline constexpr const char* PPREFS_GUEST_ACCOUNT_KEY = "guestAccount3";

inline constexpr const char* EMPTY_SAVE_STR = "#EMPTY";
/// An avatar's hair or clothing slot with nothing in it.
inline constexpr const char* EMPTY_OUTFIT_COMPONENT = "NOT_EQUIPPED";
inline constexpr int SRC_DONATED_BOOKS_MULTIPLIER = 2;

}
