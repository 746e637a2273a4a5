/*
 * Holds the part of the singleton bases that needs no template parameter: claiming the instance
 * slot, making the host object of a persistent manager, and asking whether the application is
 * quitting.
 */
#include "core/singletons/component_singleton.h"

#include "core/events/static_component_events.h"

namespace Core {

void Detail::RegisterSingleton(Ref<Component>& instance, Component& candidate, const Type& type,
                               std::string_view baseName) {
    // The type test comes first, so a candidate of the wrong type leaves the slot alone.
    // `instance` may already be `candidate` when a search found it before its create hook ran, and
    // that passes silently.
    if (!candidate.GetType().IsA(type))
        Log::Error("{} has been initialised for type [{}], but the instance is for type [{}].",
                   baseName, candidate.GetType().GetName(), type.GetName());
    else if (instance && instance != &candidate)
        Log::Warning(
            "An instance of type [{}] already exists, and you are trying to create another one on Object [{}].",
            type.GetName(), candidate.GetName());
    else
        instance = &candidate;
}

Ref<SceneObject> Detail::CreateSingletonHost(const Type& type) {
    const Ref<SceneObject> host = SceneObject::Create(type.GetName() + "_AutoCreated");
    Log::Warning("Auto-creating Component Singleton of type [{}].", type.GetName());
    return host;
}

bool Detail::IsApplicationQuitting() {
    return StaticComponentEvents::IsApplicationQuitting();
}

}
