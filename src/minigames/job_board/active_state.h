#pragma once

#include "minigames/job_board/game_manager.h"

namespace Tullova {

class BabysitterHeroesHud;
class LevelEventsManager;

/// Everything between the load and the result: the title and the level menu, a level's board and
/// side panel, the opening of play with its music and start message, the tutorial, the story
/// scenes that some jobs bring, the nudge when the player leaves the first job alone, and the
/// level's end. It stands still while the game is paused.
class BabysitterHeroesActiveGameState : public BabysitterHeroesGameState, public Dudu::IPauseable {
public:
    Ref<BabysitterHeroesHud> hud;
    Ref<LocalPlayer> localPlayer;
    BabysitterHeroesLevelData levelData;
    Ref<LevelEventsManager> levelEventsManager;

    void Startup() override;
    void Shutdown() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

    void ShowTitleScreen();
    void ShowStartupSettingsMenu() { ShowLevelSelectMenu(); }
    void ShowLevelSelectMenu();
    /// Starts the chosen level, or the tutorial while it is not done.
    void LoadGame();
    void SetupLevel();
    void StartupGame();
    void GameStarted();
    void StartTutorial();
    void LevelCompleteUpdate();
    void LevelCompleteDone();

    /// Seconds that the first job waits for the player before a sitter shakes.
    static constexpr float PromptDelay = 5;
    /// After the start message begins to leave, before the first booking.
    static constexpr float OpenPlayDelay = 0.6f;

private:
    void OnCreate() override;
    void OnFrame() override;
    void ListenToGame();
    void OnJobAdded(Ref<JobItem> job);
    void OnJobRemoved(Ref<JobItem> job);
    void OnJobExpiring(Ref<JobItem> job);
    void OnStoryCompleted();
    void OnResourcePressed(Ref<ResourceItem> item);
    void OnTutorialLevelCompleted();
    void OnFirstJobAdded(Ref<JobItem> job);
    void OpenPlay();
    void PlayGameMusic();
    void OnGameMusicPassed();
    void PlayOnce(const char* nodeName);

    int m_LoopCount = 0;
    bool m_IsWaitingForFirstJob = false;
    /// A Delavins card came while another story held the day: its kid kits' story is told next.
    bool m_IsKidKitsStoryDue = false;

    LUM_TYPE(BabysitterHeroesActiveGameState)
};

}
