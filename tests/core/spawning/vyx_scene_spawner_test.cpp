/*
 * Loads a spawn list from content, then two scenes, to see which objects each receives. The list's
 * last entry has a filter but no object, and must not disturb the others.
 */
#include "core/events/update_ticker.h"
#include "core/spawning/vyx_scene_spawner.h"
#include "support/engine_test.h"

using SceneSpawner = EngineTest;

TEST_F(SceneSpawner, FiltersDecideWhatEachSceneGets) {
    AddContent("t/a.scene.yaml", "name: A\nobjects: []");
    AddContent("t/b.scene.yaml", "name: B\nobjects: []");
    AddContent("t/list.asset.yaml", R"(class: Core.vyxSceneSpawnerList
address: vyxResourceList
m_ResourcesToSpawn:
  - SceneObjectToSpawn: {name: Only In A}
    SpawnFilter: {class: Core.SceneFilter, SpawnType: WHITELIST, m_SceneNames: [A]}
  - SceneObjectToSpawn: {name: Kept, tag: Kept}
    SpawnFilter: {class: Core.TagFilter}
  - SpawnFilter: {class: Core.TagFilter})");
    vyxSceneSpawner::InitialiseSceneSpawning();
    const Ref<UpdateTicker> ticker = UpdateTicker::Get();

    Scenes::LoadNow("A");
    EXPECT_TRUE(FindObject("Only In A"));
    Scenes::Keep(FindObject("Kept"));

    Scenes::LoadNow("B");
    EXPECT_FALSE(FindObject("Only In A"));
    // Kept outlived A, so its filter finds the tag present and B adds no second one.
    EXPECT_EQ(FindObjectsWithTag("Kept").size(), 1u);
    EXPECT_EQ(UpdateTicker::Get(), ticker);
}
