/*
 * Runs the menus before a ride as a chain of callbacks: a choice in one menu animates it out, and
 * the end of that animation opens the next. Forward, the chain goes from difficulty to level,
 * track load, rider and then the active game state; the level menu can lead back to difficulty and
 * the rider menu back to levels. Startup settles the music and the title first, then enters the
 * chain at `defaultScreen` if GAME_SETTINGS_MENU is set, otherwise at the rider selection.
 */
#include "minigames/escape_ride/settings_state.h"

#include "minigames/escape_ride/active_game_state.h"
#include "minigames/escape_ride/character_select.h"
#include "minigames/escape_ride/game_camera.h"
#include "minigames/escape_ride/hud.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/menus/difficulty_select_menu.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE_ENUM(Dudu::Gorvane::EscapeQuelmont::SettingsMenuScreen, DIFFICULTY, LEVEL,
                  CHARACTER_SELECT)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontGameSettingsState,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontGameState, Fields(defaultScreen),
             Methods(ShowCurrentSettingsMenu, ShowDifficultySelectMenu, ShowLevelSelectMenu,
                     ShowCharacterSelectMenu, LoadGame, FadeInMusic))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

/// The rider cheers a moment before the menu goes.
constexpr float RiderMenuLeaveDelay = 1;

}

void EscapeQuelmontGameSettingsState::Startup() {
    EscapeQuelmontGameManager& manager = *gameManager;
    if (AudioManager::IsAvailable() && manager.audioObject) {
        const Ref<AudioManager> audio = AudioManager::Instance();
        // A channel already playing this clip on the audio object is taken over, so the menu music
        // carries on instead of starting again from its beginning.
        music.channel =
            audio->GetAudioChannelByType(manager.audioObject, manager.menuMusicAudioClip);
        if (!music.channel) {
            // Other tracks on the music layer stop first, so that two do not sound together.
            audio->StopAll(manager.audioObject, AudioLayerType::MUSIC);
            music.Play(manager.audioObject, manager.menuMusicAudioClip, manager.musicVolume, true);
            FadeInMusic();
        }
    }
    if (hud) {
        hud->ClearContents();
        hud->ClearMessages();
    }
    manager.ClearStoryScenes();
    if (manager.HasMenuOption(TITLE_SCREEN_ON_START)) {
        // Cleared before the title shows, so that the next Startup skips it unless the option is
        // set again.
        manager.ClearMenuOption(TITLE_SCREEN_ON_START);
        manager.ShowTitleScreen({this, &EscapeQuelmontGameSettingsState::OnTitleGone});
        // The menus wait for the title's callback; going on here would open one while the title
        // still shows.
        return;
    }
    OnTitleGone();
}

void EscapeQuelmontGameSettingsState::OnTitleGone() {
    if (gameManager->HasMenuOption(GAME_SETTINGS_MENU))
        ShowCurrentSettingsMenu();
    else
        ShowCharacterSelectMenu();
}

void EscapeQuelmontGameSettingsState::FadeInMusic() {
    gameManager->FadeInMusic(music);
}

void EscapeQuelmontGameSettingsState::ShowCurrentSettingsMenu() {
    switch (defaultScreen) {
    case SettingsMenuScreen::DIFFICULTY:
        ShowDifficultySelectMenu();
        break;
    case SettingsMenuScreen::LEVEL:
        ShowLevelSelectMenu();
        break;
    case SettingsMenuScreen::CHARACTER_SELECT:
        ShowCharacterSelectMenu();
        break;
    }
}

void EscapeQuelmontGameSettingsState::ShowDifficultySelectMenu() {
    // The callback needs the menu that this very call returns. The shared holder is empty when the
    // callback is made and filled by the assignment, so the callback must not run before the call
    // has returned.
    const auto menu = std::make_shared<Ref<DifficultySelectMenu>>();
    *menu = hud->ShowDifficultySelectMenu(
        0, {this, [this, menu] {
                (*menu)->AnimateOut(0,
                                    {this, &EscapeQuelmontGameSettingsState::ShowLevelSelectMenu});
            }});
}

void EscapeQuelmontGameSettingsState::ShowLevelSelectMenu() {
    const auto menu = std::make_shared<Ref<ScrollableLevelSelectMenu>>();
    *menu = hud->ShowLevelSelectMenu(
        0,
        {this,
         [this, menu] {
             (*menu)->AnimateOut(0, {this, &EscapeQuelmontGameSettingsState::LoadGame});
         }},
        {this, [this, menu] {
             (*menu)->AnimateOut(
                 0, {this, &EscapeQuelmontGameSettingsState::ShowDifficultySelectMenu});
         }});
}

void EscapeQuelmontGameSettingsState::LoadGame() {
    EscapeQuelmontGameManager& manager = *gameManager;
    // The tutorial comes first, whatever was picked; the pick stays the level to come back to.
    if (!GorvaneUtil::IsTutorialComplete(GorvaneUtil::GetPlayer(), GameType::ESCAPE_QUELMONT))
        for (const EscapeQuelmontLevelData& level : manager.gameData->levels)
            if (level.isTutorial) {
                manager.levelData = level;
                // The first tutorial level in the list wins; if none is marked, the level already
                // set is loaded.
                break;
            }
    manager.ReloadTrackBehindIris(
        {this, &EscapeQuelmontGameSettingsState::ShowCharacterSelectMenu});
}

void EscapeQuelmontGameSettingsState::ShowCharacterSelectMenu() {
    EscapeQuelmontGameManager& manager = *gameManager;
    characterSelectMenu = Instantiate<EscapeQuelmontCharacterSelectMenu>(
        manager.CharacterSelectMenuTemplate, hud->contentsTransform);
    // The callbacks hold this menu itself, so they do not depend on what the member refers to
    // later.
    const Ref<EscapeQuelmontCharacterSelectMenu> menu = characterSelectMenu;
    menu->onNext = {this, [this, menu] {
                        // Set before AnimateOut, so that the closing finds it. It holds the
                        // manager rather than this state, which SetState is about to leave.
                        menu->onClosed = {gameManager, [manager = gameManager] {
                                              manager->SetState<EscapeQuelmontActiveGameState>();
                                          }};
                        menu->AnimateOut(RiderMenuLeaveDelay);
                        menu->PlaySelectedCharacterReactionAnimation();
                    }};
    menu->onBack = {this, [this, menu] {
                        menu->onClosed = {this,
                                          &EscapeQuelmontGameSettingsState::ShowLevelSelectMenu};
                        menu->AnimateOut(0);
                    }};
    menu->AnimateIn(0);
}

}
