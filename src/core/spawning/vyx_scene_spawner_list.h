#pragma once

#include "engine/engine.h"

namespace Core {

/// Decides at each scene change whether a template is spawned.
class vyxSceneSpawnFilter : public DataAsset {
public:
    virtual bool ShouldSpawn(Ref<Template> original) const = 0;

    LUM_TYPE(vyxSceneSpawnFilter)
};

/// By the active scene's name.
class SceneFilter : public vyxSceneSpawnFilter {
public:
    enum class SceneListType { BLACKLIST, WHITELIST };

    bool ShouldSpawn(Ref<Template> original) const override;

private:
    SceneListType SpawnType = SceneListType::BLACKLIST;
    std::vector<std::string> m_SceneNames;

    LUM_TYPE(SceneFilter)
};

/// Only while no active object has the template's tag: for templates that keep themselves.
class TagFilter : public vyxSceneSpawnFilter {
public:
    bool ShouldSpawn(Ref<Template> original) const override;

    LUM_TYPE(TagFilter)
};

struct SpawnSceneObject {
    Ref<Template> SceneObjectToSpawn;
    Ref<vyxSceneSpawnFilter> SpawnFilter;

    LUM_RECORD(SpawnSceneObject)
};

/// What `vyxSceneSpawner` spawns at each scene change, in order.
class vyxSceneSpawnerList : public DataAsset {
public:
    const std::vector<SpawnSceneObject>& GetObjectsToSpawn() const { return m_ResourcesToSpawn; }

private:
    std::vector<SpawnSceneObject> m_ResourcesToSpawn;

    LUM_TYPE(vyxSceneSpawnerList)
};

}
