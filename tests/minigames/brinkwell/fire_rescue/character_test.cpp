/*
 * Puts the game's own player character into a running physics scene and checks how it moves,
 * burns, shows its bars, carries things and sprays. The fixture builds the floor and the character
 * anew for each test. A test then acts as the game would, by calling the character's methods,
 * writing its fields or placing fires and platforms near it, and lets simulated time run before it
 * reads the state back. Where a delay is under test, the checks sit just before and just after the
 * moment at which the change is due.
 */
#include "engine/physics3d/body3d.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/brinkwell/fire_rescue/bomb.h"
#include "minigames/brinkwell/fire_rescue/building.h"
#include "minigames/brinkwell/fire_rescue/character.h"
#include "minigames/brinkwell/fire_rescue/character_actions.h"
#include "minigames/brinkwell/fire_rescue/character_areas.h"
#include "minigames/brinkwell/fire_rescue/character_info.h"
#include "minigames/brinkwell/fire_rescue/extinguisher.h"
#include "support/engine_test.h"

namespace Brinkwell::FireRescue {
namespace {

/// The game's own character standing on a wide floor at the origin, facing +z.
class CharacterTest : public EngineTest {
protected:
    // The floor box is one unit high with its centre at y = -0.5, so its top lies at y = 0, level
    // with the origin where the character stands. Platform heights in the last test are measured
    // against that same level.
    CharacterTest() {
        Spawn("{name: Floor, layer: Ground, position: [0, -0.5, 0], components: "
              "{BoxCollider: {size: [40, 1, 40]}}}");
        character = Spawn("{from: minigames/brinkwell/fire_rescue/character/character}")
                        ->GetComponent<PlayerCharacter>();
        // Two frames pass before a test body begins, so tests work on a character that has already
        // started up.
        RunFrames(2);
    }

    Ref<SceneObject> FireAt(Vector3 position) {
        // Doubled braces are how fmt writes a literal brace; only the three position fields are
        // filled in. The sphere is a trigger, so it reports contact without pushing the character
        // away, and a fire can be placed right on top of it.
        return Spawn(fmt::format("{{name: Fire, position: [{}, {}, {}], components: "
                                 "{{SphereCollider: {{radius: 0.5, isTrigger: true}}}}}}",
                                 position.x, position.y, position.z));
    }

    // Leaves out the vertical part, so that settling on the floor or falling does not count as
    // walking.
    float FlatSpeed() const {
        const Vector3 velocity = character->currentRigidBody->GetVelocity();
        return Vector3(velocity.x, 0, velocity.z).Length();
    }

    /// A fire target of no size on the layer that the character aims at.
    Ref<FireTarget> TargetAt(Vector3 position) {
        return Spawn(fmt::format("{{name: FireTarget, position: [{}, {}, {}], components: "
                                 "{{SphereCollider: {{radius: 0.01, isTrigger: true}}, "
                                 "Brinkwell.FireRescue.FireTarget: {{}}}}}}",
                                 position.x, position.y, position.z))
            ->GetComponent<FireTarget>();
    }

    /// Hands the character a full extinguisher and lets it stand still.
    Ref<Extinguisher> HoldExtinguisher() {
        // It spawns at (5, 0, 5), well away from the character, and is handed over by call rather
        // than by walking to it. The closing 0.2 seconds let both settle, so callers start from a
        // character at rest.
        const Ref<Extinguisher> extinguisher =
            Spawn(
                "{from: minigames/brinkwell/fire_rescue/pieces/extinguisher, position: [5, 0, 5]}")
                ->GetComponent<Extinguisher>();
        // Cleared before the pickup is offered. The bare extinguisher and barrel of a later test
        // get the same flag in their data for the same purpose.
        extinguisher->isBusy = false;
        character->SetActiveState();
        // EXPECT is needed here: an ASSERT returns without a value, which a function that returns
        // a reference cannot do.
        EXPECT_TRUE(character->SetPickup(extinguisher));
        extinguisher->SetPickedUp();
        RunFor(0.2);
        return extinguisher;
    }

