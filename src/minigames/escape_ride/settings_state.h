#pragma once

#include "minigames/escape_ride/game_manager.h"

namespace Dudu::Gorvane::EscapeQuelmont {

class EscapeQuelmontCharacterSelectMenu;
class EscapeQuelmontHud;

/// The screen that the menus open at.
enum class SettingsMenuScreen { DIFFICULTY = 0, LEVEL = 1, CHARACTER_SELECT = 2 };

/// Between the island and a ride: the menu music, the title once a scene, the difficulty and
/// level menus, the chosen level's track loading behind the iris, and the rider selection that
/// starts the ride.
class EscapeQuelmontGameSettingsState : public EscapeQuelmontGameState {
public:
    SettingsMenuScreen defaultScreen = SettingsMenuScreen::LEVEL;

    void Startup() override;
    void Shutdown() override {}
    void ShowCurrentSettingsMenu();
    void ShowDifficultySelectMenu();
    void ShowLevelSelectMenu();
    void ShowCharacterSelectMenu();
    void LoadGame();
    void FadeInMusic();

private:
    void OnTitleGone();

    Ref<EscapeQuelmontCharacterSelectMenu> characterSelectMenu;
    Dudu::MusicTrack music;

    LUM_TYPE(EscapeQuelmontGameSettingsState)
};

}
