#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/missions/shared/mission_completion.h"
#include "minigames/missions/submarine/submarine_game_manager.h"

namespace Dudu::Minedive {

class Doorway;
class GameCamera;
class MinediveHud;
class Submarine;

/// Loading a level: the session set afresh, the HUD emptied, and the sections loaded one after
/// another behind a black cover.
class MinediveLoadGameState : public MinediveGameState {
public:
    Ref<MinediveGameManager> gameManager;

    void Startup() override;
    void Shutdown() override;

private:
    void OnCreate() override;
    void ResetHud(MinediveHud& hud, const MinediveSessionData& session);
    void OnSectionsLoaded();

    Ref<SceneObject> m_Fader;

    LUM_TYPE(MinediveLoadGameState)
};

/// Playing a level: the opening, programs built and run, lives, the sonar count, the sections one
/// after another and the beacon.
class MinediveGameActiveState : public MinediveGameState, public IPauseable {
public:
    Ref<MinediveGameManager> gameManager;
    MinediveLevelData levelData;
    Ref<MinediveHud> hud;
    Ref<Submarine> submarine;
    Ref<GameCamera> gameCamera;
    bool isSceneTransitioning = false;

    void Startup() override;
    void Shutdown() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

    void OnExecutePressed();
    void OnCommandListChanged();
    void OnSubmarineLost();
    void OnBeaconCollected();
    void OnSceneTransitionStart();
    void OnSceneTransitionComplete();
    void OnSubmarineCommandExecuted() {}
    void OnSonarUsed();
    void OnGameStart();
    void PlaySubmarineCommands();
    void StopSubmarineCommands();
    void StartNextAttempt();
    void ResetMapContents();
    void PauseInteraction();
    void ResumeInteraction();
    void StartLevelSectionTransition();
    void StopLevelSectionTransition();

private:
    void OnCreate() override;
    void OnFrame() override;
    void PlaceSubmarineAtSectionStart();
    void HookExitDoor();
    void PlayOpening();
    void BeginPlay();
    void OnCommandsCompleted();
    void OnBeaconReached();
    void OnOpeningSonarComplete();

    MinediveSessionData& Session() const { return gameManager->sessionData; }

    LUM_TYPE(MinediveGameActiveState)
};

/// The end of a level: the completion that all three games share, with this game's rules.
class MinediveGameCompleteState : public MinediveGameState {
public:
    Ref<MinediveGameManager> gameManager;

    void Startup() override;
    /// What the completion is handed of the run that ended.
    static Vantrix::MissionRun RunOf(const MinediveGameManager& manager);

private:
    void OnCreate() override;

    std::optional<Vantrix::MissionCompletion> m_Completion;

    LUM_TYPE(MinediveGameCompleteState)
};

/// The passage into the next section: the submarine drives out, the screen covers, the sections
/// change, and it glides in past the next entry door.
class LevelSectionTransition : public Behaviour {
private:
    void OnCreate() override;
    void OnCommandDone();
    void OnNextSectionReached();
    void OnCovered();
    void OnArrived();

    Ref<MinediveGameManager> m_Manager;
    Ref<MinediveSceneContainer> m_Section;
    Ref<SceneObject> m_ExitDoor;
    Ref<Submarine> m_Submarine;
    Ref<Doorway> m_EntryDoor;

    LUM_TYPE(LevelSectionTransition)
};

}
