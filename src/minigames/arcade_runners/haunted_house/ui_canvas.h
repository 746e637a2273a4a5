#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/engine.h"

namespace Engine {
class InputField;
class Slider;
class Text;
}

namespace ArcadeRunners::HauntedHouse {

using namespace Lumtree;

class TutorialManagerScript;

/// The lines of the developer's overlay, shown only in the game's debug mode: the round, the
/// round's clock and what Grimbo is doing.
enum class DebugLine : int { Round, Timer, Comment };

/// Loads the catching game's scene afresh, and tells it whether to open on its main menu and
/// whether Grimbo's intro comes first.
class SceneLoader : public Behaviour {
public:
    void PrepareToLoadNewScene();
    void StartLoadNewScene();
    /// The same load, for a caller that waits until the scene stands.
    Routine LoadNewScene();

private:
    void OnStart() override;
    void TakeFlags() const;

    bool autoloadScene = false;
    bool shouldShowMainMenu = true;
    bool shouldShowIntro = false;
    std::string sceneName;
    Ref<SceneObject> sceneText;

    LUM_TYPE(SceneLoader)
};

/// One row of the catching game's board of the device's best.
class HighScoreEntryScript : public Behaviour {
public:
    Ref<Text> placeInList;
    Ref<Text> playerName;
    Ref<Text> score;

    LUM_TYPE(HighScoreEntryScript)
};

/// The catching game's own screens on one canvas: the main menu, the options, the heads-up display,
/// the tutorial's panel, the board of the device's best and the panel that asks for a name. Its
/// animations run whatever the time scale, since the game stands still behind most of them. The
/// scene's buttons call the handlers.
class UICanvasScript : public Behaviour {
public:
    void StartNewGame();
    void EnterMainMenu();
    void EnterMainMenuButtons();
    void ExitMainMenu();
    void HideMainMenu();
    void ResetMainMenuItemsPositions();
    void EnterGameMenu();
    void EnterSettingsMenu();
    void EnterOptionsFrom(const std::string& location);
    void LeaveSettingsMenu();
    void LeaveGameMenu();
    void HideInGameAndSettingsMenu();
    void ResumeOngoingGame();
    void MusicVolumeChanged(float volume);
    void FXVolumeChanged(float volume);
    void ShowGameUI(bool show);
    void EnterTutorial();
    void LeaveTutorial();
    void ResumeTheGameFromTutorial();
    void EnterAvatarSelection();
    void LeaveAvatarSelection(int selection);
    void EnterHighScores();
    void LeaveHighScores();
    /// Asks before the board is cleared: one tap loses every name on it.
    void AskToClearLeaderBoard();
    void ClearLeaderBoard();
    void ClearLeaderBoardListing();
    static int GetHighestScore();
    void EnterAddHighScore();
    void SaveHighScore();
    void LeaveAddHighScore();
    void ResetInGameMenuItemsPositions();
    /// The quit buttons of the main menu and the options: back to the island, through the hub's
    /// hooks that outlive this scene.
    void QuitGame();

    void ShowOverlay(DebugLine line, const std::string& text);
    void HideOverlay(DebugLine line);

private:
    Ref<SceneObject> OverlayLine(DebugLine line) const;
    void OnCreate() override;
    void OnStart() override;
    void ShowMenuItems(const std::vector<Ref<SceneObject>>& items, bool shown);
    static Tween Fade(const Ref<SceneObject>& object, float to, float seconds, float delay = 0);
    static Tween Slide(const Ref<SceneObject>& object, float toY, float seconds, float delay,
                       Ease ease);
    static float YOf(const Ref<SceneObject>& object);
    float OutOfSight(const Ref<SceneObject>& item, float y) const;
    void ShowWhetherBoardIsEmpty(bool isEmpty);
    static void SetY(const Ref<SceneObject>& object, float y);
    static void SetAlpha(const Ref<SceneObject>& object, float alpha);
    Routine LeaveOptionsPanel();
    Routine HideMenuAfterExit();
    Routine HideCover(float delay);
    Routine FinishAvatarChoice();
    Routine CloseBoard();
    Routine CloseAddHighScore();
    Routine CloseTutorial();
    Routine HideGameUI();

    Ref<SceneLoader> sceneLoader;
    Ref<TutorialManagerScript> tutorialController;
    Ref<SceneObject> coverPanel;
    Ref<SceneObject> DebugLevelTimer;
    Ref<SceneObject> roundText;
    Ref<SceneObject> levelComments;
    Ref<SceneObject> mobileNavigationHolder;
    Ref<SceneObject> MainMenuPanel;
    Ref<SceneObject> MainMenuCoverPanel;
    Ref<SceneObject> MainMenuBackdrop;
    Ref<SceneObject> PlayGameButton;
    Ref<SceneObject> HighScoreButton;
    Ref<SceneObject> OptionsButton;
    Ref<SceneObject> QuitButton;
    Ref<SceneObject> GameUI;
    Ref<SceneObject> TutorialPanel;
    Ref<SceneObject> TutorialCoverPanel;
    Ref<SceneObject> Tutorial;
    Ref<SceneObject> AvatarsPanel;
    Ref<SceneObject> Avatars;
    Ref<SceneObject> selectBoy;
    Ref<SceneObject> selectGirl;
    Ref<SceneObject> headlineText;
    Ref<SceneObject> InGamePanel;
    Ref<SceneObject> InGameBackdrop;
    Ref<SceneObject> InGameRestartButton;
    Ref<SceneObject> InGameResumeButton;
    Ref<SceneObject> InGameHelpButton;
    Ref<Slider> MusicVolumeSlider;
    Ref<Slider> FXVolumeSlider;
    Ref<SceneObject> CloseOptionsButton;
    Ref<SceneObject> quitGameButton;
    bool useLocalHighScore = false;
    Ref<SceneObject> highScorePanel;
    Ref<SceneObject> highScoreLeaderboard;
    Ref<SceneObject> highScoreContent;
    Ref<SceneObject> highScoreEmptyNote;
    Ref<SceneObject> highScoreClearButton;
    Ref<SceneObject> AddHighScorePanel;
    Ref<SceneObject> AddHighScore;
    Ref<InputField> AddHighScorePlayerName;

    std::vector<Ref<SceneObject>> MainMenuItems;
    std::vector<Vector2> MainMenuItemsPositions;
    std::vector<Ref<SceneObject>> InGameMenuItems;
    std::vector<Vector2> InGameMenuItemsPositions;
    std::vector<Ref<SceneObject>> AvatarSelections;
    float MainMenuBKGOutPosition = 700;
    float MainMenuButtonsOutPosition = 440;
    bool skipMainMenu = false;
    Vector2 m_AvatarsPosition;

    LUM_TYPE(UICanvasScript)
};

}
