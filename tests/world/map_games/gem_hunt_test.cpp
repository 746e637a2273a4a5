#include "support/engine_test.h"
#include "world/map_games/gem_hunt/gem_hunt_gem.h"
#include "world/player/island_player.h"

using namespace World;

namespace {

class GemHuntGemTest : public EngineTest {
protected:
    static Ref<MapGame_SKRL_Gem> GemAt(Vector3 position) {
        const Ref<MapGame_SKRL_Gem> gem = Spawn<MapGame_SKRL_Gem>();
        gem->GetObject()->SetPosition(position);
        RunFrames(1);
        return gem;
    }
};

}

TEST_F(GemHuntGemTest, ATailLinkGlidesToItsSpacingOnlyWhenItHasFallenBehind) {
    struct Case {
        Vector3 target;
        bool towardsPlayer;
        Vector3 expected;
    };
    const Case cases[] = {
        {{2, 0, 0}, true, {1.2f, 0, 0}},
        {{0, 0, 2}, false, {0, 0, 1.4f}},
        {{0.7f, 0, 0}, true, {0, 0, 0}},
        {{0.55f, 0, 0}, false, {0, 0, 0}},
    };
    for (const Case& test : cases) {
        const Ref<MapGame_SKRL_Gem> gem = GemAt({});
        gem->UpdatePosition(test.target, test.towardsPlayer);
        EXPECT_EQ(gem->TargetLerpPosition(), test.expected);
        RunFor(0.02);
        if (test.expected != Vector3{})
            EXPECT_TRUE(gem->IsGliding()) << "one step takes 0.04 s";
        RunFor(0.05);
        EXPECT_EQ(gem->GetObject()->GetPosition(), test.expected);
        EXPECT_FALSE(gem->IsGliding());
    }
}

TEST_F(GemHuntGemTest, AScatteredGemSlidesOverTheGroundUntilSomebodyTakesIt) {
    const Ref<MapGame_SKRL_Gem> gem = GemAt({0, 0.5f, 0});
    gem->StartRoutine(gem->MoveTo({4, 3, 0}, 0.5f));
    RunFor(0.25);
    EXPECT_NEAR(gem->GetObject()->GetPosition().x, 2, 0.2);
    RunFor(0.3);
    EXPECT_EQ(gem->GetObject()->GetPosition(), (Vector3{4, 0.5f, 0})) << "at its own height";

    gem->StartRoutine(gem->MoveTo({0, 0, 0}, 0.5f));
    // Asleep: only its being there matters.
    const Ref<SceneObject> player = SceneObject::Create("Player");
    player->SetActive(false);
    gem->Owner = player->AddComponent<IslandPlayer>();
    RunFor(0.6);
    EXPECT_GT(gem->GetObject()->GetPosition().x, 3.5f) << "a gem in a tail follows its player";
    gem->ResetLerpTarget();
    EXPECT_EQ(gem->TargetLerpPosition(), gem->GetObject()->GetPosition());
}
