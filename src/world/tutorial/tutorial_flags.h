#pragma once

#include "floors.h"

namespace World {

/// Where the player stands with the tutorial island, for the menus that lead there and the screens
/// that behave differently during it. `DedodiviVidavu_TutorialManager` derives from it.
struct TutorialFlags {
    /// Keys of `vyxPrefs`.
    static constexpr const char* StartedTutorialString = "StartedBasicTutorial";
    static constexpr const char* CompletedTutorialString = "CompletedBasicTutorial";

    /// The player set out from the main menu's event panel, and is bound for the events island.
    static inline bool JoinedFromEventPopup = false;
    static inline bool TutorialActive = false;
    /// The next load of the tutorial island is a return from its minigame.
    static inline bool PlayedTutorialMinigame = false;
    /// The screen that follows the tutorial is still to be shown.
    static inline bool ShowCompletedTutorialUI = false;
};

}
