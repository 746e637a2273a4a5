#include "engine/base/outside_work.h"
#include "engine/input/input_feed.h"
#include "engine/physics2d/body2d.h"
#include "engine/render/camera.h"
#include "minigames/escape_ride/active_game_state.h"
#include "minigames/escape_ride/game_camera.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/hud.h"
#include "minigames/escape_ride/scene_environment.h"
#include "minigames/escape_ride/story_resolver.h"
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

    /// Rides the level straight from its load, as its menu would start it: Space now and then
    /// past the card, the throttle held. Gives, for each frame, the state of the chance and where
    /// each of the track's bodies stood, the bike's and the rider's among them. Each frame waits,
    /// as the driver's clock does, for what the game reads beside it (a story's chapter, say), so
    /// that what it brings arrives at the same frame however busy the machine.
    static std::vector<std::vector<float>> Ride(int levelId, int frames) {
        // A rider who has heard the stories that a crash or a shutdown would tell, as the
        // journeys', and those that the track's story spots tell the first time past them.
        for (const char* story :
             {StoryNames::FIRST_TIME_CRASHED, StoryNames::FIRST_TIME_SYSTEMS_OFFLINE_START})
            GorvaneUtil::SetStoryPlayed(story);
        const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
        manager->SetLevel(0, levelId);
        manager->ClearMenuOption(GAME_SETTINGS_MENU);
        manager->OnGameLoad.RemoveAll();
        manager->OnGameLoad.Add(manager, [manager](const Minigames::MinigameInputData&) {
            manager->OnGameLoad.RemoveAll();
            for (const Ref<PlayStoryEventTrigger>& spot :
                 manager->environmentTransform->GetComponentsInChildren<PlayStoryEventTrigger>(
                     Search::WithInactive))
                GorvaneUtil::SetStoryPlayed(spot->storyNodeName);
            manager->StartGame();
        });
        manager->LoadGame(Minigames::MinigameInputData(std::string()));
        EXPECT_TRUE(RunUntil(
            [&] { return bool(manager->GetCurrentState().As<EscapeQuelmontActiveGameState>()); }));
        InputFeed::PressKey(Key::Up);
        std::vector<std::vector<float>> states;
        for (int frame = 0; frame < frames; ++frame) {
            if (frame % 30 == 29)
                InputFeed::PressKey(Key::Space);
            else if (frame % 30 == 0)
                InputFeed::ReleaseKey(Key::Space);
            EXPECT_TRUE(OutsideWork::WaitUntilDone(std::chrono::seconds(60)));
            RunFrames();
            RandomGenerator chance = Random::GetState();
            std::vector<float>& state = states.emplace_back(1, float(chance.Next()));
            for (const Ref<Body2D>& body :
                 manager->environmentTransform->GetComponentsInChildren<Body2D>())
                state.insert(state.end(),
                             {body->GetPosition().x, body->GetPosition().y, body->GetRotation()});
        }
        InputFeed::ReleaseAll();
        RunFrames();
        return states;
    }
};

TEST_F(SceneTest, ALevelRidesAlikeWhateverLevelWasRiddenBefore) {
    // In a seeded run, as the journeys play: each level after one other level and then after
    // another, long enough to pass the tenth level's lift. The track before left its bodies'
    // order in the 2D world, its scenery and what it drew of the chance.
    Random::SeedRun(7);
    Ride(0, 200);
    for (const auto& [level, before] : {std::pair(8, 3), {10, 6}}) {
        const auto first = Ride(level, 1200);
        Ride(before, 200);
        const auto again = Ride(level, 1200);
        for (size_t frame = 0; frame < first.size(); ++frame)
            ASSERT_EQ(again.at(frame), first[frame])
                << "level " << level << " after " << before << ", frame " << frame;
    }
}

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
