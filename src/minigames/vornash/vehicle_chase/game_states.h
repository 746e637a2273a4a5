#pragma once

#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/pauseable.h"
#include "minigames/vornash/vehicle_chase/game_manager.h"
#include "minigames/vornash/vehicle_chase/scene_contracts.h"

namespace Dudu {
class ScrollableLevelSelectMenu;
}

namespace Vornash::ZoboRacers {

enum class SettingsMenuScreen { LEVEL = 0, CHARACTER_SELECT = 1 };

/// The title once, then the level and rider choice, and the chosen level's track.
class ZoboRacersGameSettingsState : public ZoboRacersGameState {
public:
    SettingsMenuScreen defaultScreen = SettingsMenuScreen::LEVEL;

    void Startup() override;
    void Shutdown() override {}

private:
    void ShowMenus();
    void ShowLevelSelect();
    void ShowCharacterSelect();
    void BuildRace();

    Ref<Dudu::ScrollableLevelSelectMenu> m_LevelMenu;

    LUM_TYPE(ZoboRacersGameSettingsState)
};

/// One race: the vehicle and the robber, the tutorial the first time, the start, the distance to
/// the bank, the pickups, and the hand-over to the end when the race is over.
class ZoboRacersActiveGameState : public ZoboRacersGameState, public Dudu::IPauseable {
public:
    Ref<SceneObject> startLocation;
    Ref<SceneObject> endLocation;
    Ref<Player> localPlayer;
    float collectablePassedTime = 0;
    int collectableCount = 0;
    Ref<Dudu::AudioPlayer> audioPlayer;

    void Startup() override;
    void Shutdown() override;
    void Pause() override { m_IsPaused = true; }
    void Resume() override { m_IsPaused = false; }
    /// The shown distance to the bank: 0 past the finish.
    float MeasureDistance() const;

private:
    void OnFrame() override;
    void StartGame();
    void StartRace(Action<> followUp);
    void ShowStartMessages();
    void StartPlayer();
    void OnGameStarted();
    void OnPlayerStarted();
    void OnZoboPowCollected();
    void OnZoboPowFilled();

    bool m_IsPaused = false;
    std::vector<RoutineHandle> m_Delays;

    LUM_TYPE(ZoboRacersActiveGameState)
};

/// The race's end: stars from the cash left, the saved progress, the outcome's story once, and
/// the result.
class ZoboRacersCompleteGameState : public ZoboRacersGameState {
public:
    void Startup() override;
    void Shutdown() override;

private:
    void PlayAllLevelsStory();
    void PlayOutcomeStory();
    void ShowResults();

    RoutineHandle m_Wait;

    LUM_TYPE(ZoboRacersCompleteGameState)
};

/// Where the race begins: leaving it starts the race clock's count of the distance.
class GameStartTrigger : public Behaviour, public TriggerListener2D, public ISceneResettable {
public:
    bool isTriggered = false;

    void InitialiseReset() override {}
    void ResetToStart() override { isTriggered = false; }

private:
    void OnOverlapEnd(Ref<Collider2D> other) override;

    LUM_TYPE(GameStartTrigger)
};

/// The finish before the bank.
class EndGoalTrigger : public Behaviour,
                       public TriggerListener2D,
                       public ISceneResettable,
                       public ISceneActivatable {
public:
    bool isTriggered = false;
    bool isAvailable = true;

    void InitialiseReset() override {}
    void ResetToStart() override { isTriggered = false; }
    void SetIsAvailable(bool value) override { isAvailable = value; }

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(EndGoalTrigger)
};

/// A place on the track where the story goes on.
class StorySceneTrigger : public Behaviour, public TriggerListener2D {
public:
    Action<> onCollided;
    std::string id;
    bool isTriggered = false;

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(StorySceneTrigger)
};

/// A help sign on the track that the story shows.
class StorySceneHelpMessage : public Behaviour {
public:
    std::string id;

    void SetVisible(bool value) { GetObject()->SetActive(value); }

    LUM_TYPE(StorySceneHelpMessage)
};

}
