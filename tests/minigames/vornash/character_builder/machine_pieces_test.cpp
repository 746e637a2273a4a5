/*
 * Runs the machine's small moving pieces in simulated time and reads their visible state: colour,
 * angle, position or canvas layer. Most tests spawn a minimal object, act on it, advance some
 * frames and compare, while the bulb tests load the real template. Time has to be advanced between
 * steps, since animation and the removal of objects show only after frames have run.
 */
#include "engine/animation/animator/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/vornash/character_builder/machine_pieces.h"
#include "minigames/vornash/character_builder/sounds.h"
#include "support/engine_test.h"
#include "support/sound_draws.h"

namespace Vornash::How2Make {
namespace {

class MachinePiecesTest : public EngineTest {};

TEST_F(MachinePiecesTest, TheDropGlowPulsesFreezesInThePauseAndFadesAwayOnce) {
    const Ref<SceneObject> glow =
        Spawn("{name: Glow, components: {SpriteRenderer: {}, "
              "Vornash.How2Make.DadidazozMachineDropAreaHighlight: {fillRenderer: .}}}");
    const Ref<SpriteRenderer> fill = glow->GetComponent<SpriteRenderer>();
    const auto highlight = glow->GetComponent<DadidazozMachineDropAreaHighlight>();
    RunFor(0.5);
    // The bounds start at the opposite ends of the alpha range, so the first sample replaces both.
    float lowest = 1, highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        lowest = std::min(lowest, fill->GetColor().a);
        highest = std::max(highest, fill->GetColor().a);
    }
    // Sampling once a frame can miss the exact turning points, hence the tolerance around 0.1 and
    // 0.3.
    EXPECT_NEAR(lowest, 0.1f, 0.03f);
    EXPECT_NEAR(highest, 0.3f, 0.03f);

    highlight->Pause();
    const float frozen = fill->GetColor().a;
    RunFor(0.3);
    EXPECT_EQ(fill->GetColor().a, frozen);
    highlight->Resume();

    highlight->Hide();
    RunFor(0.5);
    // A second call in the middle of the fade must not start it again: the glow is still visible
    // after 0.5 s and has to be gone 1.1 s after the first call.
    highlight->Hide();
    EXPECT_GT(fill->GetColor().a, 0);
    EXPECT_LT(fill->GetColor().a, frozen);
    RunFor(0.6);
    // The reference turns false once its object has been destroyed.
    EXPECT_FALSE(glow);
}

TEST_F(MachinePiecesTest, ATappedCogSpinsFasterWithinItsLimitAndSlowsAgain) {
    const auto cog =
        Spawn("{name: Cog, components: {Vornash.How2Make.How2MakeCog: "
              "{spinSpeed: -20, foregroundTransform: ./Front}}, children: [{name: Front}]}")
            ->GetComponent<How2MakeCog>();
    const PointerEvent tap;
    // Six taps with no frame between them leave no time to slow down, so the speed builds up to
    // the limit. The negative sign comes from the cog's spinSpeed of -20.
    for (int count = 0; count < 6; ++count)
        cog->OnPointerClick(tap);
    EXPECT_FLOAT_EQ(cog->velocitySpeed, -2000) << "the way it turns, no faster than its limit";
    RunFor(4);
    // After 4 s the speed gained from the taps has all but died away, leaving the cog's steady
    // spin.
    EXPECT_GT(cog->velocitySpeed, -0.1f);
    const float before = cog->foregroundTransform->GetLocalEulerAngles().z;
    RunFor(0.5);
    // At -20 degrees a second, half a second turns it by -10. DeltaAngle handles the wrap at 360:
    // from 5 to 355 counts as -10, not 350.
    EXPECT_NEAR(Math::DeltaAngle(before, cog->foregroundTransform->GetLocalEulerAngles().z), -10,
                0.5);
}

TEST_F(MachinePiecesTest, TheComputersNeedleSwingsWithinItsRangeAndResets) {
    const auto computer =
        Spawn("{name: Computer, components: {SplineShape: {}, Vornash.How2Make.How2MakeComputer: "
              "{spriteShapeController: ., arrowTransform: ./Needle}}, children: [{name: Needle}]}")
            ->GetComponent<How2MakeComputer>();
    computer->arrowRangeFactor = 0.4f;
    float widest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        // Euler angles may read 350 for a needle at -10, so the distance from 0 is taken the short
        // way round before comparing.
        widest = std::max(widest, std::abs(Math::DeltaAngle(
                                      0, computer->arrowTransform->GetLocalEulerAngles().z)));
    }
    EXPECT_NEAR(widest, 10, 0.2);
    computer->ResetToStart();
    EXPECT_EQ(computer->arrowPosition, 0);
    // The reset also restores the range factor to 1, not just the needle's position.
    EXPECT_EQ(computer->arrowRangeFactor, 1);
}

}
}

