#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/missions/laser/laser_game_manager.h"
#include "minigames/missions/shared/mission_completion.h"

namespace Dudu::MissionLaser {

class Character;
class GameCamera;
class MissionLaserHud;
class Player;

/// Loading a level: the rooms one after another behind a black cover, then the numbers on the
/// terminal and the doors, and the end of the chain opened into the last room.
class MissionLaserLoadGameState : public MissionLaserGameState {
public:
    Ref<MissionLaserGameManager> gameManager;

    void Startup() override;
    void Shutdown() override;

private:
    void OnCreate() override;
    void OnRoomsLoaded();

    Ref<SceneObject> m_Fader;

    LUM_TYPE(MissionLaserLoadGameState)
};

/// Playing a level: the intro, the lives, the rooms counted, the world's speed by the frame rate,
/// and the pass at the terminal or the fail with the last life.
class MissionLaserActiveState : public MissionLaserGameState, public IPauseable {
public:
    Ref<MissionLaserGameManager> gameManager;
    Ref<MissionLaserHud> hud;
    Ref<Player> player;
    Ref<GameCamera> gameCamera;
    Ref<FrameRateMonitor> frameRateMonitor;
    bool isTimeRunningOut = false;

    void Startup() override;
    void Shutdown() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }
    void OnLifeLost();
    void OnRoomCompleted();
    /// The world's speed that the frame rate asks for; none before the first measure.
    std::optional<float> TargetTimeFactor() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void PlayIntro();
    void BeginPlay();
    void EaseTimeFactor(float share);

    MissionLaserGameSessionData& Session() const { return gameManager->sessionData; }
    const MissionLaserLevelData& Level() const { return gameManager->levelData; }

    LUM_TYPE(MissionLaserActiveState)
};

/// The end of a level: the completion that all three games share, with this game's rules.
class MisisonLaserCompleteState : public MissionLaserGameState {
public:
    Ref<MissionLaserGameManager> gameManager;

    void Startup() override;
    /// What the completion is handed of the run that ended.
    static Vantrix::MissionRun RunOf(const MissionLaserGameManager& manager);

private:
    void OnCreate() override;

    std::optional<Vantrix::MissionCompletion> m_Completion;

    LUM_TYPE(MisisonLaserCompleteState)
};

}
