#include "minigames/traps_and_stones/characters.h"
#include "minigames/traps_and_stones/scene_environment.h"
#include "support/engine_test.h"
#include "support/sound_draws.h"

namespace TrapsAndStones {
namespace {

TEST_F(EngineTest, TheHerosStepsAndLandingsAndABreakingStoneDrawNothingOfTheGame) {
    Spawn("from: minigames/framework/audio_manager");
    const Ref<SceneObject> hero = Spawn(R"(
components:
  TrapsAndStones.Character: {currentAudioPlayer: .}
  Dudu.AudioPlayer:
    audioClips:
      - {name: Grass Foot Step L, audioClip: {voices: {instrument: noise, notes: "C5:0.05"}}}
      - {name: Grass Foot Step R, audioClip: {voices: {instrument: noise, notes: "D5:0.05"}}}
      - {name: Grass Jump Landed, audioClip: {voices: {instrument: noise, notes: "G3:0.1"}}}
)");
    const Ref<SceneObject> stone = Spawn(R"(
components:
  Dudu.AudioPlayer:
    audioClips: [{name: Break, audioClip: {voices: {instrument: noise, notes: "C3:0.25"}}}]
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
