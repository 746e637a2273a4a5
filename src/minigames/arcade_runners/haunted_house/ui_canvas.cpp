/*
 * Drives the game's menus and panels, and loads its scene. OnStart records where the menu items
 * rest, hides them, and then opens the main menu or goes straight into a game, as the static flags
 * of ApplicationController say; SceneLoader sets those flags before a load, so they carry the
 * choice into the next scene. Panels mostly come in pairs: an Enter method activates and fades in,
 * and a Leave method starts a routine that fades out, waits, and only then hides the panel and
 * restores what the fade changed. Fade and Slide ignore the time scale, so the menus still move
 * over a paused game.
 */
#include "minigames/arcade_runners/haunted_house/ui_canvas.h"

#include "engine/animation/animator/animator.h"
#include "engine/animation/tween/tween.h"
#include "engine/base/text.h"
#include "engine/scene/scene_priority.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "hub/audio/audio_manager.h"
#include "minigames/arcade_runners/haunted_house/application_controller.h"
#include "minigames/arcade_runners/haunted_house/game_controller.h"
#include "minigames/arcade_runners/haunted_house/high_scores.h"
#include "minigames/arcade_runners/haunted_house/sound_manager.h"
#include "minigames/arcade_runners/haunted_house/tutorial.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/host/mini_game_base.h"
#include "ui/dialogs/vyx_dialog.h"

LUM_DESCRIBE(ArcadeRunners::HauntedHouse::SceneLoader, Engine::Behaviour,
             Fields(autoloadScene, shouldShowMainMenu, shouldShowIntro, sceneName, sceneText),
             Methods(PrepareToLoadNewScene, StartLoadNewScene))
LUM_DESCRIBE(ArcadeRunners::HauntedHouse::HighScoreEntryScript, Engine::Behaviour,
             Fields(placeInList, playerName, score))
LUM_DESCRIBE(ArcadeRunners::HauntedHouse::UICanvasScript, Engine::Behaviour,
             Fields(sceneLoader, tutorialController, coverPanel, DebugLevelTimer, roundText,
                    levelComments, mobileNavigationHolder, MainMenuPanel, MainMenuCoverPanel,
                    MainMenuBackdrop, PlayGameButton, HighScoreButton, OptionsButton, QuitButton,
                    GameUI, TutorialPanel, TutorialCoverPanel, Tutorial, AvatarsPanel, Avatars,
                    selectBoy, selectGirl, headlineText, InGamePanel, InGameBackdrop,
                    InGameRestartButton, InGameResumeButton, InGameHelpButton, MusicVolumeSlider,
                    FXVolumeSlider, CloseOptionsButton, quitGameButton, useLocalHighScore,
                    highScorePanel, highScoreLeaderboard, highScoreContent, highScoreEmptyNote,
                    highScoreClearButton, AddHighScorePanel, AddHighScore, AddHighScorePlayerName),
             Watched(skipMainMenu),
             Methods(StartNewGame, EnterMainMenu, EnterGameMenu, EnterSettingsMenu,
                     LeaveSettingsMenu, LeaveGameMenu, ResumeOngoingGame, MusicVolumeChanged,
                     FXVolumeChanged, EnterTutorial, LeaveTutorial, LeaveAvatarSelection,
                     EnterHighScores, LeaveHighScores, AskToClearLeaderBoard, ClearLeaderBoard,
                     SaveHighScore, LeaveAddHighScore, QuitGame))

