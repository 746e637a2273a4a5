#include "engine/render/camera.h"
#include "minigames/escape_ride/game_camera.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/hud.h"
#include "minigames/escape_ride/scene_environment.h"
#include "minigames/framework/data/names.h"
#include "minigames/framework/scenery/parallax_layer.h"
#include "support/engine_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

/// The ride's own scene, as the hub opens it.
class SceneTest : public EngineTest {
protected:
    SceneTest() {
        Scenes::LoadNow(Dudu::SceneNames::GORVANE_ESCAPE_QUELMONT);
        RunFrames(2);
    }
};

TEST_F(SceneTest, TheManagerHoldsItsTrackContainerCameraHudAndMusic) {
    const Ref<EscapeQuelmontGameManager> game = EscapeQuelmontGameManager::Instance();
    ASSERT_TRUE(game);
    ASSERT_TRUE(game->environmentTransform);
    EXPECT_TRUE(game->environmentTransform->GetComponent<SceneEnvironment>())
        << "the track's resets go through the environment on the track's own container";
    ASSERT_TRUE(game->gameCamera);
    const Ref<Camera> camera = game->gameCamera->GetComponent<Camera>();
    ASSERT_TRUE(camera);
    EXPECT_FALSE(camera->IsOrthographic()) << "the parallax layers need depth";
    EXPECT_TRUE(game->hud && game->canvasTransform && game->startLocation);
    for (const Ref<AudioClip>& clip : {game->menuMusicAudioClip, game->gameMusicAudioClip,
                                       game->gameBridgeMusicAudioClip, game->gameEndMusicAudioClip})
        EXPECT_TRUE(clip);
    EXPECT_TRUE(game->isPlayerPrefenceEnabled);
    EXPECT_TRUE(EscapeQuelmontTemplateManager::Instance());
}

TEST_F(SceneTest, EachBackgroundLayersPiecesAreNamedApart) {
    const auto layers = FindComponents<BackgroundParralaxLayer>(Search::WithInactive);
    ASSERT_GE(layers.size(), 4u);
    for (const Ref<BackgroundParralaxLayer>& layer : layers) {
        // A layer finds the template of each piece it holds by the piece's name.
        std::set<std::string> names;
        for (const Ref<Template>& piece : layer->sourceTemplates)
            names.insert(piece->GetRoot()->GetName());
        EXPECT_EQ(names.size(), layer->sourceTemplates.size()) << layer->GetObject()->GetName();
    }
}

}
}
