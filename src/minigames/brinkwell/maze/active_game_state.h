#pragma once

#include "minigames/brinkwell/maze/game_manager.h"
#include "minigames/framework/pauseable.h"

namespace Brinkwell::MazeNavigation {

class MazeNavigationHud;
class Player;
class WaypointSwitch;
class LandmarkMonument;

/// The ticks of the last ten seconds, with the clock's alarm.
class LockdownSequenceCountdown : public Behaviour, public Dudu::IPauseable {
public:
    float passedTime = 0;
    Ref<MazeNavigationGameManager> gameManager;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(LockdownSequenceCountdown)
};

/// Shows the clock's time alert for a few seconds at the start of a run, then at 60 and at 30
/// seconds left; the first is silent.
class LockdownTimeAlertMessageMonitor : public Behaviour, public Dudu::IPauseable {
public:
    static constexpr float ShowSeconds = 5;
    static constexpr float SecondAlert = 60;
    static constexpr float ThirdAlert = 30;

    Action<> onComplete;
    float targetTime = 0;
    float passedTime = 0;
    bool isShown = false;
    bool playAudio = true;
    int alertCount = 0;
    Ref<MazeNavigationGameManager> gameManager;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void OnShown();

    LUM_TYPE(LockdownTimeAlertMessageMonitor)
};

/// A run of the maze: which fail-safes are in play, the menus before it, the start at a junction,
/// the countdown with its alerts, each fail-safe pressed, the gate opening and the end by the exit
/// or by the clock.
class MazeNavigationActiveGameState : public MazeNavigationGameState, public Dudu::IPauseable {
public:
    enum class SettingsMenuScreen { DIFFICULTY = 0, LEVEL = 1 };

    static constexpr float LockdownSeconds = 10;
    static constexpr float FarSwitchDistance = 15;
    static constexpr int NearSwitchChoices = 4;
    static constexpr Vector3 StartFollowOffset{0, 9, -5};
    static constexpr Vector3 GateLookOffset{0, 6.5f, -4};

    SettingsMenuScreen defaultScreen = SettingsMenuScreen::DIFFICULTY;
    MazeNavigationLevelData levelData;

    void Startup() override;
    void Shutdown() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

    /// Loads the maze of the level chosen in the menus, then sets it up and starts the run.
    void LoadGame();
    void StartupGame();
    /// The character is placed and play begins; the tutorial's story starts it itself.
    void GameStarted();

    void OnPlayerWaypointSwitchActivated();
    void OnPlayerDirectionSelected();
    void OnPlayerExitReached();
    void OnMapOpened();

    /// The switches to put in play, from the switches of the maze and a wanted count.
    static std::vector<Ref<WaypointSwitch>> ChooseSwitches(std::vector<Ref<WaypointSwitch>> pool,
                                                           int wanted);
    /// The monuments that stand in this run: the landmark of each fail-safe in play, taken in the
    /// maze's order of its switches, then more from the pool, each near the one taken before.
    static std::vector<Ref<LandmarkMonument>>
    ChooseMonuments(const std::vector<Ref<WaypointSwitch>>& switches,
                    std::vector<Ref<LandmarkMonument>> pool, int count);
    /// The level-start notes: "3 FAIL-SAFES TO ACTIVATE" and "ESCAPE LOCKDOWN IN 150s".
    static std::string GoalText(int switches);
    static std::string TimeLimitText(float seconds);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void StopEnding();
    /// The lockdown's screens and beacons in the maze.
    void ShowLockdown(bool value);
    void ShowSettingsMenu();
    void OnDifficultyChosen(DifficultyOption difficulty);
    void SetupLevel();
    /// Which monuments stand in this run, and the statue and colour of each; `switches` are all the
    /// maze's switches, in its own order, those in play already shown.
    void DressMonuments(const std::vector<Ref<WaypointSwitch>>& switches,
                        const MazeNavigationLevelData& level,
                        const MazeNavigationDifficultySettingData& difficulty);
    Vector3 ChooseStart() const;
    void OnZoomedIn();
    void AddAlertMonitor();
    void OnGateOpened();
    void OnGateSequenceDone();
    void FailRun();

    Ref<MazeNavigationHud> hud;
    Ref<Player> m_Player;
    Vector3 m_CameraPlace;

    LUM_TYPE(MazeNavigationActiveGameState)
};

}
