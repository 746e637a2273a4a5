/*
 * Describes the spawn list's content types to the engine and implements the two filters that
 * decide whether a template is spawned.
 */
#include "core/spawning/vyx_scene_spawner_list.h"

LUM_DESCRIBE(Core::vyxSceneSpawnFilter, Engine::DataAsset)
LUM_DESCRIBE_ENUM(Core::SceneFilter::SceneListType, BLACKLIST, WHITELIST)
LUM_DESCRIBE(Core::SceneFilter, Core::vyxSceneSpawnFilter, Fields(SpawnType, m_SceneNames))
LUM_DESCRIBE(Core::TagFilter, Core::vyxSceneSpawnFilter)
LUM_DESCRIBE_RECORD(Core::SpawnSceneObject, Fields(SceneObjectToSpawn, SpawnFilter))
LUM_DESCRIBE(Core::vyxSceneSpawnerList, Engine::DataAsset, Fields(m_ResourcesToSpawn))

namespace Core {

bool SceneFilter::ShouldSpawn(Ref<Template>) const {
    const bool isListed = std::ranges::count(m_SceneNames, Scenes::GetActive()->GetName()) > 0;
    // A listed scene asks for WHITELIST and an unlisted one for BLACKLIST, so a BLACKLIST filter
    // with no names spawns in every scene.
    return SpawnType == (isListed ? SceneListType::WHITELIST : SceneListType::BLACKLIST);
}

bool TagFilter::ShouldSpawn(Ref<Template> original) const {
    return !FindObjectWithTag(original->GetRoot()->GetTag());
}

}
