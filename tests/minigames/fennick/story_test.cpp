/*
 * Checks the resolver that carries out the events of the game's story: its table of handlers, the
 * help texts and the two waits for clay. Startup is called by hand before the handlers are used,
 * and a handler is then run directly with event data, so no story has to play. The game manager's
 * events stand in for the player's drawing, and the hints in the scene show how the resolver
 * reacts.
 */
#include "minigames/fennick/game_manager.h"
#include "minigames/fennick/hud.h"
#include "minigames/fennick/professor.h"
#include "minigames/fennick/scene_environment.h"
#include "minigames/fennick/story_resolver.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Fennick {
namespace {

using BallStoryTest = EngineTest;

TEST_F(BallStoryTest, EveryEventOfTheChapterHasAHandler) {
    const Ref<SuperColliderEventResolver> resolver = Spawn<SuperColliderEventResolver>();
    resolver->Startup();
    // The loop below names an id that has no handler, and the size also catches a handler beyond
    // the ids it visits.
    ASSERT_EQ(resolver->eventItems.size(), 23u);
    for (int id = 0; id <= SuperColliderEventResolver::SHOW_DRAW_PATH_AGAIN; ++id)
        EXPECT_TRUE(resolver->eventItems.contains(id)) << id;
}

TEST_F(BallStoryTest, HelpLabelsGiveTheirTextsAndOthersNothing) {
    EXPECT_EQ(SuperColliderEventResolver::HelpText(HelpMessages::MAKE_BALLS_COLLIDE),
              "Make the red and blue ball collide to pass the level");
    // Only the mention of the ball is checked, so the rest of the wording may change.
    EXPECT_NE(SuperColliderEventResolver::HelpText(HelpMessages::DRAW_CLAY).find("red ball"),
              std::string::npos);
    EXPECT_EQ(SuperColliderEventResolver::HelpText(""), "");
    EXPECT_EQ(SuperColliderEventResolver::HelpText("Draw Clay"), "") << "labels are exact";
}

TEST_F(BallStoryTest, TheFirstClayDrawnSendsThePointerAwayAndEnoughClayTheMessage) {
    const OwnSave save{"profile"};
    const Ref<SuperColliderGameManager> manager = Spawn<SuperColliderGameManager>();
    manager->hud = Spawn<SuperColliderHud>();
    manager->sceneEnvironment = Spawn<SceneEnvironment>();
    // Makes a hint of the given type under the scene environment. The type cannot be deduced from
    // the id, which is why the calls below spell out the call operator.
    const auto hint = [&]<class T>(std::string id) {
        const Ref<T> made =
            SceneObject::Create(id, manager->sceneEnvironment->GetObject())->AddComponent<T>();
        made->id = id;
        return made;
    };
    const Ref<GameHelpMessage> message =
        hint.operator()<GameHelpMessage>(GameHelpMessageName::DRAW_CLAY_HERE);
    const Ref<GameHelpPointerAnimation> pointer =
        hint.operator()<GameHelpPointerAnimation>(GameHelpPointerAnimationName::DRAW_CLAY);
    const Ref<SuperColliderEventResolver> resolver =
        Instantiate(Assets::Load<Template>("minigames/fennick/story"))
            ->GetComponent<SuperColliderEventResolver>();
    resolver->Startup();
    // The first wait ends at 4.5 units, the second one only beyond.
    for (const auto& [event, enough] :
         {std::pair{int(SuperColliderEventResolver::WAIT_FOR_CLAY_DRAWN), 4.5f},
          std::pair{int(SuperColliderEventResolver::WAIT_FOR_CLAY_DRAWN_AGAIN), 4.6f}}) {
        SCOPED_TRACE(event);
        Decisions::Story::StoryNodeEventData data;
        data.type = event;
        resolver->eventItems.at(event)(data);
        // Both hints have to show again on the second turn, after the first turn has hidden them.
        EXPECT_TRUE(pointer->GetObject()->IsActiveSelf());
        EXPECT_TRUE(message->GetObject()->IsActiveSelf());
        manager->onClayUsedChanged(0.3f);
        EXPECT_FALSE(pointer->GetObject()->IsActiveSelf()) << "drawing has begun";
        EXPECT_TRUE(message->GetObject()->IsActiveSelf()) << "not enough clay yet";
        // On the first turn this is already enough, and the same amount announced again must do no
        // harm. On the second turn only the 4.6 that follows ends the wait.
        manager->onClayUsedChanged(4.5f);
        manager->onClayUsedChanged(enough);
        EXPECT_FALSE(message->GetObject()->IsActiveSelf());
        // A listener left behind would answer beside the one that the second event adds.
        EXPECT_FALSE(manager->onClayUsedChanged.HasListeners());
        manager->onBallCollision();
        // The resolver may still listen for the play button, so it is taken off before the next
        // turn.
        manager->onSimulationPlayPressed.RemoveAllOf(resolver);
    }
}

}
}