    Ref<PlayerCharacter> character;
};

// Both halves ask for a turn of the same size, 170 degrees, and differ only in its sign. The
// character drives off during the negative turn but holds back during the positive one, so the
// angle left to turn must be compared with its sign. Taking the absolute value would make both
// halves behave alike, and one of them would fail.
TEST_F(CharacterTest, ATargetBehindToTheNegativeSideDrivesAtOnceAndOneToThePositiveSideWaits) {
    character->SetActiveState();
    RunFor(0.1);
    ASSERT_TRUE(character->isOnFloor);
    character->MovementStarted();
    // Top speed is set by hand, so the result depends on the angle and not on how fast the
    // character picks up speed.
    character->moveSpeed = character->maxSpeed;

    character->targetAngle = -170;
    RunFor(0.05);
    EXPECT_GT(FlatSpeed(), 0.05f) << "a negative turn still to go is below any reach";

    // Heading, speed and spin are all put back. Speed left over from the first half would
    // otherwise break the limit of 0.01 below.
    character->SetAngle(0);
    character->currentRigidBody->SetVelocity(Vector3::Zero);
    character->currentRigidBody->SetAngularVelocity(Vector3::Zero);
    character->targetAngle = 170;
    RunFor(0.03);
    EXPECT_LT(FlatSpeed(), 0.01f) << "it turns first";
}

// The comparison is with exactly zero, so the speed has to be cut off; a drag that only made it
// very small would fail.
TEST_F(CharacterTest, LettingGoAtLowSpeedStopsTheCharacterDead) {
    character->SetActiveState();
    RunFor(0.1);
    character->currentRigidBody->SetVelocity({0.2f, 0, 0});
    RunFor(0.05);
    EXPECT_EQ(FlatSpeed(), 0);
}

TEST_F(CharacterTest, FireHurtsTwoSecondsAfterContactThenEverySecondUntilTheLastFireIsLeft) {
    character->SetActiveState();
    const float full = character->health;
    // With a radius of 0.5 and its centre 0.95 ahead, the near edge of this fire is still about
    // 0.45 in front of the character's centre.
    const Ref<SceneObject> ahead = FireAt(character->WorldPosition() + Vector3(0, 0.2f, 0.95f));
    RunFor(0.1);
    EXPECT_FALSE(character->HasFireContact()) << "a fire sprayed at arm's length does not burn";
    Destroy(ahead);
    // Times from here: contact at 0, still full health at 1.9, one point gone at 2.1, a second
    // gone at 3.1. The last fire is destroyed then, and two more seconds would have cost two more
    // points had the burning gone on.
    const Ref<SceneObject> first = FireAt(character->WorldPosition());
    RunFor(1.9);
    EXPECT_EQ(character->health, full) << "a second to catch, a second to hurt";
    EXPECT_TRUE(character->HasFireContact());
    // Added at 1.9 seconds. If a new contact restarted the wait, the first loss would come near
    // 3.9 and the check at 2.1 would fail.
    const Ref<SceneObject> second = FireAt(character->WorldPosition());
    RunFor(0.2);
    EXPECT_EQ(character->health, full - 1) << "a second fire does not start the wait again";
    Destroy(first);
    RunFor(1);
    EXPECT_EQ(character->health, full - 2) << "one fire left burns on";
    Destroy(second);
    RunFor(0.1);
    EXPECT_FALSE(character->HasFireContact());
    RunFor(2);
    EXPECT_EQ(character->health, full - 2) << "out of the fire, the burning stops";
}

// The count of events is checked along with the values. Taking 1 from 0.3 stops at 0 and raises
// one event, and taking 1 from 0 raises none. Adding 2 to 4.5 would give 6.5 but stops at the
// total, which is the second event.
TEST_F(CharacterTest, HealthStopsAtItsEndsAndRaisesNothingThere) {
    int changes = 0;
    character->onHealthChanged.Add(character, [&changes] { ++changes; });
    character->AddHealth(1);
    EXPECT_EQ(changes, 0) << "already full";
    character->health = 0.3f;
    character->RemoveHealth(1);
    EXPECT_EQ(character->health, 0);
    character->RemoveHealth(1);
    EXPECT_EQ(changes, 1);
    character->health = 4.5f;
    character->AddHealth(2);
    EXPECT_EQ(character->health, character->healthTotal);
    // Harm is scaled by this factor, so a loss of 1 becomes 0 and counts as no change.
    character->healthDamageFactor = 0;
    character->RemoveHealth(1);
    EXPECT_EQ(changes, 2) << "proof against harm";
}

TEST_F(CharacterTest, AHurtShowsTheHealthBarAloneAndItFadesByItselfThreeSecondsLater) {
    character->RemoveHealth(1);
    const Ref<PlayerCharacterInfo> info = character->info;
    ASSERT_TRUE(info && info->healthBar && info->extinguisherFuelBar);
    // Reads the alpha that applies to the bar's own object. The panel's alpha is read separately
    // at the end: it is still 1 while the bar is at 0, so the fade belongs to the bar and not to
    // the panel.
    const auto seen = [](Ref<InfoBar> bar) {
        return CanvasGroup::GetEffectOn(bar->barTransform->GetObject()).alpha;
    };
    RunFor(0.5);
    EXPECT_FLOAT_EQ(seen(info->healthBar), 1);
    EXPECT_FLOAT_EQ(seen(info->extinguisherFuelBar), 0) << "no extinguisher in hand";
    RunFor(3);
    EXPECT_FLOAT_EQ(seen(info->healthBar), 0) << "the bar goes on its own";
    EXPECT_TRUE(info->isShown);
    EXPECT_FLOAT_EQ(info->canvasGroup->GetAlpha(), 1) << "the panel stays for the next bar";
}

TEST_F(CharacterTest, TheFuelBarOverPipSaysEmptyOnceTheExtinguisherInHandRunsDry) {
    const Ref<Extinguisher> extinguisher = HoldExtinguisher();
    const Ref<ExtinguisherFuelBar> bar = character->info->extinguisherFuelBar;
    ASSERT_TRUE(bar && bar->emptyMessage);
    EXPECT_FALSE(bar->emptyMessage->IsActiveSelf());
    // The first draw of 0.6 leaves some fuel. The second asks for more than is left and so empties
    // it. The message is checked straight after each call, without a frame between, so it has to
    // follow the fuel at once; only the bar's fade-in needs time.
    extinguisher->RemoveFuel(0.6f);
    EXPECT_FALSE(bar->emptyMessage->IsActiveSelf());
    extinguisher->RemoveFuel(0.6f);
    EXPECT_TRUE(bar->emptyMessage->IsActiveSelf());
    RunFor(0.4);
    EXPECT_FLOAT_EQ(CanvasGroup::GetEffectOn(bar->emptyMessage).alpha, 1) << "the bar shows it";
}

TEST_F(CharacterTest, AnExtinguisherInHandBringsTheAimAndABarrelTakesItAway) {
    const Ref<Extinguisher> extinguisher =
        Spawn("{name: Extinguisher, components: {Brinkwell.FireRescue.Extinguisher: "
              "{isBusy: false}}}")
            ->GetComponent<Extinguisher>();
    const Ref<Bomb> barrel = Spawn("{name: Barrel, components: {Brinkwell.FireRescue.Bomb: "
                                   "{isBusy: false}}}")
                                 ->GetComponent<Bomb>();
    ASSERT_TRUE(character->SetPickup(extinguisher));
    EXPECT_TRUE(character->HasActionBehaviour<CharacterTargetExtinguisherActionBehaviour>());
    EXPECT_FALSE(character->RemovePickup(barrel)) << "not the one carried";
    ASSERT_TRUE(character->RemovePickup(extinguisher));
    // The aim behaviour is there as soon as the pickup is set, but its removal is checked only
    // after a frame has passed.
    RunFrames(1);
    EXPECT_FALSE(character->HasActionBehaviour<CharacterTargetExtinguisherActionBehaviour>());
    ASSERT_TRUE(character->SetPickup(barrel));
    EXPECT_EQ(character->pickupMoveSpeedFactor, barrel->characterMoveSpeedFactor);
}

TEST_F(CharacterTest, StandingStillTheCharacterTurnsToTheNearestFireInReachAndSpraysIt) {
    const Ref<Extinguisher> extinguisher = HoldExtinguisher();
    const Vector3 at = character->WorldPosition();
    // The first target lies 0.95 ahead, beyond reach. The wall covers x from -0.8 to -0.2 beside
    // the character and y from 0 to 1.4, so the line to the second target, 0.1 high, runs through
    // it. The target added later at 0.7 has neither obstacle.
    TargetAt(at + Vector3(0, 0.1f, 0.95f));
    Spawn(fmt::format("{{name: Wall, layer: Wall, position: [{}, 0.7, {}], components: "
                      "{{BoxCollider: {{size: [0.6, 1.4, 0.05]}}}}}}",
                      at.x - 0.5f, at.z));
    TargetAt(at + Vector3(-0.8f, 0.1f, 0));
    RunFor(0.3);
    EXPECT_FALSE(character->HasSelectedFireTarget()) << "one out of reach, one behind a wall";
    EXPECT_FALSE(extinguisher->isInUse);

    const Ref<FireTarget> side = TargetAt(at + Vector3(0.7f, 0.1f, 0));
    RunFor(0.1);
    EXPECT_EQ(character->selectedFireTarget, side);
    ASSERT_TRUE(RunUntil([&] { return extinguisher->isInUse; }, 2)) << "it turns to spray";
    // Angle 0 faces +z and 90 faces +x, where the chosen target is. DeltaAngle takes the shorter
    // way round, so headings on either side of a full turn compare properly.
    EXPECT_NEAR(DeltaAngle(character->FacingAngle(), 90), 0, 5);
    const float fuel = extinguisher->fuel;
    RunFor(0.5);
    EXPECT_LT(side->health, 1);
    // Spraying uses 0.25 of fuel a second, so half a second takes 0.125. The tolerance allows for
    // a frame or so at either end.
    EXPECT_NEAR(fuel - extinguisher->fuel, 0.25f * 0.5f, 0.02f);

    character->MovementStarted();
    RunFrames(1);
    EXPECT_FALSE(extinguisher->isInUse) << "a step stops the spray at once";
    EXPECT_FALSE(character->affectArea->isShown);
}

// The status names run against what one might expect: CLOSED is the raised platform, level with
// the floor at y = 0, and OPENED is the one sunk to y = -1. Standing on it closes it, and leaving
// it opens it again after a delay.
TEST_F(CharacterTest, APlatformRisesUnderTheCharacterAndSinksOnlyOnceItHasBeenOffItASecond) {
    using Status = Platform::StatusType;
    // The sensor is 3 high and starts at the platform's own height. It covers y from -1 to 2 while
    // sunk and from 0 to 3 once raised, so a character at floor level is inside it in both
    // positions.
    const Ref<Platform> lift =
        Spawn("{name: Lift, layer: Ground, position: [3, 0, 0], components: {Body3D: {bodyType: "
              "Kinematic}, BoxCollider: {size: [2, 0.2, 2]}, Brinkwell.FireRescue.Platform: "
              "{currentRigidBody: ., statusType: OPENED, originPosition: [3, 0, 0]}}, children: "
              "[{name: Sensor, components: {BoxCollider: {size: [2, 3, 2], center: [0, 1.5, 0], "
              "isTrigger: true}}}]}")
            ->GetComponent<Platform>();
    RunFrames(1);
    EXPECT_NEAR(lift->GetObject()->GetPosition().y, -1, 1e-4) << "it starts open, sunk";
    character->SetPosition({3, 0, 0}, Quaternion());
    RunFor(1.2);
    EXPECT_EQ(lift->statusType, Status::CLOSING) << "a second on it";
    RunFor(0.6);
    EXPECT_EQ(lift->statusType, Status::CLOSED);
    EXPECT_NEAR(lift->GetObject()->GetPosition().y, 0, 1e-3);
    RunFor(3);
    EXPECT_EQ(lift->statusType, Status::CLOSED) << "held up while the character stays";

    // At x = -3 the character is far outside the sensor, which covers x from 2 to 4. Times from
    // here: still closed at 0.9, opening but not yet moving at 1.2, and fully sunk by 4.5.
    character->SetPosition({-3, 0, 0}, Quaternion());
    RunFor(0.9);
    EXPECT_EQ(lift->statusType, Status::CLOSED);
    RunFor(0.3);
    EXPECT_EQ(lift->statusType, Status::OPENING);
    EXPECT_NEAR(lift->GetObject()->GetPosition().y, 0, 1e-3) << "it waits a moment first";
    RunFor(3.3);
    EXPECT_EQ(lift->statusType, Status::OPENED);
    EXPECT_NEAR(lift->GetObject()->GetPosition().y, -1, 1e-3);
}

}
}
