#pragma once

#include "engine/engine.h"

namespace Engine {
class Renderer;
class Text;
}

namespace ArcadeRunners::Vulture {

using namespace Lumtree;

/// The menu of the start, restart and win scenes: it starts a new game, goes back to the start,
/// shows the help pages and, where it has a label for them, the points of the run just ended.
/// With `AutoLoad` it starts a new game as soon as its scene is there.
class StartGui : public Behaviour {
public:
    void StartNewGame();
    void ExitGame();
    void StartGameButtonPressed();
    void ExitgameButtonPressed();
    void HelpButtonPressed();

private:
    void OnStart() override;
    void ShowLoading();

    bool AutoLoad = false;
    std::string LevelName = "SKRL_GAM_VULT_Vulture";
    Ref<SceneObject> loaderPanel;
    Ref<SceneObject> scenePanel;
    Ref<SceneObject> helpPanel;
    Ref<Text> pointsText;

    LUM_TYPE(StartGui)
};

/// The level's pause dialog: it pauses and resumes the run, restarts it through the restart
/// scene, goes back to the start scene, or shows the help pages.
class PauseDialog : public Behaviour {
public:
    void PauseGame();
    void ResumeGame();
    void ExitGame();
    void RestartGame();
    void RestartGameButtonPressed();
    void ExitgameButtonPressed();
    void HelpButtonPressed();

private:
    Ref<SceneObject> helpPanel;

    LUM_TYPE(PauseDialog)
};

/// Shows the loading backdrop while the loading panel shows.
class LoaderPanelScript : public Behaviour {
private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> loaderBackdrop;

    LUM_TYPE(LoaderPanelScript)
};

/// Makes the menus' hologram figure glitch once each time that `Glich` is switched on, by the
/// scene's animation: its material's bands jump aside and only its brightest lines stay, for a
/// moment.
class HoloManGlitcher : public Behaviour {
public:
    bool IsGlitching() const { return m_IsGlitching; }
    /// As the scene's animation switches it.
    void SetGlich(bool on) { Glich = on; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    Routine Glitch();
    void StopGlitch();
    static void Settle(Material& look);

    float glitchChance = 0.1f;
    Ref<Renderer> holoRenderer;
    float glitchLoopWait = 0.1f;
    float glitchDuration = 0.1f;
    bool Glich = false;
    bool m_IsGlitching = false;
    RoutineHandle m_Glitch;
    RandomGenerator m_Random;

    LUM_TYPE(HoloManGlitcher)
};

enum class EventName { ButtonClick, Reset };

/// A scene's named events, each carrying the object that raised it. Without one in the scene,
/// listening and raising do nothing.
class Events : public Behaviour {
public:
    using E = Event<Ref<SceneObject>>;

    static void StartListening(EventName eventName, const Action<Ref<SceneObject>>& listener);
    static void StopListening(EventName eventName, const Action<Ref<SceneObject>>& listener);
    static void TriggerEvent(EventName eventName, Ref<SceneObject> sender);

private:
    static Ref<Events> Instance();

    std::map<EventName, E> eventDictionary;

    LUM_TYPE(Events)
};

}
