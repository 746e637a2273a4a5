/*
 * Checks how a player's actions are rated, selected and run, and how keys and fingers drive the
 * character. The fixture joins a player, a character, a bin and a barrel by hand, and the tests
 * then act on those shared objects. The action tests place the bin's target, have the ratings
 * worked out again through Invalidate or ValidateCurrentAction, and read priority or
 * executeAction. The input tests feed InputFeed and run frames before they look, since a press
 * takes effect only as frames pass.
 */
#include "engine/input/input_feed.h"
#include "minigames/brinkwell/fire_rescue/bomb.h"
#include "minigames/brinkwell/fire_rescue/character.h"
#include "minigames/brinkwell/fire_rescue/drop_area.h"
#include "minigames/brinkwell/fire_rescue/extinguisher.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/brinkwell/fire_rescue/local_player.h"
#include "support/engine_test.h"

namespace Brinkwell::FireRescue {
namespace {

/// A player whose character stands at the origin facing +z, with a drop area whose target lies
/// `distance` ahead and `degrees` off to the side.
class ActionsTest : public EngineTest {
protected:
    ActionsTest() {
        player = Spawn("{name: Player, components: {Brinkwell.FireRescue.LocalPlayer: {}}}")
                     ->GetComponent<LocalPlayer>();
        character = Spawn("{name: PlayerCharacter, tag: Character, components: "
                          "{Brinkwell.FireRescue.PlayerCharacter: {}}}")
                        ->GetComponent<PlayerCharacter>();
        // The two refer to each other and the spawn strings don't join them, so both directions
        // are set here.
        character->player = player;
        player->character = character;
        area = Spawn("{name: Bin, components: {Brinkwell.FireRescue.PickupDropArea: {}}, "
                     "children: [{name: Target}, {name: Container}]}")
                   ->GetComponent<PickupDropArea>();
        // Children are taken by index, so Target has to stay first and Container second in the
        // string above.
        area->interactionTarget = area->GetObject()->GetChildren()[0];
        area->objectContainer = area->GetObject()->GetChildren()[1];
        // With two to collect, one counted barrel leaves the bin short of its total, so it can be
        // offered again afterwards.
        area->collectTotal = 2;
        barrel = Spawn("{name: Barrel, components: {Brinkwell.FireRescue.Bomb: {isBusy: false}}}")
                     ->GetComponent<Bomb>();
    }

    // Turns the forward vector about the y axis and then scales it, so 5 at 0 degrees lands on (0,
    // 0, 5). The character is at the origin, which makes `distance` the range that the action
    // measures.
    void PlaceTarget(float distance, float degrees) {
        area->interactionTarget->SetPosition(Quaternion::Euler({0, degrees, 0}) *
                                             (Vector3::Forward * distance));
    }

