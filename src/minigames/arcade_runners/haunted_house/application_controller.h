#pragma once

namespace ArcadeRunners::HauntedHouse {

/// What the catching game remembers while the program runs, through every reload of its scene.
struct ApplicationController {
    /// Keep the device's own top ten, and offer its board on the main menu.
    static inline bool useHighScore = false;
    /// Open the main menu instead of starting a game at once.
    static inline bool loadWithMainMenu = false;
    /// Play Grimbo's intro before the first round.
    static inline bool introShouldBePlaying = false;
    /// The tutorial has been offered since the program started.
    static inline bool tutorialHasRun = false;
    static inline bool gameIsQuitting = false;
};

}
