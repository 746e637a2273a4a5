#pragma once

#include "minigames/dragon/base/skarnel_base.h"
#include "minigames/dragon/fruit/game_data.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"

namespace Dudu {
class AudioChannel;
}

namespace FindingFruit {

class FindingFruitGrid;
class FindingFruitHud;
class FindingFruitPanelDoors;

/// A step of the game's flow: play, or the end of a level.
class FindingFruitGameState : public Behaviour {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}

    LUM_TYPE(FindingFruitGameState)
};

/// One level: the juice drains by the second and every match adds some; a full bar passes, an
/// empty one fails.
class FindingFruitActiveState : public FindingFruitGameState, public Dudu::IPauseable {
public:
    float noMatchTime = 0;
    Ref<Dudu::AudioChannel> musicAudioChannel;

    void Startup() override;
    void Shutdown() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

    void OnMatchCreated() { noMatchTime = 0; }
    /// Juice for so many matched cells: half a second each, doubled from five on.
    void OnMatchCompleted(int count);
    /// The seconds of juice that a match of so many cells gives.
    static float JuiceFor(int count);

private:
    void OnFrame() override;
    void StartupGame();
    void AnimateInGrid(Action<> onComplete);
    void GameStarted();
    void OnInstructionsClosed();
    void OnCellsLanded();
    void TellSlowMatchStory();
    void CancelSlowMatchStory(int count);

    RoutineHandle m_SlowMatch;

    LUM_TYPE(FindingFruitActiveState)
};

/// The end of a level: the medal by time, the challenge and the trophies, and the report.
class FindingFruitCompleteState : public FindingFruitGameState {
public:
    Ref<Dudu::AudioChannel> musicAudioChannel;

    void Startup() override;
    void Shutdown() override;
    /// The game's own panel of the result.
    void ShowResults();

    LUM_TYPE(FindingFruitCompleteState)
};

/// The fruit game: the hub's hooks, the choice of level, the flow of states, the title, menus and
/// story scenes.
class FindingFruitGameManager : public Skarnel::SkarnelMiniGameBaseManager,
                                public Dudu::SceneLookup<FindingFruitGameManager> {
public:
    Ref<Template> ResultPassedMessageTemplate;
    Ref<Template> ResultFailedMessageTemplate;
    Ref<AudioClip> menuMusicAudioClip;
    std::vector<Ref<AudioClip>> gameMusicAudioClips;
    Ref<FindingFruitHud> hud;
    Ref<FindingFruitGrid> fruitGrid;
    Ref<FindingFruitPanelDoors> doors;
    int currentLevel = 0;
    Ref<FindingFruitDataAsset> gameData;
    FindingFruitSessionData sessionData;
    FindingFruitLevelData levelData;
    bool showTitleScreenOnStart = true;
    bool previousMultiTouchState = true;

    using Dudu::SceneLookup<FindingFruitGameManager>::Instance;
    using Dudu::SceneLookup<FindingFruitGameManager>::IsAvailable;

    bool UseCommonGUI() const override { return false; }
    /// A failed level shows its own panel instead of the leaderboard, which ranks shorter
    /// times first and would put the failure above slower passes.
    bool ShowLeaderboards() const override { return sessionData.IsResultPassed(); }

    void SetLevel(int area, int level) override { currentLevel = level; }
    void SetRandomLevel(int area) override;
    void SetLevel(int area) override { SetRandomLevel(area); }
    void SetTutorialLevel() override { currentLevel = 0; }
    void SetDemoLevel() override;
    void SetInteractionEnabled(bool value) override;

    template <std::derived_from<FindingFruitGameState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }

    void ShowTitleScreen(Action<> onComplete);
    void ShowObjectivesMessage(float startDelay, Action<> onClosed);
    void ShowInstructions(float startDelay, Action<> onClosed);
    void ShowOptionsMenu();
    /// The level again, straight into play.
    void RestartGame();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void DoLoadGame() override;
    void DoStartGame() override;
    void DoQuitGame() override;

private:
    Dudu::StateSlot<FindingFruitGameState> m_State;

    LUM_TYPE(FindingFruitGameManager)
};

}
