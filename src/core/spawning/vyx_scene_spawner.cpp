/*
 * Loads the spawn list before the first scene and instantiates the templates it accepts whenever
 * the active scene changes. Separately, it keeps a list of service components that are looked up
 * by type and made on demand.
 */
#include "core/spawning/vyx_scene_spawner.h"

#include "core/spawning/vyx_scene_spawner_list.h"

LUM_START_UP(BeforeFirstScene, &Core::vyxSceneSpawner::InitialiseSceneSpawning)

namespace Core {

void vyxSceneSpawner::InitialiseSceneSpawning() {
    m_sceneSpawnerList = Assets::TryLoad<vyxSceneSpawnerList>(ResourceListName);
    Scenes::OnActiveChanged.Add(&OnSceneChange);
}

void vyxSceneSpawner::OnSceneChange(Ref<Scene>, Ref<Scene>) {
    SpawnObjects();
}

void vyxSceneSpawner::SpawnObjects() {
    if (!m_sceneSpawnerList)
        return;
    for (const auto& [original, filter] : m_sceneSpawnerList->GetObjectsToSpawn()) {
        if (original && (!filter || filter->ShouldSpawn(original)))
            Instantiate(original);
    }
}

Ref<Component> vyxSceneSpawner::GetInstance(const Type& type, bool keep) {
    // References to destroyed components compare equal to null and must go before the loop
    // dereferences what is left.
    std::erase(m_instanceList, nullptr);
    for (const Ref<Component>& instance : m_instanceList) {
        // An instance of a derived type counts as well, and `keep` has no effect once a match
        // exists.
        if (instance->GetType().IsA(type))
            return instance;
    }
    const Ref<Component> spawned = SpawnInstance(type, keep);
    m_instanceList.push_back(spawned);
    return spawned;
}

Ref<Component> vyxSceneSpawner::SpawnInstance(const Type& type, bool keep) {
    const Ref<SceneObject> host = SceneObject::Create(std::string(type.GetShortName()));
    if (keep)
        Scenes::Keep(host);
    return host->AddComponent(type);
}

}
