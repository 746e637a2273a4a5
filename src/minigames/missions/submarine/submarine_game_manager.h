#pragma once

#include "minigames/framework/data/settings_data.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/missions/shared/scene_lookup.h"
#include "minigames/missions/shared/vantrix_game_manager.h"
#include "minigames/missions/submarine/submarine_data.h"

namespace Engine {
class Camera;
}

namespace Dudu {
class AudioChannel;
class AudioPlayer;
}

namespace Dudu::Minedive {

class MinediveHud;
class MinediveSceneContainer;

/// One state of the game's manager at a time: loading, playing, then the completion.
class MinediveGameState : public Behaviour {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}

private:
    LUM_TYPE(MinediveGameState)
};

/// The submarine game: it picks the level that the hub asks for, loads the level's sections
/// behind a black cover and keeps them hidden until each is reached, plays it through its states,
/// offers the panels, tells the game's stories and goes back to the hub.
class MinediveGameManager : public Vantrix::VantrixMiniGameBaseManager,
                            public Vantrix::SceneLookup<MinediveGameManager> {
public:
    using Vantrix::SceneLookup<MinediveGameManager>::Instance;
    using Vantrix::SceneLookup<MinediveGameManager>::IsAvailable;

    Event<> onBeaconCollected;
    Event<> onSonarUsed;
    Event<> onSubmarineCommandExecuted;
    Event<> onSubmarineLost;
    Event<> onTransitionSectionStart;
    Event<> onTransitionSectionComplete;
    Ref<Template> ScreenTransitionEffectTemplate;
    /// The game's own end-of-level panels, which the host's result stands in for in play.
    Ref<Template> ResultPassedMessageTemplate;
    Ref<Template> ResultFailedMessageTemplate;
    Ref<MinediveDataAsset> gameData;
    Ref<AudioPlayer> audioPlayer;
    Ref<MinediveHud> hud;
    Ref<Camera> uiCamera;
    Ref<Camera> foregroundCamera;
    /// Sections and the submarine live under it.
    Ref<SceneObject> environmentTransform;
    MinediveAreaData areaData;
    MinediveLevelData levelData;
    MinediveSessionData sessionData;
    /// In section order, hidden until reached.
    std::vector<Ref<SceneObject>> sectionObjects;
    Ref<SceneObject> activeSectionObject;
    LightingSettingsData defaultLightingSettings;

    using Vantrix::VantrixMiniGameBaseManager::SetLevel;
    void SetRandomLevel(int area) override;
    void SetLevel(int area) override;
    void SetTutorialLevel() override;
    void LoadGame() override;
    void StartGame() override;
    void ReturnToMainMenu() override;

    template <std::derived_from<MinediveGameState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<MinediveGameState> GetState() const { return m_State.Get(); }

    // The sections: all loaded before play, one shown at a time.
    void LoadAllSections(Action<> onLoadComplete);
    void StopLoadingSections();
    Routine LoadLevelScene(std::string sceneName, Action<> onComplete);
    void ClearSections();
    void RemoveActiveSection();
    void ActivateNextSection();
    Ref<MinediveSceneContainer> ActiveSceneContainer() const;
    bool IsLastSection() const;

    int SonarRemainCount() const { return sessionData.sonarTotal - sessionData.sonarUsed; }
    bool HasSonarAvailable() const { return SonarRemainCount() > 0; }

    void ShowObjectivesMessage(float startDelay, Action<> onClosed);
    void ShowInstructions(float startDelay, Action<> onClosed);
    void ShowOptionsMenu();
    Ref<AudioChannel> PlayAudio(std::string_view name, float volume = 1, float pitch = 1);
    /// The objectives' texts for the level's first three bands, best first.
    std::vector<std::string> ObjectiveLabels() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void LoadNextSection(std::shared_ptr<int> progress, Action<> onLoadComplete);

    StateSlot<MinediveGameState> m_State;
    std::vector<RoutineHandle> m_LoadingRoutines;

    LUM_TYPE(MinediveGameManager)
};

}
