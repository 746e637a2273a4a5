/*
 * Fires the hero's animation events and breaks a stone by direct calls, inside a helper that
 * watches what the sounds draw, so no animation or play is needed.
 */
#include "minigames/traps_and_stones/characters.h"
#include "minigames/traps_and_stones/scene_environment.h"
#include "support/engine_test.h"
#include "support/sound_draws.h"

namespace TrapsAndStones {
namespace {

TEST_F(EngineTest, TheHerosStepsAndLandingsAndABreakingStoneDrawNothingOfTheGame) {
    Spawn("from: minigames/framework/audio_manager");
    // The game's own hero and stone, with their clips.
    const Ref<SceneObject> hero = Spawn("from: minigames/traps_and_stones/hero");
    const Ref<SceneObject> stone = Spawn("from: minigames/traps_and_stones/scene_stone");
    RunFrames();
    const Ref<Character> character = hero->GetComponent<Character>();
    ASSERT_TRUE(character);
    // The expected five sounds are two steps, two landings and one break. The surface is switched
    // to STONE between the landings, so both kinds of landing are covered.
    EXPECT_TRUE(SoundsDrawOnlyTheirOwnChance(
        [&] {
            character->OnAnimEventFootStep(-1);
            character->OnAnimEventFootStep(1);
            character->OnAnimEventJumpEnded();
            character->surfaceType = Character::SurfaceType::STONE;
            character->OnAnimEventJumpEnded();
            stone->GetComponent<SceneStone>()->SetBreakState();
        },
        {.sounds = 5}))
        << "two steps, a landing on grass and one on a stone, and a stone breaking";
    // Steps leave this counter alone; it rises with each of the two OnAnimEventJumpEnded calls.
    EXPECT_EQ(character->landingCount, 2);
}

}
}