    Ref<LocalPlayer> player;
    Ref<PlayerCharacter> character;
    Ref<PickupDropArea> area;
    Ref<Bomb> barrel;
};

TEST_F(ActionsTest, SettingABarrelDownRatesByRangeAndFacingAgainstTheDropAction) {
    // Built directly and never queued on the player, so only its own rating is under test.
    const auto setDown = std::make_shared<PlayerPickupSetToDropAreaAction>(player, area);
    setDown->Invalidate();
    EXPECT_EQ(setDown->priority, PlayerAction::Unavailable) << "nothing carried";
    ASSERT_TRUE(character->SetPickup(barrel));
    EXPECT_FALSE(character->SetPickup(barrel)) << "one pickup at a time";

    struct Case {
        float distance, degrees, priority;
    };
    // The rating falls from 200 close in front to 100 at the edge. The distance 1.125 is midway
    // between 0.5 and 1.75, and that row expects the midway rating, 150. Each of the last two rows
    // oversteps one limit while the other value is well inside, so either limit alone rules the
    // action out.
    for (const Case& c : std::vector<Case>{{0.5f, 0, 200},
                                           {0.3f, 5, 200},
                                           {1.75f, 60, 100},
                                           {1.125f, 35, 150},
                                           {1.8f, 0, PlayerAction::Unavailable},
                                           {1, 61, PlayerAction::Unavailable}}) {
        PlaceTarget(c.distance, c.degrees);
        setDown->Invalidate();
        EXPECT_NEAR(setDown->priority, c.priority, 0.01f) << c.distance << " at " << c.degrees;
    }
    // The plain drop has a flat 100, the least that a usable bin gets, so a bin within reach never
    // rates below it.
    player->pickupDropAction->Invalidate();
    EXPECT_EQ(player->pickupDropAction->priority, 100);
}

TEST_F(ActionsTest, NoSecondBarrelGoesIntoABinWhileItTakesOneIn) {
    ASSERT_TRUE(character->SetPickup(barrel));
    PlaceTarget(0.5f, 0);
    player->AttemptPickupDropAction(area);
    ASSERT_TRUE(player->HasPickupMoveToDropAreaAction());
    const auto setDown = player->GetAction<PlayerPickupSetToDropAreaAction>();
    // Rates the queued actions anew and selects from them; the later checks of setDown->priority
    // rely on this, as they call no Invalidate themselves.
    player->ValidateCurrentAction();
    EXPECT_EQ(player->executeAction, setDown);

    // This barrel goes to the bin without passing through the player, who still carries the other
    // one. That gives a receiving bin and a second barrel to offer at the same time.
    const Ref<Bomb> first =
        Spawn("{name: First, components: {Brinkwell.FireRescue.Bomb: {}}}")->GetComponent<Bomb>();
    area->DropItem(first, {});
    EXPECT_TRUE(area->IsStatusReceiving());
    player->ValidateCurrentAction();
    EXPECT_EQ(setDown->priority, PlayerAction::Unavailable)
        << "the bin would lose the first barrel to the second";
    EXPECT_EQ(player->executeAction, player->pickupDropAction);

    // The animation events are called by hand, in the order collecting, then doors closed. The
    // count rises at once, but the barrel goes only with the next frame, after which its Ref tests
    // false.
    area->OnAnimEventBombCollectStarted();
    area->OnAnimEventDoorsClosed();
    EXPECT_EQ(area->collectedCount, 1) << "the first is counted";
    RunFrames(1);
    EXPECT_FALSE(first) << "and taken away";
    player->ValidateCurrentAction();
    EXPECT_EQ(player->executeAction, setDown) << "offered again once the bin is waiting";
}

TEST_F(ActionsTest, ACabinetAskedTooOftenLocksForAWhileAndRefusesMeanwhile) {
    // The extinguishers that the cabinet hands out are made from this template.
    Spawn("{name: Templates, components: {Brinkwell.FireRescue.FireRescueTemplateManager: "
          "{ExtinguisherTemplate: minigames/brinkwell/fire_rescue/pieces/extinguisher}}}");
    // With a decay of 0 the pressure from each request stays, so the lock falls on the fifth round
    // however long the rounds take.
    const Ref<ExtinguisherPickupArea> cabinet =
        Spawn("{name: Cabinet, components: {Brinkwell.FireRescue.ExtinguisherPickupArea: "
              "{pressureDecay: 0}}, children: [{name: Target, position: [0, 0, 0.5]}, "
              "{name: Shelf}]}")
            ->GetComponent<ExtinguisherPickupArea>();
    cabinet->interactionTarget = cabinet->GetObject()->GetChildren()[0];
    cabinet->containerTransform = cabinet->GetObject()->GetChildren()[1];
    using Status = ExtinguisherPickupArea::StatusType;
    // Makes a new action for each request and executes it outside the player's queue. The queue's
    // pause between actions therefore doesn't count here, and rounds about 0.1 seconds apart can
    // succeed.
    const auto request = [&] {
        const auto ask = std::make_shared<PlayerRequestExtinguisherAction>(player, cabinet);
        return ask->Execute();
    };
    for (int round = 1; round <= 5; ++round) {
        ASSERT_TRUE(request()) << round;
        EXPECT_TRUE(cabinet->IsStatusRequesting());
        EXPECT_FALSE(request()) << "one request at a time";
        // A request is finished by the doors opening and then closing. Until the closing event the
        // cabinet takes no other request, and the fifth closing leaves it INACTIVE instead of
        // WAITING.
        cabinet->OnAnimEventDoorsOpened();
        RunFor(0.1);
        cabinet->OnAnimEventDoorsClosed();
        EXPECT_EQ(int(FindComponents<Extinguisher>().size()), round) << "one extinguisher each";
        EXPECT_EQ(cabinet->statusType, round < 5 ? Status::WAITING : Status::INACTIVE) << round;
    }
    EXPECT_FALSE(request()) << "locked";
    EXPECT_TRUE(cabinet->IsInactive());
    RunFor(4.1);
    EXPECT_EQ(cabinet->statusType, Status::WAITING) << "open again after four seconds";
    // Decay is 0 here, so the pressure can't have drained by itself: reopening clears it.
    EXPECT_EQ(cabinet->pressureAmount, 0);
    EXPECT_TRUE(request());
}

TEST_F(ActionsTest, TheQueueKeepsOneActionAPieceAndRunsAtMostEveryThirdOfASecond) {
    EXPECT_EQ(player->currentActions.size(), 2u) << "the drop and the collect, for good";
    player->AttemptPickupDropAction(area);
    player->AttemptPickupDropAction(area);
    EXPECT_EQ(player->currentActions.size(), 3u) << "entering twice replaces the action";
    player->RemoveAction(player->pickupDropAction);
    EXPECT_EQ(player->currentActions.size(), 3u) << "a locked action stays";

    ASSERT_TRUE(character->SetPickup(barrel));
    // 5 is far outside the bin's range, so its action is unavailable and the plain drop is what
    // remains.
    PlaceTarget(5, 0);
    player->ValidateCurrentAction();
    ASSERT_EQ(player->executeAction, player->pickupDropAction) << "nothing near: put it down";
    EXPECT_TRUE(player->ExecuteCurrentAction());
    EXPECT_FALSE(character->HasPickup());
    // No frame runs between the two calls, so no time has passed since the first.
    EXPECT_FALSE(player->ExecuteCurrentAction()) << "too soon after the last";

    player->StopPickupDropAction(area);
    EXPECT_FALSE(player->HasPickupMoveToDropAreaAction());
    player->ValidateCurrentAction();
    EXPECT_FALSE(player->executeAction) << "nothing is worth doing";
}

TEST_F(ActionsTest, HeldKeysAimTheCharacterAndTheActionKeyRunsTheSelectedAction) {
    player->SetActiveState();
    struct Case {
        std::vector<Key> held;
        std::optional<float> angle;
    };
    // Headings go clockwise from up: Down with Right is 135, Left with W is 315. Opposite keys
    // don't cancel out, as A with Right gives 270, the heading of left. No keys give no value,
    // since 0 already means up.
    for (const Case& c : std::vector<Case>{{{Key::Up}, 0},
                                           {{Key::D}, 90},
                                           {{Key::Down, Key::Right}, 135},
                                           {{Key::Left, Key::W}, 315},
                                           {{Key::A, Key::Right}, 270},
                                           {{}, std::nullopt}}) {
        for (const Key key : c.held)
            InputFeed::PressKey(key);
        RunFrames();
        EXPECT_EQ(PlayerActiveState::HeldKeysHeading(), c.angle) << c.held.size() << " keys";
        for (const Key key : c.held)
            InputFeed::ReleaseKey(key);
        RunFrames();
    }

    InputFeed::PressKey(Key::Right);
    RunFor(1);
    EXPECT_TRUE(character->isMoving);
    EXPECT_NEAR(character->targetAngle, 90, 1) << "turned towards the key's way";
    EXPECT_GT(character->moveSpeed, character->minSpeed) << "speeding up";
    InputFeed::ReleaseKey(Key::Right);
    RunFrames(2);
    EXPECT_FALSE(character->isMoving);
    // Only the target speed is checked, as the real speed may still be coming down after two
    // frames.
    EXPECT_EQ(player->moveTargetSpeed, character->minSpeed) << "braking";

    ASSERT_TRUE(character->SetPickup(barrel));
    PlaceTarget(5, 0);
    InputFeed::PressKey(Key::Space);
    RunFrames();
    InputFeed::ReleaseKey(Key::Space);
    RunFrames();
    EXPECT_FALSE(character->HasPickup()) << "Space put the barrel down";
    player->SetInteractionEnabled(false);
    ASSERT_TRUE(character->SetPickup(barrel));
    // Waits out the third of a second between actions, so that a refusal can come only from the
    // disabled interaction.
    RunFor(0.5);
    InputFeed::PressKey(Key::Return);
    RunFrames();
    InputFeed::ReleaseKey(Key::Return);
    EXPECT_TRUE(character->HasPickup()) << "no input while interaction is off";
}

TEST_F(ActionsTest, AFingerOnTheActionButtonStaysStillAndTheFirstFingerElsewhereSteers) {
    InputFeed::SetTouchSupported(true);
    Spawn("{name: Manager, components: {Brinkwell.FireRescue.FireRescueGameManager: "
          "{gameData: minigames/brinkwell/fire_rescue/game_data}}}");
    Spawn("{name: Canvas, from: ui/canvas, children: [{name: Controls, rect: fill, components: "
          "{Brinkwell.FireRescue.FireRescuePlayerControls: {actionButton: ./Action}}, children: "
          "[{name: Action, from: minigames/framework/controls/press_button}]}]}");
    RunFrames(1);
    player->SetActiveState();
    const Vector2 size = Screen::GetSize();
    // The button stands in the bottom right corner, 120 in from either edge at its centre.
    const Vector2 button{size.x - 120, 120};

    InputFeed::PressFinger(1, button);
    RunFrames(2);
    InputFeed::MoveFinger(1, button + Vector2(-60, 60));
    RunFrames(2);
    EXPECT_FALSE(character->isMoving) << "a press of the button is no move";

    const Vector2 outside{size.x / 2, size.y / 2};
    // The finger jumps from the button to the middle of the screen. Were the drag measured from
    // the button, this would steer to the left; its origin is taken anew instead.
    InputFeed::MoveFinger(1, outside);
    RunFrames(2);
    EXPECT_FALSE(character->isMoving) << "followed from where it left the button, without a jump";
    // The second finger is down before the first one moves, yet the drag of 40 upwards by the
    // first decides the heading.
    InputFeed::PressFinger(2, outside - Vector2(200, 0));
    InputFeed::MoveFinger(1, outside + Vector2(0, 40));
    RunFrames(2);
    EXPECT_TRUE(character->isMoving);
    EXPECT_NEAR(character->targetAngle, 0, 1) << "a drag up the screen goes along +z";

    InputFeed::ReleaseFinger(1);
    RunFrames(2);
    EXPECT_TRUE(character->isMoving) << "a finger still down goes on steering";
    EXPECT_NEAR(character->targetAngle, 0, 1) << "taken up from its own place, without a jump";
    InputFeed::MoveFinger(2, outside - Vector2(240, 0));
    RunFrames(2);
    // The heading starts at 0, which is 90 away from 270 once wrapped, so anything under 89 shows
    // that the turn has begun.
    EXPECT_LT(std::abs(DeltaAngle(character->targetAngle, 270)), 89) << "turning to the left";
    // The second finger is still down, and InputFeed isn't owned by the test, so the press could
    // carry over into the next one.
    InputFeed::ReleaseAll();
}

}
}
