/*
 * Builds the rider selection menu from text, works it with key presses and direct calls, and
 * checks what it shows, saves and calls back. The choice travels through the saved player data:
 * the menu reads it when it starts and writes it as the selection changes. A test that needs a
 * certain rider therefore has to save it before calling Menu. The last test leaves the menu out
 * and watches a single standing rider blink.
 */
#include "engine/input/input_feed.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/carpet_ride/character_select.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Tellmoor::MagicCarpetRide {
namespace {

class CarpetCharacterSelectTest : public EngineTest {
protected:
    OwnSave m_Save{"profile"};

    // Uses m_Canvas as the parent. That member is declared further down but is already built when
    // a test body runs.
    Ref<MagicCarpetCharacterSelectMenu> Menu() {
        return Spawn(R"(
rect: fill
components:
  CanvasGroup: {}
  Tellmoor.MagicCarpetRide.MagicCarpetCharacterSelectMenu: {canvasGroup: ., panelTransform: ./Panel, perrinSelectionHighlight: $Perrin Glow, maelisSelectionHighlight: $Maelis Glow, perrinCharacter: $Perrin, maelisCharacter: $Maelis, rug: $Rug}
children:
  - name: Panel
    rect: fill
    children:
      - {name: Perrin Glow, rect: {size: [300, 300]}, components: {Image: {}, Tellmoor.MagicCarpetRide.MagicCarpetRideCharacterSelectionHighlight: {backgroundImage: ., selectionColor: gold, defaultColor: white}}}
      - {name: Maelis Glow, rect: {size: [300, 300]}, components: {Image: {}, Tellmoor.MagicCarpetRide.MagicCarpetRideCharacterSelectionHighlight: {backgroundImage: ., selectionColor: gold, defaultColor: white}}}
      - {name: Perrin Stand, children: [{name: Perrin, components: {Tellmoor.MagicCarpetRide.MagicCarpetRideSelectionScreenCharacter: {}}}]}
      - {name: Maelis Stand, children: [{name: Maelis, components: {Tellmoor.MagicCarpetRide.MagicCarpetRideSelectionScreenCharacter: {}}}]}
      - {name: Rug Holder, children: [{name: Rug, components: {Tellmoor.MagicCarpetRide.MagicCarpetRideSelectionScreenCharacterRug: {}}}]}
)",
                     m_Canvas)
            ->GetComponent<MagicCarpetCharacterSelectMenu>();
    }

    // The press and the release get a frame each, so a second strike of the same key counts as a
    // new press instead of one long hold.
    static void Strike(Key key) {
        InputFeed::PressKey(key);
        FrameLoop::RunFrames(1);
        InputFeed::ReleaseKey(key);
        FrameLoop::RunFrames(1);
    }

    Ref<SceneObject> m_Canvas = Spawn("{name: Canvas, components: {Canvas: {}}}");
};

TEST_F(CarpetCharacterSelectTest, AFirstVisitPicksARiderAndKeysChooseAndStartOnce) {
    const auto menu = Menu();
    RunFrames();
    // Read from the save and not from the menu, to show that the first pick has already been
    // stored.
    const CharacterType first = MagicCarpetRideUtils::GetPlayer().preferredCharacter;
    EXPECT_NE(first, CharacterType::NONE) << "saved before the player touches anything";
    EXPECT_EQ(menu->selectedCharacterType, first);
    // The first pick may be either rider, so Left may change nothing; Right after it is then sure
    // to be a change.
    Strike(Key::Left);
    EXPECT_EQ(MagicCarpetRideUtils::GetPlayer().preferredCharacter, CharacterType::PERRIN);
    Strike(Key::Right);
    EXPECT_EQ(menu->selectedCharacterType, CharacterType::MAELIS);
    int starts = 0;
    menu->onNext = {Forever, [&starts] { ++starts; }};
    Strike(Key::Return);
    // Both this second Return and the Left after it come too late. A Left that still worked would
    // save PERRIN, which the last check would notice.
    Strike(Key::Return);
    Strike(Key::Left);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(MagicCarpetRideUtils::GetPlayer().preferredCharacter, CharacterType::MAELIS);
}

TEST_F(CarpetCharacterSelectTest, TheChosenRiderBoardsTheRugEvenWithoutItsAnimationEvents) {
    MagicCarpetRidePlayerGameData player;
    player.preferredCharacter = CharacterType::PERRIN;
    // Saved before the menu exists, so that it takes over this rider instead of picking one.
    MagicCarpetRideUtils::SavePlayer(player);
    const auto menu = Menu();
    RunFrames();
    EXPECT_EQ(menu->selectedCharacterType, CharacterType::PERRIN);
    bool boarded = false;
    menu->PlaySelectedCharacterReactionAnimation({Forever, [&boarded] { boarded = true; }});
    RunFor(1.2);
    // The reaction's wait has passed; the rider lands and the rug leaves by their clips' events.
    menu->perrinCharacter->OnAnimEventCharacterLandedOnCarpet();
    RunFor(0.3);
    // The events are raised by hand in the order of the scene, first the landing and then the
    // rug's exit, after which the boarded callback must have run.
    menu->rug->OnAnimEventTransitionOutComplete();
    EXPECT_TRUE(boarded);
    int closed = 0;
    menu->onClosed = {Forever, [&closed] { ++closed; }};
    menu->AnimateOut(0);
    RunFor(0.6);
    EXPECT_EQ(closed, 1);
    // A Ref tests false once its object is gone, so closing also destroys the menu.
    EXPECT_FALSE(menu);
}

TEST_F(CarpetCharacterSelectTest,
       AStandingRiderBlinksForAMomentUnlessItsAnimationHoldsItsEyesShut) {
    const auto rider = Spawn(R"(
components: {Tellmoor.MagicCarpetRide.MagicCarpetRideSelectionScreenCharacter: {blinkEyeObject: ./Blink}}
children: [{name: Blink, active: false}]
)")
                           ->GetComponent<MagicCarpetRideSelectionScreenCharacter>();
    const Ref<SceneObject> lids = rider->blinkEyeObject;
    // Asserted, not just expected, because the checks that follow make sense only while the eyes
    // are shut.
    ASSERT_TRUE(RunUntil([&] { return !rider->isEyesOpen; }, 4.1));
    EXPECT_TRUE(lids->IsActiveSelf());
    EXPECT_GE(rider->blinkWaitTime, 0.5f);
    EXPECT_LE(rider->blinkWaitTime, 1.0f);
    // blinkWaitTime now holds the length of the blink, at most one second, and 1.05 leaves a few
    // frames of slack.
    ASSERT_TRUE(RunUntil([&] { return rider->isEyesOpen; }, 1.05));
    EXPECT_FALSE(lids->IsActiveSelf());

    rider->OnAnimEventEyesClosed();
    // Five seconds is longer than a blink and the wait before it together, so a blink timer still
    // at work would have opened the eyes.
    RunFor(5);
    EXPECT_TRUE(lids->IsActiveSelf());
    rider->OnAnimEventEyesOpen();
    EXPECT_FALSE(lids->IsActiveSelf());
    // Opening the eyes by the event also sets the ordinary blinking going again.
    EXPECT_TRUE(RunUntil([&] { return !rider->isEyesOpen; }, 4.1));
}

}
}
