/*
 * Passes engine callbacks on to the public events of one persistent component.
 */
#include "core/events/static_component_events.h"

LUM_DESCRIBE(Core::StaticComponentEvents, Engine::Behaviour)

namespace Core {

void StaticComponentEvents::OnCreate() {
    // This override replaces the base's OnCreate, so it has to call it itself.
    ComponentSingletonPersistent::OnCreate();
    Scenes::OnLoaded.Add(this, &StaticComponentEvents::OnSceneLoaded);
}

void StaticComponentEvents::OnAppQuit() {
    OnApplicationQuitEvent();
}

void StaticComponentEvents::OnSceneLoaded(Ref<Scene> scene, SceneMode mode) {
    // Scenes loaded in another mode raise nothing.
    if (mode == SceneMode::Single)
        OnLevelWasLoadedEvent(scene->GetBuildIndex());
}

}
