#pragma once

#include "minigames/dragon/race/game_manager.h"
#include "minigames/framework/menus/level_buttons.h"
#include "minigames/framework/pauseable.h"

namespace Dudu {
class MaskTransition;
class ObjectivesRangeInfoMessage;
class ScrollableLevelSelectMenu;
class TutorialFocusArea;
}

namespace DragonRacing {

class DragonRacingDemoCompleteMessage;
class DragonRacingHud;
class DragonRacingYouLabel;
class DragonRacingTrackNameMessage;

/// A level of the race's level menu, with the best place won on it.
class DragonRacingLevelSelectButton : public Dudu::LevelSelectMenuButton {
public:
    Ref<Text> bestPositionTextField;
    Ref<SceneObject> statsContainerObject;

    void SetStatsVisible(bool value);
    void SetPositionText(const std::string& text);

private:
    void OnPointerClick(const PointerEvent& pointer) override;

    LUM_TYPE(DragonRacingLevelSelectButton)
};

/// The title once a visit, the level menu and the choice of dragon.
class RaceGameSettingsState : public RaceGameState {
public:
    Ref<Dudu::ObjectivesRangeInfoMessage> objectivesInfoMessage;

    void Startup() override;
    void Shutdown() override;
    void ShowLevelSelectMenu();
    void ShowCharacterSelectMenu();

private:
    void OnCreate() override;
    void ShowMenus();
    void ShowObjectivesInfo();

    Ref<Dudu::ScrollableLevelSelectMenu> m_LevelMenu;

    LUM_TYPE(RaceGameSettingsState)
};

/// Builds the course again behind a shut iris.
class RaceLoadGameState : public RaceGameState {
public:
    void Startup() override;
    void Shutdown() override;

private:
    void OnCourseBuilt();

    LUM_TYPE(RaceLoadGameState)
};

/// One race: the racers, the start, the clock, the places and the laps, and the finish.
class RaceActiveGameState : public RaceGameState, public Dudu::IPauseable {
public:
    /// The frame rate below which every dragon flies at `SlowTimeFactor`.
    static constexpr float SlowFrameRate = 40;
    static constexpr float SlowTimeFactor = 0.7f;

    void Startup() override;
    void Shutdown() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

    void SetupLevel();
    void GameStartup();
    void ShowGetReadyMessage(Action<> onComplete);
    /// The countdown, then the start; the tutorial's story calls it too.
    void GameStarted();
    /// The state's own load of the first real level, after the tutorial.
    void LoadGame();

    void OnPlayerPositionChanged(Ref<Player> player);
    void OnPlayerLapCompleted(Ref<Player> player);
    void OnPlayerRaceCompleted(Ref<Player> player);
    void OnTutorialLevelCompleted();

private:
    void OnFrame() override;
    void StopListening();
    void OnStartBoost(float boostValue, bool isPerfect);
    void OnStartSignal();
    void OnFirstObstacleHit();
    void OnFirstControlPress();
    void ShowFinalLap();
    void FinishDemo();
    void OnDemoMessageClosed();
    void StartNextLevelAfterTutorial();
    Routine NextLevelAtFrameEnd();
    void OnNextLevelBuilt();
    Routine FadeOutBoostTrail(Ref<CharacterMotionTrail> trail, Ref<Character> dragon);

    Ref<DragonRacingHud> m_Hud;
    Ref<LocalPlayer> m_LocalPlayer;
    Ref<DragonRacingTrackNameMessage> m_TrackName;
    Ref<DragonRacingYouLabel> m_YouLabel;
    Ref<DragonRacingDemoCompleteMessage> m_DemoMessage;
    Ref<Dudu::TutorialFocusArea> m_FocusArea;
    Ref<Dudu::MaskTransition> m_Iris;
    RoutineHandle m_DemoTimer;

    LUM_TYPE(RaceActiveGameState)
};

/// After the player's finish: medals, the level's result, the gold story and the result panel,
/// while the others fly on.
class RaceCompleteGameState : public RaceGameState {
public:
    void Startup() override;
    void Shutdown() override;
    void ShowResults();
    void OnPlayerRaceCompleted(Ref<Player> player);

private:
    void OnFrame() override;
    void AfterFinish();

    LUM_TYPE(RaceCompleteGameState)
};

}
