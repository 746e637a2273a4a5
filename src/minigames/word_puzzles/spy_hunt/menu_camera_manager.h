#pragma once

#include "engine/engine.h"

namespace Engine {
class CameraDirector;
class ClipPlayer;
class AnimationClip;
class Viewpoint;
}

namespace KarvexHunt {

using namespace Lumtree;

/// Which of the menu room's four views shows. The view outlives the menu scene, so a scene that
/// is loaded again opens on the view that the hunt last asked for.
class MenuCameraManager final : public Behaviour {
public:
    enum class State { PreStart, Start, Terminal, Globe };

    /// Fired once a blend into that view has settled.
    Event<> OnStartEnter;
    Event<> OnTerminalEnter;
    Event<> OnGlobeEnter;
    /// Fired at once when that view is left.
    Event<> OnStartExit;
    Event<> OnTerminalExit;
    Event<> OnGlobeExit;

    static Ref<MenuCameraManager> Instance() { return s_Instance; }
    static State CurrentState() { return currentState; }
    static void SetCurrentState(State state);

    void CheckForBlendFinish();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    Routine WatchBlend();
    Ref<Viewpoint> CameraOf(State state) const;
    Event<>* EnterEventOf(State state);
    Event<>* ExitEventOf(State state);

    static inline Ref<MenuCameraManager> s_Instance;
    static inline State currentState = State::PreStart;

    Ref<CameraDirector> brain;
    Ref<Viewpoint> preStartCamera;
    Ref<Viewpoint> startCamera;
    Ref<Viewpoint> terminalCamera;
    Ref<Viewpoint> globeCamera;
    bool CheckingForBlend = false;

    LUM_TYPE(MenuCameraManager)
};

/// Sends the menu back to its start view.
class BackToMain final : public Behaviour {
public:
    void OnPress() { MenuCameraManager::SetCurrentState(MenuCameraManager::State::Start); }

    LUM_TYPE(BackToMain)
};

/// Plays the camera's move from the terminal to the globe backwards.
class GlobeBackButton final : public Behaviour {
public:
    void OnButtonPressed();

private:
    Ref<ClipPlayer> mainCamera;
    std::string globeToTerminal;

    LUM_TYPE(GlobeBackButton)
};

}
