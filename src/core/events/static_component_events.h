#pragma once

#include "core/singletons/component_singleton.h"

namespace Core {

/// Republishes the engine's moments for plain classes, and hosts most one-off routines, which
/// thereby survive scene changes.
class StaticComponentEvents : public ComponentSingletonPersistent<StaticComponentEvents> {
public:
    Event<> MonoUpdate;
    Event<> MonoOnApplicationQuit;
    /// With the build index of a scene that was loaded in single mode.
    Event<int> MonoOnLevelWasLoaded;
    Event<bool> MonoOnApplicationPause;
    Event<bool> MonoOnApplicationFocus;

    /// From the shut down on, until a later run of the process starts.
    static bool IsApplicationQuitting() { return Application::IsQuitting(); }

    void UpdateEvent() { MonoUpdate(); }
    void OnApplicationQuitEvent() { MonoOnApplicationQuit(); }
    void OnLevelWasLoadedEvent(int a_Level) { MonoOnLevelWasLoaded(a_Level); }
    void OnApplicationPauseEvent(bool a_Paused) { MonoOnApplicationPause(a_Paused); }
    void OnApplicationFocusEvent(bool a_Focused) { MonoOnApplicationFocus(a_Focused); }

private:
    void OnCreate() override;
    void OnFrame() override { UpdateEvent(); }
    void OnAppPause(bool paused) override { OnApplicationPauseEvent(paused); }
    void OnAppFocus(bool focused) override { OnApplicationFocusEvent(focused); }
    void OnAppQuit() override;
    void OnSceneLoaded(Ref<Scene> scene, SceneMode mode);

    LUM_TYPE(StaticComponentEvents)
};

}