namespace ArcadeRunners::HauntedHouse {
namespace {

/// The game's own scene goes before the ordinary loads asked for with it.
constexpr int SceneLoadPriority = 100;
// The play button's resting height depends on its company: 136 when the high score button is in
// the menu, 90 when that button is hidden.
constexpr float PlayButtonWithBoard = 136;
constexpr float PlayButtonAlone = 90;
// The resting opacity of the dimming covers. Routines that fade a cover out set it back to this
// once the cover is hidden.
constexpr float CoverOpacity = 0.6f;
/// Seconds between the main menu's buttons as they drop in, and as they rise away.
constexpr float ButtonDropStagger = 0.3f;
// With four buttons the last one leaves after 3 * 0.1 seconds and is gone at 0.6, the moment at
// which HideMenuAfterExit lets the backdrop go.
constexpr float ButtonRiseStagger = 0.1f;
constexpr float ButtonRiseSeconds = 0.3f;
/// How far past the screen's top edge a menu item waits, in the canvas's units.
constexpr float AboveTheTop = 10;
constexpr char ClearQuestion[] = "Clear the board?";
constexpr char ClearWarning[] = "Every best catcher on this device will be gone for good.";
/// A best score saved with no name stands on the board under this one.
constexpr char NamelessCatcher[] = "Mystery Catcher";

// Asks for the object's own active flag; a missing object counts as not shown.
bool IsShown(const Ref<SceneObject>& object) {
    return object && object->IsActiveSelf();
}

}

// Loads at once when the scene asks for it, unless the game is quitting, in which case the
// loader's text is hidden instead. With neither, nothing happens until StartLoadNewScene is
// called.
void SceneLoader::OnStart() {
    if (autoloadScene && !ApplicationController::gameIsQuitting) {
        TakeFlags();
        PrepareToLoadNewScene();
    } else if (ApplicationController::gameIsQuitting && sceneText) {
        sceneText->SetActive(false);
    }
}

// The flags are static, so they outlive the scene that is being replaced. They must be set before
// the load, because UICanvasScript::OnStart reads loadWithMainMenu to choose between the menu and
// a game.
void SceneLoader::TakeFlags() const {
    ApplicationController::loadWithMainMenu = shouldShowMainMenu;
    ApplicationController::introShouldBePlaying = shouldShowIntro;
}

void SceneLoader::PrepareToLoadNewScene() {
    LoadSceneWithPriority(sceneName, SceneMode::Single, SceneLoadPriority);
}

// A load that can be waited for: it ends when the scene is in. Unlike StartLoadNewScene it leaves
// the flags as they are.
Routine SceneLoader::LoadNewScene() {
    const SceneLoad load = LoadSceneWithPriority(sceneName, SceneMode::Single, SceneLoadPriority);
    while (!load.IsDone())
        co_await NextFrame();
}

void SceneLoader::StartLoadNewScene() {
    TakeFlags();
    PrepareToLoadNewScene();
}

float UICanvasScript::YOf(const Ref<SceneObject>& object) {
    const Ref<RectTransform> rect = object ? object->GetRect() : nullptr;
    return rect ? rect->GetAnchoredPosition().y : 0;
}

/// A place to wait above the menu that lies out of sight: the out positions suit a 16:9 screen,
/// and a squarer one, taller in the canvas's units, would show an item waiting at them.
float UICanvasScript::OutOfSight(const Ref<SceneObject>& item, float y) const {
    const Ref<RectTransform> canvas = GetObject()->GetRect();
    const Ref<RectTransform> rect = item ? item->GetRect() : nullptr;
    if (!canvas || !rect)
        return y;
    // Half the canvas plus half the item puts the item's lower edge on the screen's top edge, for
    // an item anchored and pivoted at its centre. On a canvas 1080 high, an item 200 high needs
    // 540 + 100 + 10 = 650, so a wanted 440 becomes 650 while 700 stays.
    return std::max(y, canvas->GetHeight() / 2 + rect->GetHeight() / 2 + AboveTheTop);
}

void UICanvasScript::SetY(const Ref<SceneObject>& object, float y) {
    if (const Ref<RectTransform> rect = object ? object->GetRect() : nullptr) {
        Vector2 at = rect->GetAnchoredPosition();
        at.y = y;
        rect->SetAnchoredPosition(at);
    }
}

// A CanvasGroup is preferred to the object's own Graphic, here as in Fade, so that both change the
// same alpha. An object with neither is left alone.
void UICanvasScript::SetAlpha(const Ref<SceneObject>& object, float alpha) {
    if (!object)
        return;
    if (const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>())
        group->SetAlpha(alpha);
    else if (const Ref<Graphic> graphic = object->GetComponent<Graphic>())
        graphic->SetAlpha(alpha);
}

// Fades from whatever alpha the object has, so a caller who wants a full fade in sets the alpha to
// 0 first. The result is an empty Tween when the object is missing or has nothing to fade.
Tween UICanvasScript::Fade(const Ref<SceneObject>& object, float to, float seconds, float delay) {
    if (!object)
        return {};
    if (const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>())
        return Tween::To(group, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, to, seconds)
            .SetDelay(delay)
            .SetUnscaled();
    if (const Ref<Graphic> graphic = object->GetComponent<Graphic>())
        return Tween::To(graphic, &Graphic::GetAlpha, &Graphic::SetAlpha, to, seconds)
            .SetDelay(delay)
            .SetUnscaled();
    return {};
}

Tween UICanvasScript::Slide(const Ref<SceneObject>& object, float toY, float seconds, float delay,
                            Ease ease) {
    const Ref<RectTransform> rect = object ? object->GetRect() : nullptr;
    if (!rect)
        return {};
    // The x is taken when the slide is asked for, not when its delay is over; the slide changes
    // the height alone as long as nothing else moves the item sideways meanwhile.
    const Vector2 from = rect->GetAnchoredPosition();
    return Tween::To(rect, &RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition,
                     Vector2(from.x, toY), seconds)
        .SetDelay(delay)
        .SetEase(ease)
        .SetUnscaled();
}

void UICanvasScript::OnCreate() {
    Dudu::IfPresent::SetActive(mobileNavigationHolder, true);
    // Published here because OnStart reads it to lay out the menu.
    ApplicationController::useHighScore = useLocalHighScore;
}

void UICanvasScript::OnStart() {
    const Ref<GameController> game = GameController::Current();
    if (!game || !game->IsDebugMode()) {
        for (const Ref<SceneObject>& text : {DebugLevelTimer, roundText, levelComments})
            Dudu::IfPresent::SetActive(text, false);
    }
    // Has to come before the resting positions are recorded below, or the menu would bring the
    // button back to its old height.
    SetY(PlayGameButton,
         ApplicationController::useHighScore ? PlayButtonWithBoard : PlayButtonAlone);
    // Waiting heights for the backdrop and the buttons. The main menu passes them through
    // OutOfSight, which raises them where the canvas is too tall.
    MainMenuBKGOutPosition = 700;
    MainMenuButtonsOutPosition = 440;

    // The backdrop must stay first: EnterMainMenu takes position 0 as its resting place, and
    // EnterMainMenuButtons starts at 1 to skip it.
    MainMenuItems = {MainMenuBackdrop, PlayGameButton};
    // Without high scores the button is left out of the list, so that showing the whole menu
    // cannot bring it back.
    if (ApplicationController::useHighScore)
        MainMenuItems.push_back(HighScoreButton);
    else
        Dudu::IfPresent::SetActive(HighScoreButton, false);
    MainMenuItems.push_back(OptionsButton);
    MainMenuItems.push_back(QuitButton);
    // Positions are matched to items by index. A missing item therefore still gets an entry, at
    // zero, or those after it would take their neighbours' places.
    for (const Ref<SceneObject>& item : MainMenuItems)
        MainMenuItemsPositions.push_back(
            item && item->GetRect() ? item->GetRect()->GetAnchoredPosition() : Vector2());
    ShowMenuItems(MainMenuItems, false);
    InGameMenuItems = {InGameBackdrop,
                       MusicVolumeSlider ? MusicVolumeSlider->GetObject() : nullptr,
                       FXVolumeSlider ? FXVolumeSlider->GetObject() : nullptr,
                       InGameResumeButton,
                       InGameRestartButton,
                       InGameHelpButton,
                       CloseOptionsButton,
                       quitGameButton};
    AvatarSelections = {selectBoy, selectGirl};
    for (const Ref<SceneObject>& item : InGameMenuItems)
        InGameMenuItemsPositions.push_back(
            item && item->GetRect() ? item->GetRect()->GetAnchoredPosition() : Vector2());
    ShowMenuItems(InGameMenuItems, false);
    // The options panel rests at alpha 0 while hidden, which is where EnterOptionsFrom begins its
    // fade in.
    SetAlpha(InGamePanel, 0);
    Dudu::IfPresent::SetActive(InGamePanel, false);
    SetAlpha(GameUI, 0);
    // Kept because the avatar choice moves this object off the screen and needs the way back.
    if (Avatars && Avatars->GetRect())
        m_AvatarsPosition = Avatars->GetRect()->GetAnchoredPosition();

    Fade(coverPanel, 0, 0.5f, 0.9f);
    // The fade above waits 0.9 seconds and lasts 0.5, so the cover is hidden at 1.4, just as it
    // has become clear.
    StartRoutine(HideCover(1.4f));

    if (const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance()) {
        if (MusicVolumeSlider)
            MusicVolumeSlider->SetValueQuietly(audio->GetMusicVolumeSetting());
        if (FXVolumeSlider)
            FXVolumeSlider->SetValueQuietly(audio->GetSFXVolume());
    }
    if (const Ref<SoundManagerScript> sounds = SoundManagerScript::Current())
        sounds->FadeBackgroundSongRelative(0, 0.1f);

    if (ApplicationController::loadWithMainMenu) {
        EnterMainMenu();
    } else {
        // Sends StartNewGame into the branch that begins a game in this scene. With both flags
        // false it would load the scene again instead.
        skipMainMenu = true;
        StartNewGame();
    }
}

Routine UICanvasScript::HideCover(float delay) {
    co_await RealSeconds(delay);
    Dudu::IfPresent::SetActive(coverPanel, false);
    SetAlpha(coverPanel, CoverOpacity);
}

void UICanvasScript::ShowMenuItems(const std::vector<Ref<SceneObject>>& items, bool shown) {
    for (const Ref<SceneObject>& item : items)
        Dudu::IfPresent::SetActive(item, shown);
}

// Three cases. With the options open this is a restart: the game is reset and the scene loaded
// anew. In a freshly loaded scene, where one of the two flags is still set, the game begins here,
// after the avatar choice if there is one. Otherwise the scene has been used, and a new game
// starts with a new load.
void UICanvasScript::StartNewGame() {
    const Ref<GameController> game = GameController::Current();
    // This only starts the menu's way out; the game or the avatar choice below does not wait for
    // it.
    if (IsShown(MainMenuPanel))
        ExitMainMenu();
    if (IsShown(InGamePanel)) {
        if (game)
            game->ResetGame();
        LeaveGameMenu();
        if (sceneLoader)
            sceneLoader->StartLoadNewScene();
    } else if (ApplicationController::loadWithMainMenu || skipMainMenu) {
        if (game && game->UsesLocalAvatars())
            EnterAvatarSelection();
        else if (game)
            game->StartNewGame();
        // Marks the scene as used, so that the next call loads it afresh.
        ApplicationController::loadWithMainMenu = skipMainMenu = false;
    } else if (sceneLoader) {
        sceneLoader->StartLoadNewScene();
    }
}

void UICanvasScript::EnterMainMenu() {
    // A menu that is already up is taken down first, so that its buttons do not stand there while
    // the backdrop comes in.
    if (IsShown(MainMenuBackdrop))
        ShowMenuItems(MainMenuItems, false);
    if (IsShown(InGamePanel))
        LeaveGameMenu();
    if (const Ref<GameController> game = GameController::Current(); game && game->IsGameRunning())
        game->ResetGame();
    Dudu::IfPresent::SetActive(MainMenuBackdrop, true);
    Dudu::IfPresent::SetActive(MainMenuCoverPanel, true);
    SetAlpha(MainMenuCoverPanel, 0);
    Fade(MainMenuCoverPanel, 1, 0.5f);
    const float resting = MainMenuItemsPositions.empty() ? 0 : MainMenuItemsPositions[0].y;
    SetY(MainMenuBackdrop, OutOfSight(MainMenuBackdrop, MainMenuBKGOutPosition));
    // The buttons wait for the backdrop: they are activated when it has landed, 1.5 seconds from
    // now.
    Slide(MainMenuBackdrop, resting, 1.5f, 0, Ease::OutQuad)
        .OnComplete({this, &UICanvasScript::EnterMainMenuButtons});
    Fade(GameUI, 0, 0.5f);
    Dudu::IfPresent::SetActive(MainMenuPanel, true);
}

void UICanvasScript::EnterMainMenuButtons() {
    for (size_t i = 1; i < MainMenuItems.size(); ++i)
        Dudu::IfPresent::SetActive(MainMenuItems[i], true);
    // Finds the button's index in the item list to get its recorded resting height, then lifts it
    // out of sight and lets it fall. The lift happens in the same call as the activation above, so
    // the button is not seen at rest first.
    const auto slideIn = [this](const Ref<SceneObject>& button, float delay) {
        const auto at = std::ranges::find(MainMenuItems, button);
        if (!button || at == MainMenuItems.end())
            return;
        const float resting = MainMenuItemsPositions[at - MainMenuItems.begin()].y;
        SetY(button, OutOfSight(button, MainMenuButtonsOutPosition));
        Slide(button, resting, 0.8f, delay, Ease::OutBounce);
    };
    // They drop in from above, the lowest first, each after the one below it has passed: none
    // falls past another.
    slideIn(QuitButton, 0);
    slideIn(OptionsButton, ButtonDropStagger);
    if (ApplicationController::useHighScore)
        slideIn(HighScoreButton, 2 * ButtonDropStagger);
    // The delay stays at 0.9 seconds even without the high score button, whose turn at 0.6 then
    // passes empty. The last button lands 0.9 + 0.8 = 1.7 seconds after the backdrop.
    slideIn(PlayGameButton, 3 * ButtonDropStagger);
}

void UICanvasScript::ExitMainMenu() {
    // They rise away the highest first, alike, so that each stays behind the one above it.
    const auto riseAway = [this](const Ref<SceneObject>& button, float delay) {
        Slide(button, OutOfSight(button, MainMenuButtonsOutPosition), ButtonRiseSeconds, delay,
              Ease::InQuad);
    };
    riseAway(PlayGameButton, 0);
    if (ApplicationController::useHighScore)
        riseAway(HighScoreButton, ButtonRiseStagger);
    riseAway(OptionsButton, 2 * ButtonRiseStagger);
    riseAway(QuitButton, 3 * ButtonRiseStagger);
    Fade(MainMenuCoverPanel, 0, 0.5f, 0.9f);
    StartRoutine(HideMenuAfterExit());
}

// The backdrop waits 0.6 seconds, until the last button has risen away, and takes 0.5 to follow.
// The menu is thus hidden after about 1.1 seconds.
Routine UICanvasScript::HideMenuAfterExit() {
    co_await Slide(MainMenuBackdrop, OutOfSight(MainMenuBackdrop, MainMenuBKGOutPosition), 0.5f,
                   0.6f, Ease::OutQuad);
    HideMainMenu();
}

void UICanvasScript::HideMainMenu() {
    // The items are hidden before they return to their resting places, so that the jump back is
    // not seen.
    ShowMenuItems(MainMenuItems, false);
    ResetMainMenuItemsPositions();
    Dudu::IfPresent::SetActive(MainMenuCoverPanel, false);
    SetAlpha(MainMenuCoverPanel, 1);
    // From here on IsShown(MainMenuPanel) is false, so a later StartNewGame does not send the menu
    // away again.
    Dudu::IfPresent::SetActive(MainMenuPanel, false);
}

void UICanvasScript::ResetMainMenuItemsPositions() {
    for (size_t i = 0; i < MainMenuItems.size() && i < MainMenuItemsPositions.size(); ++i)
        SetY(MainMenuItems[i], MainMenuItemsPositions[i].y);
}

void UICanvasScript::ResetInGameMenuItemsPositions() {
    for (size_t i = 0; i < InGameMenuItems.size() && i < InGameMenuItemsPositions.size(); ++i)
        SetY(InGameMenuItems[i], InGameMenuItemsPositions[i].y);
}

// Pauses before the options open. Closing them with LeaveGameMenu does not resume the game;
// ResumeOngoingGame does both.
void UICanvasScript::EnterGameMenu() {
    if (const Ref<GameController> game = GameController::Current())
        game->PauseGame();
    EnterOptionsFrom("InGame");
}

void UICanvasScript::EnterSettingsMenu() {
    EnterOptionsFrom("MainMenu");
}

// One panel serves as the settings of the main menu and as the menu of a running game. An unknown
// location is ignored.
void UICanvasScript::EnterOptionsFrom(const std::string& location) {
    if (location != "MainMenu" && location != "InGame")
        return;
    Dudu::IfPresent::SetActive(InGamePanel, true);
    if (const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance()) {
        if (MusicVolumeSlider)
            MusicVolumeSlider->SetValueQuietly(audio->GetMusicVolumeSetting());
        if (FXVolumeSlider)
            FXVolumeSlider->SetValueQuietly(audio->GetSFXVolume());
    }
    Fade(InGamePanel, 1, 0.5f);
    // Everything is shown first and the buttons of the other place are then hidden, so nothing is
    // left over from the last opening. A running game loses the close button and keeps resume,
    // restart, help and quit; the main menu has it the other way round. The sliders stay in both.
    ShowMenuItems(InGameMenuItems, true);
    if (location == "InGame") {
        Dudu::IfPresent::SetActive(CloseOptionsButton, false);
    } else {
        for (const Ref<SceneObject>& button :
             {InGameRestartButton, InGameResumeButton, InGameHelpButton, quitGameButton})
            Dudu::IfPresent::SetActive(button, false);
    }
}

void UICanvasScript::LeaveSettingsMenu() {
    StartRoutine(LeaveOptionsPanel());
}

void UICanvasScript::LeaveGameMenu() {
    StartRoutine(LeaveOptionsPanel());
}

Routine UICanvasScript::LeaveOptionsPanel() {
    co_await Fade(InGamePanel, 0, 0.3f);
    HideInGameAndSettingsMenu();
}

void UICanvasScript::HideInGameAndSettingsMenu() {
    ShowMenuItems(InGameMenuItems, false);
    Dudu::IfPresent::SetActive(InGamePanel, false);
}

// The game goes on at once, while the panel is still fading away above it.
void UICanvasScript::ResumeOngoingGame() {
    LeaveGameMenu();
    if (const Ref<GameController> game = GameController::Current())
        game->ResumeGame();
}

void UICanvasScript::MusicVolumeChanged(float volume) {
    if (const Ref<SoundManagerScript> sounds = SoundManagerScript::Current())
        sounds->ChangeMusicVolume(volume);
}

void UICanvasScript::FXVolumeChanged(float volume) {
    if (const Ref<SoundManagerScript> sounds = SoundManagerScript::Current())
        sounds->ChangeFXVolume(volume);
}

// Showing activates the object before its fade; hiding has to fade first and deactivate
// afterwards, which takes a routine.
void UICanvasScript::ShowGameUI(bool show) {
    if (show) {
        Dudu::IfPresent::SetActive(GameUI, true);
        Fade(GameUI, 1, 0.5f);
    } else {
        StartRoutine(HideGameUI(), "HideGameUI");
    }
}

Ref<SceneObject> UICanvasScript::OverlayLine(DebugLine line) const {
    switch (line) {
    case DebugLine::Round:
        return roundText;
    case DebugLine::Timer:
        return DebugLevelTimer;
    case DebugLine::Comment:
        return levelComments;
    }
    // Reached by a value that has no case above; ShowOverlay and HideOverlay both put up with a
    // missing line.
    return nullptr;
}

void UICanvasScript::ShowOverlay(DebugLine line, const std::string& text) {
    const Ref<SceneObject> object = OverlayLine(line);
    if (!object)
        return;
    // The search includes inactive objects because OnStart hides these lines outside debug mode.
    // The text is set before the line is shown, so an old one does not flash up.
    if (const Ref<Text> label = object->GetComponentInChildren<Text>(Search::WithInactive))
        label->SetText(text);
    object->SetActive(true);
}

void UICanvasScript::HideOverlay(DebugLine line) {
    Dudu::IfPresent::SetActive(OverlayLine(line), false);
}

Routine UICanvasScript::HideGameUI() {
    co_await Fade(GameUI, 0, 0.5f);
    Dudu::IfPresent::SetActive(GameUI, false);
}

void UICanvasScript::EnterTutorial() {
    // The options close without resuming, so a game paused by EnterGameMenu stands still until
    // ResumeTheGameFromTutorial.
    if (IsShown(InGamePanel))
        LeaveGameMenu();
    if (tutorialController)
        tutorialController->StartTutorial();
    Dudu::IfPresent::SetActive(TutorialCoverPanel, true);
    SetAlpha(TutorialCoverPanel, 0);
    Fade(TutorialCoverPanel, CoverOpacity, 0.5f);
    SetAlpha(Tutorial, 0);
    Fade(Tutorial, 1, 0.5f);
    Dudu::IfPresent::SetActive(TutorialPanel, true);
}

void UICanvasScript::LeaveTutorial() {
    StartRoutine(CloseTutorial());
}

Routine UICanvasScript::CloseTutorial() {
    // Not awaited: it lasts as long as the page's own fade below, so one wait serves for both.
    Fade(TutorialCoverPanel, 0, 0.3f);
    co_await Fade(Tutorial, 0, 0.3f);
    ResumeTheGameFromTutorial();
}

void UICanvasScript::ResumeTheGameFromTutorial() {
    // The pictures are stopped and the pages set back only now, after the fade, so the reader does
    // not see them jump. The opacities return once the panel is hidden.
    if (tutorialController)
        tutorialController->ResetTutorial();
    Dudu::IfPresent::SetActive(TutorialPanel, false);
    SetAlpha(Tutorial, 1);
    SetAlpha(TutorialCoverPanel, CoverOpacity);
    if (const Ref<GameController> game = GameController::Current())
        game->ResumeGame();
}

// The avatars wait above for 0.9 seconds and arrive at 1.2; the headline follows from 1.4 to 1.7.
// The cover dims from 0.9 to 1.4, and the game starts only when LeaveAvatarSelection is called.
void UICanvasScript::EnterAvatarSelection() {
    Dudu::IfPresent::SetActive(AvatarsPanel, true);
    SetY(Avatars, MainMenuBKGOutPosition);
    Slide(Avatars, m_AvatarsPosition.y, 0.3f, 0.9f, Ease::OutQuad);
    SetAlpha(headlineText, 0);
    Fade(headlineText, 1, 0.3f, 1.4f);
    ShowMenuItems(AvatarSelections, true);
    Dudu::IfPresent::SetActive(coverPanel, true);
    SetAlpha(coverPanel, 0);
    Fade(coverPanel, CoverOpacity, 0.5f, 0.9f);
}

void UICanvasScript::LeaveAvatarSelection(int selection) {
    // The choice is handed over before the game starts, which happens later in FinishAvatarChoice.
    if (const Ref<GameController> game = GameController::Current())
        game->SelectAvatar(selection);
    // 0 stands for selectBoy and any other number for selectGirl.
    const Ref<SceneObject> chosen = selection == 0 ? selectBoy : selectGirl;
    if (chosen)
        if (const Ref<Animator> animator = chosen->GetComponentInChildren<Animator>())
            animator->SetTrigger("selected");
    Fade(coverPanel, 0, 0.5f, 0.6f);
    StartRoutine(FinishAvatarChoice());
}

// Slides the avatars out by 0.6 + 0.3 = 0.9 seconds and starts the game. The further 0.2 seconds
// bring it to 1.1, when the cover's fade, begun in LeaveAvatarSelection with 0.6 + 0.5, is over
// and the cover can be hidden.
Routine UICanvasScript::FinishAvatarChoice() {
    co_await Slide(Avatars, MainMenuBKGOutPosition, 0.3f, 0.6f, Ease::InQuad);
    if (const Ref<GameController> game = GameController::Current())
        game->StartNewGame();
    Dudu::IfPresent::SetActive(AvatarsPanel, false);
    SetAlpha(Avatars, 1);
    SetY(Avatars, m_AvatarsPosition.y);
    co_await RealSeconds(0.2f);
    Dudu::IfPresent::SetActive(coverPanel, false);
    SetAlpha(coverPanel, CoverOpacity);
}

void UICanvasScript::EnterHighScores() {
    const std::vector<Scores> board = HighScoreManager::Instance()->GetHighScore();
    // Fills the rows that stand ready under highScoreContent, as many as there are both scores and
    // rows: 12 scores and 10 rows show the first 10. Rows past the last score are not touched, so
    // they have to be hidden beforehand, as ClearLeaderBoardListing does on closing.
    for (int place = 0;
         highScoreContent && place < int(board.size()) && place < highScoreContent->GetChildCount();
         ++place) {
        const Ref<SceneObject> row = highScoreContent->GetChild(place);
        if (const Ref<HighScoreEntryScript> entry = row->GetComponent<HighScoreEntryScript>()) {
            // The substitute for a blank name is put in for display; the stored entry keeps its
            // blank.
            if (entry->playerName)
                entry->playerName->SetText(Strings::IsBlank(board[place].name) ? NamelessCatcher
                                                                               : board[place].name);
            if (entry->score)
                entry->score->SetText(std::to_string(board[place].score));
        }
        row->SetActive(true);
    }
    ShowWhetherBoardIsEmpty(board.empty());
    Dudu::IfPresent::SetActive(highScorePanel, true);
    SetAlpha(highScoreLeaderboard, 0);
    Fade(highScoreLeaderboard, 1, 0.5f);
}

void UICanvasScript::LeaveHighScores() {
    StartRoutine(CloseBoard());
}

Routine UICanvasScript::CloseBoard() {
    co_await Fade(highScoreLeaderboard, 0, 0.3f);
    // EnterHighScores turns rows on but not off. Without this, a shorter board would later show
    // old rows below its own.
    ClearLeaderBoardListing();
    SetAlpha(highScoreLeaderboard, 1);
    Dudu::IfPresent::SetActive(highScorePanel, false);
}

// An empty board raises no question. Otherwise ClearLeaderBoard runs from the dialog's confirming
// button, not from here.
void UICanvasScript::AskToClearLeaderBoard() {
    if (HighScoreManager::Instance()->GetHighScore().empty())
        return;
    vyxDialog::DisplayDialog(ClearQuestion, ClearWarning, "Clear",
                             {this, &UICanvasScript::ClearLeaderBoard}, "Cancel", {});
}

// The board is still open, so its rows and its note are brought up to date along with the stored
// scores.
void UICanvasScript::ClearLeaderBoard() {
    HighScoreManager::Instance()->ClearLeaderBoard();
    ClearLeaderBoardListing();
    ShowWhetherBoardIsEmpty(true);
}

/// An empty board says so where its rows would stand, and offers nothing to clear.
void UICanvasScript::ShowWhetherBoardIsEmpty(bool isEmpty) {
    Dudu::IfPresent::SetActive(highScoreEmptyNote, isEmpty);
    Dudu::IfPresent::SetActive(highScoreClearButton, !isEmpty);
}

void UICanvasScript::ClearLeaderBoardListing() {
    if (!highScoreContent)
        return;
    for (const Ref<SceneObject>& row : highScoreContent->GetChildren())
        row->SetActive(false);
}

void UICanvasScript::QuitGame() {
    if (const Ref<Minigames::MiniGameBase> game = Minigames::MiniGameBase::Instance())
        game->QuitGame();
}

// Takes the first entry as the best, so it relies on the board being kept highest first. An empty
// board gives 0.
int UICanvasScript::GetHighestScore() {
    const std::vector<Scores> board = HighScoreManager::Instance()->GetHighScore();
    return board.empty() ? 0 : board.front().score;
}

void UICanvasScript::EnterAddHighScore() {
    Dudu::IfPresent::SetActive(AddHighScorePanel, true);
    Dudu::IfPresent::SetActive(AddHighScore, true);
    SetAlpha(AddHighScore, 0);
    Fade(AddHighScore, 1, 0.5f);
    Dudu::IfPresent::SetActive(coverPanel, true);
    SetAlpha(coverPanel, 0);
    Fade(coverPanel, CoverOpacity, 0.5f);
}

// Stores the score under the typed name and leaves the panel open; LeaveAddHighScore closes it and
// ends the game.
void UICanvasScript::SaveHighScore() {
    const Ref<GameController> game = GameController::Current();
    if (game && AddHighScorePlayerName)
        HighScoreManager::Instance()->SaveHighScore(AddHighScorePlayerName->GetText(),
                                                    game->GetScore());
}

void UICanvasScript::LeaveAddHighScore() {
    StartRoutine(CloseAddHighScore());
}

// The game ends after 0.3 seconds, when the form has faded. The wait of 0.4 that follows brings it
// to 0.7, when the cover's fade of 0.2 + 0.5 is over too.
Routine UICanvasScript::CloseAddHighScore() {
    Fade(coverPanel, 0, 0.5f, 0.2f);
    co_await Fade(AddHighScore, 0, 0.3f);
    Dudu::IfPresent::SetActive(AddHighScorePanel, false);
    SetAlpha(AddHighScore, 1);
    // A best score ends with the medal that it won, not with none.
    if (const Ref<GameController> game = GameController::Current())
        game->EndWithResult(game->GetScore(), game->GetFinalMedal());
    co_await RealSeconds(0.4f);
    Dudu::IfPresent::SetActive(coverPanel, false);
    SetAlpha(coverPanel, CoverOpacity);
}

}
