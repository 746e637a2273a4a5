#pragma once

#include "minigames/carpet_ride/game_manager.h"

namespace Tellmoor::MagicCarpetRide {

class MagicCarpetCharacterSelectMenu;

/// Puts the level's room in place when the host loads the game.
class MagicCarpetRideLoadGameState : public MagicCarpetRideGameState {
public:
    void Startup() override;

    LUM_TYPE(MagicCarpetRideLoadGameState)
};

/// The menus before a ride: title, level and rider, and the load of the level chosen.
class MagicCarpetRideGameSettingsState : public MagicCarpetRideGameState {
public:
    void Startup() override;
    void ShowCurrentSettingsMenu();
    void ShowLevelSelectMenu();
    void ShowCharacterSelectMenu();
    void LoadGame();

    Ref<MagicCarpetCharacterSelectMenu> characterSelectMenu;

    LUM_TYPE(MagicCarpetRideGameSettingsState)
};

/// One ride: the start, the countdown in real time, the crashes, gems and the room's end, and the
/// tutorial's own course.
class MagicCarpetRideActiveGameState : public MagicCarpetRideGameState, public Dudu::IPauseable {
public:
    void Startup() override;
    void Shutdown() override;
    void SetupLevel();
    void StartupGame();
    void StartGame(Action<> onComplete);
    /// The rider of the ride, listened to by this state.
    Ref<Player> CreatePlayer();
    void GameStarted();
    /// Reloads the level's room without leaving the state.
    void LoadGame();
    void OnPlayerObstacleCollision();
    void OnPlayerGemCollected(Ref<Collectable> collectable);
    /// The level's last room ends the ride; another shows the way on and flies the next.
    void OnPlayerRoomCompleted();
    void OnPlayerCharacterAdded();
    void OnTutorialLevelCompleted();
    /// Shows the tutorial's last gem once the lessons are told.
    void ShowLastGem();
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

    /// The ride's seconds at which the hurry message shows.
    static constexpr float HurryTime = 10;

private:
    void OnFrame() override;
    void OnFirstCrash();
    void OnCharacterEntered();
    void OnStartMessageGone();
    void RemoveListeners();
    void LoadNextRoom();
    void EnterRoom(int comboFactor, float comboProgress);
    void OnRoomEntered();
    /// The clock, the HUD, the nasties and the rider's controls go.
    void LetTheRiderFly();

    Action<> m_OnRiderMoved;

    LUM_TYPE(MagicCarpetRideActiveGameState)
};

/// The end of a ride that is not the tutorial: stars, the level's record, the next level, the
/// star flags, the trophy, one story at most, and the result panel.
class MagicCarpetRideCompleteState : public MagicCarpetRideGameState {
public:
    void Startup() override;
    void Shutdown() override;
    void ShowResults();

    /// The flag that marks a level reached with so many stars: the host's game, the level's id.
    static std::string StarFlagKey(int levelId, int stars);

private:
    bool AttemptStory(bool condition, const char* node, Action<> next);
    void AttemptPlayCompletedAllLevelsStoryScene();
    void AttemptPlayLevelCompleteStoryScene();
    void AttemptPlayGotFullStarsStoryScene();
    void AttemptBeatRecordStoryScene();
    void PlayAgain();

    LUM_TYPE(MagicCarpetRideCompleteState)
};

}
