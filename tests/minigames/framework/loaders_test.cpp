/*
 * Loads assets through the resource, bundle and streaming loaders and a level through its routine,
 * and checks what is reported on success and on failure. A spawned host runs the routines and owns
 * the callbacks, which append ids and the batch's end to one string, so that string shows both
 * what was reported and in which order. Frames must run between starting a load and checking it.
 */
#include "minigames/framework/loading/asset_loaders.h"
#include "minigames/framework/loading/level_scene.h"
#include "minigames/framework/util/math_util.h"
#include "support/engine_test.h"

#include <fstream>

namespace Dudu {
namespace {

class LoadersTest : public EngineTest {
protected:
    // The callback for single files is set before LoadAll, so no completion is missed. Each id is
    // followed by a space and the end by none, which makes a full batch read "coin lost done".
    void Start(AssetLoader& loader) {
        loader.onFileLoadCompleted = {m_Host, [this](std::string id) { m_Heard += id + " "; }};
        loader.LoadAll({m_Host, [this] { m_Heard += "done"; }});
    }

    Ref<Behaviour> m_Host = Spawn<Behaviour>();
    std::string m_Heard;
};

TEST_F(LoadersTest, ABatchReportsEachRequestFoundOrNotAndThenItsEnd) {
    ResourcesLoader loader(m_Host);
    loader.AddPath<AudioClip>("coin", "sounds/coin");
    loader.AddPath<AudioClip>("lost", "sounds/lost");
    Start(loader);
    RunFrames(2);
    EXPECT_EQ(std::exchange(m_Heard, {}), "coin lost done");
    EXPECT_TRUE(loader.GetAsset<AudioClip>("coin"));
    // The id exists, but its asset is a clip, so asking for a texture gives nothing.
    EXPECT_FALSE(loader.GetAsset<Texture>("coin"));
    EXPECT_FALSE(loader.GetAsset<AudioClip>("lost"));

    Start(loader);
    // Unloading while the second batch is under way drops the request: neither coin nor the
    // batch's end is heard.
    loader.Unload("coin");
    RunFrames(2);
    EXPECT_EQ(m_Heard, "lost ");
    EXPECT_FALSE(loader.HasAsset("coin"));
}

TEST_F(LoadersTest, APathMayPartItsFoldersWithBackslashes) {
    ResourcesLoader loader(m_Host);
    loader.AddPath<AudioClip>("coin", "sounds\\coin");
    Start(loader);
    RunFrames(2);
    EXPECT_EQ(loader.GetAsset<AudioClip>("coin"), Assets::Load<AudioClip>("sounds/coin"));
    // Needed beside the comparison above, which two missing assets could also pass.
    EXPECT_TRUE(loader.GetAsset<AudioClip>("coin"));
}

TEST_F(LoadersTest, BundlesLoadByFileNameAndAMissingOneStillCompletes) {
    AssetBundleLoader sounds("sounds", m_Host), missing("nowhere", m_Host);
    // The missing bundle is reported on construction, before any request is made.
    EXPECT_THAT(m_Log.TakeErrors(), testing::ElementsAre("Could not load Asset Bundle : nowhere"));
    for (AssetBundleLoader* loader : {&missing, &sounds}) {
        loader->AddPath<AudioClip>("coin", "any/folder/coin");
        Start(*loader);
    }
    RunFrames(2);
    // The loaders share one string and "done" has no space after it, so the two batches run
    // together. The missing bundle still reports its file and its end, or a caller would wait
    // forever.
    EXPECT_EQ(m_Heard, "coin donecoin done");
    EXPECT_THAT(m_Log.TakeErrors(),
                testing::ElementsAre("Could not load asset from bundle : coin"));
    EXPECT_TRUE(sounds.GetAsset<AudioClip>("coin"));
}

TEST_F(LoadersTest, AFileOfTheWrongKindIsAnError) {
    const std::string path = Application::GetDataFolder() / "broken.json";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read. Its text is neither a picture nor valid JSON, which lets it serve both halves of
    // the test.
    std::ofstream(path) << "{oops";
    StreamingAssetsLoader loader(m_Host);
    loader.AddPath("picture", path, StreamingAssetsLoader::ContentType::TEXTURE);
    Start(loader);
    ASSERT_TRUE(RunUntil([&] { return m_Heard == "picture done"; }));
    EXPECT_FALSE(loader.GetAsset<Texture>("picture"));

    bool failed = false;
    m_Host->StartRoutine(
        loader.LoadJson<MinMaxRange>(path, {}, {m_Host, [&](std::string) { failed = true; }}));
    ASSERT_TRUE(RunUntil([&] { return failed; }));
    EXPECT_EQ(loader.lastErrorResponse, "{oops");
}

TEST_F(LoadersTest, ALevelSceneWithNothingInItEndsItsLoadWithAnError) {
    AddContent("loaders_test/empty_level.scene.yaml", "name: EmptyLevel\nobjects: []");
    const Ref<SceneObject> container = SceneObject::Create("Level");
    // Shared with the routine, which hands back the root through it; an empty root means the load
    // failed.
    const auto result = std::make_shared<LevelSceneLoad>();
    const RoutineHandle load = m_Host->StartRoutine(
        LoadLevelRoot("levels/EmptyLevel", "Environment", container, "The level", result));
    RunFrames(10);
    EXPECT_FALSE(load.IsRunning());
    EXPECT_FALSE(result->root);
    EXPECT_THAT(m_Log.TakeErrors(), testing::ElementsAre("The level \"EmptyLevel\" has no object "
                                                         "named \"Environment\""));
    // The failed scene must not stay loaded, and it is looked for after two more frames.
    RunFrames(2);
    EXPECT_FALSE(Scenes::Find("EmptyLevel"));
}

}
}