namespace Vornash::How2Make {
namespace {

TEST_F(MachinePiecesTest, TheBulbFlickersShakesTwiceAndSmashesAtTheThirdTap) {
    const auto bulb = Instantiate<How2MakeLightBulb>(
        Assets::Load<Template>("minigames/vornash/character_builder/machine/light_bulb"));
    // The limit of 4.1 s leaves a little room beyond the longest wait of 4 s.
    EXPECT_TRUE(RunUntil([&] { return bulb->isPlaying; }, 4.1)) << "a flicker within 2 to 4 s";
    EXPECT_TRUE(RunUntil([&] { return !bulb->isPlaying; }, 1.5)) << "and its end";

    // Has to be fetched before the bulb breaks, because afterwards the name "case" finds the
    // broken glass instead.
    const Ref<SceneObject> glass = bulb->containerObject->FindChild("case");
    const PointerEvent tap;
    for (int hit = 1; hit <= 2; ++hit) {
        bulb->OnPointerClick(tap);
        // Looks while the shake is still running, as the angle is only away from 0 during it.
        RunFor(0.05);
        EXPECT_NE(bulb->containerObject->GetLocalEulerAngles().z, 0) << "tap " << hit << " shakes";
        EXPECT_FALSE(bulb->isSmashed);
        RunFor(0.5);
    }
    bulb->OnPointerClick(tap);
    EXPECT_TRUE(bulb->isSmashed);
    // The old glass is gone only after a frame has run, though isSmashed is set at once by the
    // tap.
    RunFrames();
    EXPECT_FALSE(glass) << "the whole glass goes";
    EXPECT_EQ(bulb->containerObject->FindChild("case"), bulb->brokenCaseObject);
    EXPECT_TRUE(bulb->brokenCaseObject->IsActive());
    // Held from here on, so that the check at the end can tell that this very shard was destroyed.
    const Ref<SceneObject> shard = bulb->brokenCaseObject->FindChild("shard 1");
    const Vector3 start = shard->GetLocalPosition();
    RunFor(0.3);
    EXPECT_LT(shard->GetLocalPosition().x, start.x - 100) << "the shards fly off to the left";
    bulb->OnPointerClick(tap);
    EXPECT_EQ(bulb->hitCount, 3) << "a smashed bulb takes no more taps";
    RunFor(3);
    EXPECT_FALSE(shard);
    EXPECT_TRUE(bulb->brokenCaseObject->FindChild("Stub")) << "only the shards go";
}

TEST_F(MachinePiecesTest, TheBulbsHitSoundsMoveNoneOfTheGamesDraws) {
    Spawn("from: minigames/framework/audio_manager");
    // The player is set on the class, not on the bulb, and its clip has to go by the name "hit"
    // for the taps to be heard.
    How2MakeSounds::SetPlayer(
        Spawn("components: {Dudu.AudioPlayer: {audioClips: [{name: hit, "
              "audioClip: minigames/vornash/character_builder/sounds/bulb_hit}]}}")
            ->GetComponent<Dudu::AudioPlayer>());
    const auto bulb = Instantiate<How2MakeLightBulb>(
        Assets::Load<Template>("minigames/vornash/character_builder/machine/light_bulb"));
    // Lets the new bulb have its first frame before the measured taps, so that its start is not
    // counted among their draws.
    RunFrames();
    const PointerEvent tap;
    // Two taps shake it, each with its sound; the third would smash it and throw its shards.
    EXPECT_TRUE(SoundsDrawOnlyTheirOwnChance(
        [&] {
            bulb->OnPointerClick(tap);
            bulb->OnPointerClick(tap);
        },
        {.sounds = 2}));
    EXPECT_EQ(bulb->hitCount, 2);
}

TEST_F(MachinePiecesTest, AnAnimationSwapsItsCanvasLayerByTheSwitchersIdAndPutsItBack) {
    const Ref<SceneObject> panel = Spawn(R"(
name: Panel
components:
  Canvas: {mode: World, sortingLayer: Foreground, sortingOrder: 140}
  Vornash.How2Make.How2MakeUpdateCanvasSortingLayer: {id: score, target: ., swapLayerName: Overlay, swapSortingOrder: 150}
  Animator:
    graph:
      states:
        Hidden: {tracks: {scale: [1, 1]}}
        Show: {on: Show, clip: {length: 0.2, tracks: {scale: [1, 1]}, events: {0: {OnAnimEventSwapCanvasLayer: score}, 0.1: {OnAnimEventDefaultCanvasLayer: other}}}}
        Hide: {on: Hide, clip: {length: 0.2, tracks: {scale: [1, 1]}, events: {end: {OnAnimEventDefaultCanvasLayer: score}}}}
)");
    const Ref<Canvas> canvas = panel->GetComponent<Canvas>();
    const Ref<Animator> animator = panel->GetComponent<Animator>();
    animator->SetTrigger("Show");
    // Runs past the 0.2 s clip, so both its events have fired: the swap for "score" at 0 and the
    // return for "other" at 0.1, which must not touch this canvas.
    RunFor(0.3);
    EXPECT_EQ(canvas->GetSortingLayer(), SortingLayer::Overlay);
    EXPECT_EQ(canvas->GetSortingOrder(), 150) << "another switcher's id changes nothing";
    animator->SetTrigger("Hide");
    // The Hide clip restores the layer in its end event, so the run has to outlast the clip.
    RunFor(0.3);
    EXPECT_EQ(canvas->GetSortingLayer(), SortingLayer::Foreground);
    EXPECT_EQ(canvas->GetSortingOrder(), 140);
}

TEST_F(MachinePiecesTest, ACanvasLayerSwitcherWithAnUnknownLayerSaysWhich) {
    Spawn("components: {Canvas: {}, Vornash.How2Make.How2MakeUpdateCanvasSortingLayer: {id: x, "
          "target: ., swapLayerName: Sky}}");
    // The bad layer name does not make the spawn throw; it is reported as a single error in the
    // log.
    const auto errors = m_Log.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors.front(), testing::HasSubstr("no sorting layer 'Sky'"));
}

}
}
