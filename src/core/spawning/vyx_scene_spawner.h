#pragma once

#include "engine/engine.h"

namespace Core {

class vyxSceneSpawnerList;

/// Spawns the templates that every scene needs, and hands out the hidden service components.
class vyxSceneSpawner {
public:
    static constexpr std::string_view ResourceListName = "vyxResourceList";

    /// The one `T` that was spawned through this call, made when first asked for.
    template <class T>
    static Ref<T> GetInstance(bool keep) {
        return Ref<T>::FromId(GetInstance(T::StaticType(), keep).GetObjectId());
    }

    /// A `T` on an object of its own. With `keep` it survives scene loads.
    template <class T>
    static Ref<T> SpawnInstance(bool keep) {
        return Ref<T>::FromId(SpawnInstance(T::StaticType(), keep).GetObjectId());
    }

    static void InitialiseSceneSpawning();
    static void SpawnObjects();

private:
    static void OnSceneChange(Ref<Scene> previous, Ref<Scene> next);
    static Ref<Component> GetInstance(const Type& type, bool keep);
    static Ref<Component> SpawnInstance(const Type& type, bool keep);

    static inline Ref<vyxSceneSpawnerList> m_sceneSpawnerList;
    static inline std::vector<Ref<Component>> m_instanceList;
};

}
