#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/runafair/game_manager.h"

namespace Dudu {
class DifficultySelectMenu;
}

namespace RunAFair {

class BookStand;
class RunAFairTimeWarningMessage;

/// One play: the title and the difficulty menu, the shop of the chosen level (the tutorial's on
/// the very first play), the player, the count-in and the clock with its warnings, the sale
/// frenzy when every stand is full, and the result when the clock runs out.
class RunAFairActiveGameState : public RunAFairGameState, public Dudu::IPauseable {
public:
    static constexpr float StartMessageDelay = 1;
    static constexpr float TouchHelpDelay = 0.5f;
    static constexpr float HudInDelay = 1;
    static constexpr float FadeOutDelay = 0.1f;
    static constexpr float FadeOutTime = 1;
    static constexpr float FirstWarningTime = 60;
    static constexpr float FinalWarningTime = 15;
    static constexpr float WarningShowTime = 3;
    /// Passes of the first menu loop before the second plays once.
    static constexpr int MenuLoopPasses = 3;

    Ref<RunAFairHud> hud;
    RunAFairLevelData levelData;
    Ref<RunAFairTimeWarningMessage> timeWarningMessage;

    void Startup() override;
    void Shutdown() override;
    void Pause() override { m_IsPaused = true; }
    void Resume() override { m_IsPaused = false; }

    /// Reloads the shop for the manager's level and plays it.
    void LoadGame();

    void OnCustomerAdded(Ref<CustomerPlayer> customer);
    void OnCustomerRemoved(Ref<CustomerPlayer> customer);
    void OnCustomerFrustrated(Ref<CustomerPlayer> customer);
    void OnCustomerAngry(Ref<CustomerPlayer> customer);
    void OnCustomerOrderCompleted(Ref<CustomerPlayer> customer);
    void OnBookStandChanged();

private:
    void OnCreate() override;
    void OnFrame() override;

    RunAFairSessionData& Session() const;
    void OpenMenus();
    void ShowDifficultyMenu();
    void PlayMenuLoop();
    void OnMenuLoopPassed();
    void OnLoaded();
    void SetupLevel();
    void StartupGame();
    void StartTutorial();
    void StartPlay();
    void OnCountInLeaving();
    void UpdateWarnings();
    void ShowWarning(RunAFairTimeWarningType type, const char* text);
    bool AreAllStandsFull() const;
    void PlayStoryOnce(const char* nodeName);
    void StopListeningToStands();

    Ref<SceneObject> m_Fader;
    Ref<Dudu::DifficultySelectMenu> m_Menu;
    std::vector<Ref<BookStand>> m_Stands;
    int m_MenuLoopCount = 0;
    bool m_IsLevelSetUp = false;
    bool m_IsPaused = false;

    LUM_TYPE(RunAFairActiveGameState)
};

/// After the clock: every actor stops, the play is judged against the level's target, the
/// record is written and a passed play pays; the first medal of each difficulty tells its story
/// before the host's result screen opens.
class RunAFairCompleteState : public RunAFairGameState {
public:
    static constexpr int Area = 0;
    static constexpr float StoryDelay = 0.5f;

    void Startup() override;
    void Shutdown() override;
    void AttemptPlayLevelCompleteStoryScene();
    void ShowResults();

    /// The result's medal as the payout counts it: 1 bronze to 3 gold, 0 for none.
    static int MedalNumber(const RunAFairSessionData& session, DifficultyOption difficulty);
    /// Passed when the customers served reach the level's target, with the row's medals; a level
    /// without rewards is never judged.
    static void Judge(const RunAFairDataAsset& data, const RunAFairLevelData& level,
                      DifficultyOption difficulty, RunAFairSessionData& session);
    /// The play counted in the record of the level and difficulty.
    static void RecordResult(RunAFairPlayerData& player, int level, DifficultyOption difficulty,
                             RunAFairSessionData& session);
    /// A hard pass moves the trophy for a play with nobody angry and the one for a play that
    /// brought on a sale frenzy.
    static void AwardTrophies(const RunAFairSessionData& session, DifficultyOption difficulty,
                              int angryCustomers, bool hasSetFrenzyState);

private:
    void Payout();
    void OnReplay();
    void OnNext();

    LUM_TYPE(RunAFairCompleteState)
};

}
