#include "minigames/traps_and_stones/characters.h"
#include "minigames/traps_and_stones/scene_environment.h"
#include "support/engine_test.h"
#include "support/sound_draws.h"

namespace TrapsAndStones {
namespace {

TEST_F(EngineTest, TheHerosStepsAndLandingsAndABreakingStoneDrawNothingOfTheGame) {
    const Ref<SceneObject> hero = Spawn(
        "{components: {Dudu.AudioPlayer: {}, TrapsAndStones.Character: {currentAudioPlayer: .}}}");
    const Ref<SceneObject> stone = Spawn(R"(
components:
  Dudu.AudioPlayer: {}
  Animator: {graph: {states: {Whole: {tracks: {scale: [1, 1]}}}}}
  TrapsAndStones.SceneStone: {currentAnimator: .}
)");
    RunFrames();
    const Ref<Character> character = hero->GetComponent<Character>();
    EXPECT_TRUE(SoundsDrawOnlyTheirOwnChance([&] {
        character->OnAnimEventFootStep(-1);
        character->OnAnimEventFootStep(1);
        character->OnAnimEventJumpEnded();
        stone->GetComponent<SceneStone>()->SetBreakState();
    }));
    EXPECT_EQ(character->landingCount, 1);
}

}
}
