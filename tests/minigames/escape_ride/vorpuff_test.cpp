/*
 * Takes a Vorpuff through clinging to a motorbike, biting it, being knocked off, shrinking away
 * and starting again. The base fixture builds the ground, the bike with its rider and one roaming
 * Vorpuff; Cling() then brings that Vorpuff into its attack state for the tests that need it on
 * the bike. A derived fixture adds the ride's manager and the audio manager, so that throttled
 * sounds can be counted in the session data. The checks read public members directly, so their
 * results depend on how many frames or seconds were run just before them.
 */
#include "engine/render/camera.h"
#include "minigames/escape_ride/character.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/vorpuff.h"
#include "minigames/framework/audio/audio_manager.h"
#include "support/engine_test.h"
#include "support/sound_draws.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

class VorpuffTest : public EngineTest {
protected:
    VorpuffTest() {
        // For the ride's manager, where a test has one.
        AddContent("escape_ride_test/game_data.asset.yaml", R"(
class: Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontDataAsset
address: escape_ride_test/game_data
levels: [{id: 0, sceneNames: [Ride]}]
)");
        // The box is 1 high and centred 0.5 down, so its top face lies level with the object's
        // origin and reaches 200 units to either side.
        Spawn(
            "{name: Track Ground, components: {BoxCollider2D: {size: [400, 1], offset: [0, -0.5]}}}");
        m_Bike = Spawn("{from: minigames/escape_ride/bike/motorbike, position: [0, 0.7, 0]}")
                     ->GetComponent<Motorbike>();
        Spawn("{from: minigames/escape_ride/riders/vello}")
            ->GetComponent<Character>()
            ->AttachToVehicle(m_Bike);
        // Placed 4 units along from the bike, so it is still roaming when a test starts and clings
        // only once Cling() has moved it.
        m_Vorpuff = Spawn("{from: minigames/escape_ride/vorpuffs/vorpuff, position: [4, 0.4, 0]}")
                        ->GetComponent<Vorpuff>();
        m_Vorpuff->InitialiseReset();
        RunFrames();
    }

    /// Drops the Vorpuff onto the bike and waits for it to cling.
    bool Cling() {
        // The drop point is taken from where the chassis is now, not from the spawn position,
        // because the bike has had frames in which to settle.
        const Vector3 above = m_Bike->ChassisPosition() + Vector3(1.1f, 0.5f, 0);
        // The scene object and its rigid body are both moved, so neither is left behind at the old
        // place, and the speed is cleared so that the Vorpuff drops from rest instead of carrying
        // its roaming motion along.
        m_Vorpuff->GetObject()->SetPosition(above);
        m_Vorpuff->currentRigidBody->SetPosition(above.XY());
        m_Vorpuff->currentRigidBody->SetVelocity({});
        // Clinging is judged by the attack state. A timeout comes back as false, and callers stop
        // on it with ASSERT_TRUE because their later checks use the bike it should be attached to.
        const bool clung = RunUntil([&] { return m_Vorpuff->IsInState<VorpuffAttackState>(); }, 3);
        return clung;
    }

    Ref<Motorbike> m_Bike;
    Ref<Vorpuff> m_Vorpuff;
};

