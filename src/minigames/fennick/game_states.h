#pragma once

#include "minigames/fennick/game_manager.h"
#include "minigames/framework/pauseable.h"

namespace Fennick {

class SuperColliderInteractionHelpMessage;

/// Covers the screen, clears what the last level left, loads a first environment and hands over
/// to the hub's load step.
class SuperColliderLoadGameState : public SuperColliderGameState {
public:
    void Startup() override;
    void Shutdown() override {}

    LUM_TYPE(SuperColliderLoadGameState)
};

/// Play: the title once, the level menu, loading a level, setting it up, the runs, the tutorial
/// with its story and the one-time help; the level's end hands over to the complete state.
class SuperColliderActiveGameState : public SuperColliderGameState, public Dudu::IPauseable {
public:
    static constexpr char TUTORIAL_START[] = "Tutorial Start";
    static constexpr char RUN_OUT_OF_CLAY_START[] = "Run Out Of Clay Start";
    static constexpr char UNLOCKED_SIMPLE_MACHINE_LEVEL_START[] =
        "Unlocked Simple Machine Level Start";

    Ref<SuperColliderHud> hud;
    Ref<LocalPlayer> localPlayer;
    SuperColliderLevelData levelData;
    Ref<SuperColliderInteractionHelpMessage> interactionHelpMessage;
    Ref<SceneObject> backgroundSceneObject;

    void Startup() override;
    void Shutdown() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

    void SetupLevel();
    void ShowTitleScreen();
    void ShowLevelSelectMenu();
    void ShowStartupSettingsMenu() { ShowLevelSelectMenu(); }
    /// The chosen level (the tutorial while it is unfinished), loaded and started.
    void LoadGame();
    void StartupGame();
    void AddBackgroundScene();
    void RemoveBackgroundScene();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void GameStarted();
    void StartTutorial();
    void OnTutorialLevelCompleted();
    void ShowInfoHelpMessages();
    void ShowBlueprintLevelReveal();
    void OnClayUsedChanged(float amount);
    void OnClayDrawEmpty();
    void OnSimulationStarted();
    void OnSimulationEnded();
    void OnBallCollision();
    void PlayMenuMusic(float fadeDuration, float startDelay);
    /// Whether this state is still the manager's, so that a late callback of a replaced state
    /// does nothing.
    bool IsCurrent() const;

    SuperColliderSessionData& Session() const;

    LUM_TYPE(SuperColliderActiveGameState)
};

/// A level passed: stars and best share saved, the next level opened, unlocks granted, tokens,
/// experience and trophies paid, and the result panel shown.
class SuperColliderCompleteState : public SuperColliderGameState {
public:
    static constexpr char COMPLETED_ALL_LEVELS_START[] = "Completed All Levels Start";
    static constexpr char GOT_FULL_STARS_START[] = "Got Full Stars Start";

    void Startup() override;
    void Shutdown() override;

    /// Stars for a clay-left share (0 to 1) against a level's thresholds: the most stars whose
    /// target the share reaches.
    static int GetStars(const SuperColliderLevelData& level, float clayRemainingFactor);

    /// The result panel's two ways on.
    void OnMainMenu();
    void OnPlayAgain();

private:
    void CheckStories();
    void ShowResult();
    void PlayResultsMusic();

    LUM_TYPE(SuperColliderCompleteState)
};

}
