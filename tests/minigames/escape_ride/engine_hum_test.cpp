/*
 * Puts a rider on the real motorbike scene and checks the engine sound: when its channel exists,
 * how pitch and volume follow the back wheel's motor, and what a pause does to it. Mounting a
 * rider starts the hum, and Throttle then sets the motor directly. Frames must run before a change
 * can be heard. Pitch reads through the channel, so it may be called only while the hum is on.
 */
#include "minigames/escape_ride/character.h"
#include "minigames/escape_ride/engine_hum.h"
#include "minigames/escape_ride/motorbike.h"
#include "minigames/framework/audio/audio_manager.h"
#include "support/engine_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

class EngineHumTest : public EngineTest {
protected:
    EngineHumTest() {
        Spawn("from: minigames/framework/audio_manager");
        m_Bike = Spawn("{from: minigames/escape_ride/bike/motorbike, position: [0, 40, 0]}")
                     ->GetComponent<Motorbike>();
        m_Hum = m_Bike->GetComponent<EngineHum>();
        RunFrames();
    }

    void Mount() {
        m_Rider = Spawn("{from: minigames/escape_ride/riders/vello}")->GetComponent<Character>();
        m_Rider->AttachToVehicle(m_Bike);
        RunFrames();
    }

    /// The back wheel's motor at that share of its most; the bike keeps it from step to step.
    void Throttle(float share) {
        // Full throttle is a negative motor speed: a share of 1 gives -maxMotorSpeed, and 0 stops
        // the motor.
        m_Bike->backWheelJoint->SetMotorSpeed(-share * m_Bike->maxMotorSpeed);
    }

    float Pitch() const { return m_Hum->engineAudioChannel->audioSource->GetPitch(); }

    Ref<Motorbike> m_Bike;
    Ref<EngineHum> m_Hum;
    Ref<Character> m_Rider;
};

TEST_F(EngineHumTest, TheEngineHumsWhileRiddenAndRisesWithTheThrottle) {
    EXPECT_FALSE(m_Hum->engineAudioChannel) << "a bike without a rider is quiet";
    Mount();
    ASSERT_TRUE(m_Hum->engineAudioChannel);
    EXPECT_TRUE(m_Hum->engineAudioChannel->audioSource->IsLooping());
    EXPECT_NEAR(Pitch(), m_Hum->idlePitch, 0.01f);

    Throttle(1);
    RunFrames(120);
    EXPECT_NEAR(Pitch(), m_Hum->fullPitch, 0.02f);
    EXPECT_GT(m_Hum->engineAudioChannel->GetVolume(), m_Hum->idleVolume);

    Throttle(0);
    RunFrames(120);
    EXPECT_NEAR(Pitch(), m_Hum->idlePitch, 0.02f);
}

TEST_F(EngineHumTest, APauseHoldsTheHumAndAResumeWithoutOneLeavesItGoing) {
    Mount();
    m_Hum->Resume();
    EXPECT_FALSE(m_Hum->engineAudioChannel->audioSource->IsPaused());
    m_Hum->Pause();
    // The throttle opens during the pause, so a hum that still followed the motor would show a
    // raised pitch here.
    Throttle(1);
    RunFrames(30);
    EXPECT_TRUE(m_Hum->engineAudioChannel->audioSource->IsPaused());
    EXPECT_NEAR(Pitch(), m_Hum->idlePitch, 0.01f) << "the hum stands still through a pause";
    m_Hum->Resume();
    RunFrames(30);
    EXPECT_FALSE(m_Hum->engineAudioChannel->audioSource->IsPaused());
    EXPECT_GT(Pitch(), m_Hum->idlePitch + 0.1f);
}

TEST_F(EngineHumTest, TheHumStopsWhenTheRiderIsThrownOffOrTheBikeBreaks) {
    Mount();
    // Kept as a second reference that the test never clears, so when it turns false the channel
    // itself is gone and not just the hum's hold on it.
    const Ref<AudioChannel> first = m_Hum->engineAudioChannel;
    m_Bike->DeattachCharacter();
    RunFrames();
    EXPECT_FALSE(m_Hum->engineAudioChannel);
    EXPECT_FALSE(first) << "its channel goes with it";

    m_Bike->AttachCharacter(m_Rider);
    RunFrames();
    ASSERT_TRUE(m_Hum->engineAudioChannel) << "a new rider starts it again";
    // The rider is still attached, so this flag alone has to stop the hum.
    m_Bike->isAvailable = false;
    RunFrames();
    EXPECT_FALSE(m_Hum->engineAudioChannel);
}

}
}