TEST_F(VorpuffTest, AVorpuffClingsBitesAndIsKnockedOff) {
    EXPECT_TRUE(m_Vorpuff->IsInState<VorpuffRoamingState>());
    ASSERT_TRUE(Cling());
    EXPECT_EQ(m_Bike->attachedVorpuffsCount, 1);
    EXPECT_TRUE(m_Vorpuff->attackLocation->vorpuffObject) << "the bike shows it clinging";
    // Kept from the time it clings, since the sparks are looked for under the bike's attachment
    // point and not under the Vorpuff.
    const Ref<SceneObject> container = m_Vorpuff->attackLocation->containerTransform;
    const auto biteShown = [&] {
        // A doomed child may still be listed under its parent, so it is passed over and only a
        // live bite counts.
        for (const Ref<SceneObject>& child : container->GetChildren())
            if (child->GetName() == "Vorpuff Bite" && !child->IsDoomed())
                return true;
        return false;
    };
    EXPECT_TRUE(RunUntil(biteShown, 1.5)) << "a bite's sparks ride along with the bike";
    EXPECT_GT(m_Bike->damageAmount, 0) << "it bites";
    EXPECT_EQ(m_Bike->damageAttackSender, Motorbike::AttackSender::VORPUFF);

    // The same knock is tried twice, first with the player deactivated and then activated, so the
    // only difference between surviving and dying is that switch.
    m_Vorpuff->SetPlayerDeactivated();
    m_Bike->ApplyDamageToNextVorpuff();
    EXPECT_TRUE(m_Vorpuff->isAlive) << "no knocks while the rider is out";
    m_Vorpuff->SetPlayerActivated();
    m_Bike->ApplyDamageToNextVorpuff();
    // No frame runs between the knock and the next checks, so the death, the two motions, the
    // lower count and the new parent must all come about within ApplyDamageToNextVorpuff().
    EXPECT_FALSE(m_Vorpuff->isAlive);
    EXPECT_EQ(m_Vorpuff->Motions()->GetCount(), 2) << "the knock's bounce gives way to the fall";
    EXPECT_EQ(m_Bike->attachedVorpuffsCount, 0) << "it lets go before it is flung";
    EXPECT_NE(m_Vorpuff->GetObject()->GetParent(), m_Vorpuff->attackLocation->containerTransform);
    EXPECT_TRUE(RunUntil([&] { return m_Vorpuff->IsInState<VorpuffInActiveState>(); }, 4));
    EXPECT_NEAR(m_Vorpuff->GetObject()->GetLocalScale().x, 0.1f, 0.01f) << "shrunk away";

    // One call has to undo the death, the inactive state, the shrinking to 0.1 and the stopped
    // body bounce; again no frame runs before the checks.
    m_Vorpuff->ResetToStart();
    EXPECT_TRUE(m_Vorpuff->isAlive);
    EXPECT_TRUE(m_Vorpuff->IsInState<VorpuffRoamingState>());
    EXPECT_EQ(m_Vorpuff->GetObject()->GetLocalScale(), Vector3::One) << "whole again";
    EXPECT_TRUE(m_Vorpuff->bodyBounceEffect->IsEnabled());
}

TEST_F(VorpuffTest, AToughVorpuffTakesItsHitsAndACrashedBikeLosesIt) {
    // Two knocks take the count from 3 to 1, one short of death, so the Vorpuff is still on the
    // bike when the bike goes out of play.
    m_Vorpuff->hitCount = 3;
    ASSERT_TRUE(Cling());
    m_Bike->ApplyDamageToNextVorpuff();
    m_Bike->ApplyDamageToNextVorpuff();
    EXPECT_TRUE(m_Vorpuff->isAlive);
    EXPECT_EQ(m_Vorpuff->hitCount, 1);
    EXPECT_EQ(m_Vorpuff->Motions()->GetCount(), 1) << "each knock's bounce replaces the last";
    m_Bike->isAvailable = false;
    RunFrames(2);
    EXPECT_TRUE(m_Vorpuff->IsInState<VorpuffRoamingState>()) << "the bike is out of play";
    EXPECT_EQ(m_Bike->attachedVorpuffsCount, 0);

    // A spin of -100 has to be brought back to -40 or slower within 0.05 s; the extra 0.01 leaves
    // room for rounding.
    m_Vorpuff->currentRigidBody->SetAngularVelocity(-100);
    RunFor(0.05);
    EXPECT_GE(m_Vorpuff->currentRigidBody->GetAngularVelocity(), -40.01f);
}

TEST_F(VorpuffTest, APauseDoesNotShakeAClingingVorpuffOff) {
    ASSERT_TRUE(Cling());
    // The second round starts from whatever the first Resume() restored. A count of exactly 1
    // rules out both letting go and being attached twice.
    for (int pauses = 0; pauses < 2; ++pauses) {
        m_Vorpuff->Pause();
        RunFrames();
        m_Vorpuff->Resume();
        RunFrames();
        EXPECT_TRUE(m_Vorpuff->IsInState<VorpuffAttackState>()) << "pause " << pauses;
        EXPECT_EQ(m_Bike->attachedVorpuffsCount, 1);
    }
}

TEST_F(VorpuffTest, ASpawnerThrowsVorpuffsToItsRightUntilItsCountAndAfreshAfterAReset) {
    // Equal minimum and maximum values make the wait and the force fixed, so the timings below can
    // be worked out.
    const auto spawner = Spawn(R"(
name: Vorpuff Spawner
components:
  Dudu.Gorvane.EscapeQuelmont.VorpuffSpawner:
    SpawnTemplates: [minigames/escape_ride/vorpuffs/vorpuff]
    minWaitTime: 0.2
    maxWaitTime: 0.2
    forceMin: 2
    forceMax: 2
    isLimited: true
    spawnMax: 2
    spawnTransform: ./Mouth
children: [{name: Mouth, position: [-10, 3, 0]}]
)")
                             ->GetComponent<VorpuffSpawner>();
    // One second holds five waits of 0.2 s, so a count of 2 comes from spawnMax and not from lack
    // of time.
    RunFor(1);
    EXPECT_EQ(spawner->spawnCount, 2);
    ASSERT_EQ(spawner->spawnedObjects.size(), 2u);
    const Ref<SceneObject> first = spawner->spawnedObjects[0];
    EXPECT_TRUE(first->GetComponent<Vorpuff>());
    EXPECT_GT(first->GetComponent<Body2D>()->GetVelocity().x, 0) << "thrown to the mouth's right";

    // Two pauses are lifted by the single Resume() further down, so pausing does not nest, and the
    // reset in between must not lift it either.
    spawner->Pause();
    spawner->Pause();
    spawner->ResetToStart();
    RunFrames();
    EXPECT_FALSE(first) << "what it threw goes at a new start";
    RunFor(1);
    EXPECT_EQ(spawner->spawnCount, 0) << "nothing comes while the game is paused";
    spawner->Resume();
    // Two waits of 0.2 s fit into 0.5 s, enough to reach the limit again from the count of 0 left
    // by the reset.
    RunFor(0.5);
    EXPECT_EQ(spawner->spawnCount, 2);
}

/// With the ride's manager and the minigames' sounds, whose cries and bites the ride keeps apart.
class VorpuffSoundTest : public VorpuffTest {
protected:
    // The base constructor has already added the game data asset and spawned the bike and the
    // Vorpuff, so the manager can load its data by address and joins a scene that is already
    // running.
    VorpuffSoundTest() {
        m_Manager = Spawn("components: {Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontGameManager: "
                          "{gameData: escape_ride_test/game_data}}")
                        ->GetComponent<EscapeQuelmontGameManager>();
        Spawn("from: minigames/framework/audio_manager");
        RunFrames();
    }

    /// How many of two death cries, nine frames apart, sound on a ride that begins now.
    int CriesOfARide() {
        EscapeQuelmontAudioSessionData& audio = m_Manager->sessionData.audioInfo;
        // The counts are cleared and the clock restarted together, so nothing from an earlier
        // ride, neither plays nor elapsed time, weighs on this one.
        audio.ResetToStart();
        audio.RestartClock();
        RunFrames(30);
        m_Vorpuff->SetState<VorpuffDeadState>();
        RunFrames(9);
        // Brings the Vorpuff back from the dead state so that the second cry comes from entering
        // that state anew.
        m_Vorpuff->ResetToStart();
        m_Vorpuff->SetState<VorpuffDeadState>();
        // Read before the final reset and the 3 s that follow, which give this ride's sounds time
        // to run out before another call begins a new ride.
        const int cries = audio.vorpuffDeathPlayCount;
        m_Vorpuff->ResetToStart();
        RunFor(3);
        return cries;
    }

    Ref<EscapeQuelmontGameManager> m_Manager;
};

TEST_F(VorpuffSoundTest, ARideBegunLateLetsTheSameCriesThroughAsOneBegunEarly) {
    const int early = CriesOfARide();
    // Without this, the comparisons below would also hold if no cry ever sounded, as 0 equals 0.
    EXPECT_GE(early, 1);
    // However long the island and the menus ran before it, in real time.
    for (const double later : {2.0, 100.0, 1000.0}) {
        // The whole time passes in one step, so the gap before the next ride grows without running
        // the frames in between.
        FrameLoop::Step(later);
        EXPECT_EQ(CriesOfARide(), early) << "begun " << later << " s later";
    }
}

TEST_F(VorpuffSoundTest, ItsBitesAndCriesMoveNoneOfTheRidesDraws) {
    EscapeQuelmontAudioSessionData& audio = m_Manager->sessionData.audioInfo;
    EXPECT_TRUE(SoundsDrawOnlyTheirOwnChance(
        [&] {
            // Three rounds of one bite and one cry make six calls, of which four may sound: each
            // count stops at 2 although the fourth argument goes on from 10 to 20 to 30. Bites and
            // cries are passed separate counts and last-play times, so neither uses up the other's
            // share.
            for (int sound = 0; sound < 3; ++sound) {
                m_Vorpuff->PlayThrottledSound("attack", audio.vorpuffDamagePlayCount,
                                              audio.lastPlayVorpuffAttackRealTime,
                                              10.0f * float(sound + 1), 0.25f, 0.3f, 0.4f);
                m_Vorpuff->PlayThrottledSound("died", audio.vorpuffDeathPlayCount,
                                              audio.lastPlayVorpuffDeathRealTime,
                                              10.0f * float(sound + 1), 0.15f, 0.9f, 1.1f);
            }
        },
        {.sounds = 4}))
        << "two bites and two cries, the third of each held back while they last";
    EXPECT_EQ(audio.vorpuffDamagePlayCount, 2);
    EXPECT_EQ(audio.vorpuffDeathPlayCount, 2);
}

TEST_F(VorpuffTest, APressFindsTheVorpuffByTheAreaItHasNow) {
    const Ref<Camera> camera =
        Spawn(
            "{name: Main Camera, tag: MainCamera, position: [0, 1, -12], components: {Camera: {}}}")
            ->GetComponent<Camera>();
    // Turns an object's world position into the screen point a press on it would have; the depth
    // is dropped because the hit test takes two coordinates.
    const auto on = [&](const Ref<SceneObject>& object) {
        return camera->WorldToScreenPoint(object->GetPosition()).XY();
    };
    EXPECT_TRUE(m_Vorpuff->InputHitTest(on(m_Vorpuff->GetObject())));
    EXPECT_FALSE(m_Vorpuff->InputHitTest(on(m_Bike->chassis->GetObject())));
    ASSERT_TRUE(Cling());
    // The press area changes with the state, so the hit test after clinging goes through a
    // different collider from the one before it.
    EXPECT_EQ(m_Vorpuff->PressCollider(), m_Vorpuff->pressAttachedTriggerCollider);
    EXPECT_TRUE(m_Vorpuff->InputHitTest(on(m_Vorpuff->GetObject())))
        << "clinging, it is found by its place on the bike";
    // InputHitTest() only asks about a point, so the calls above must not leave the Vorpuff
    // pressed.
    EXPECT_FALSE(m_Vorpuff->IsPressed()) << "nothing came down";
}

}
}
