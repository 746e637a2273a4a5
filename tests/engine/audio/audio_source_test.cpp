/*
 * Checks AudioSource from its clock to the mixed sound. Time and GetHeardGain are read without a
 * device; for actual levels the tests open a SoundBoard through Speakers::OpenWithoutDevice and
 * measure it with Listen. The clip is a tone at 0.5, so the expected peaks follow from that
 * number.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_board.h"
#include "engine/platform/speakers.h"
#include "support/engine_test.h"

namespace {

class AudioSourceTest : public EngineTest {
protected:
    void TearDown() override {
        // The volume is shared by the whole game and would otherwise carry over into the next
        // test.
        AudioListener::SetVolume(m_Volume);
        EngineTest::TearDown();
    }

    /// Its clip is a steady tone of one second at half of full scale.
    static Ref<AudioSource> SpawnSource(std::string_view fields = "") {
        return Spawn(fmt::format(
                         "components: {{AudioSource: {{clip: {{loop: true, reverb: 0, voices: "
                         "{{instrument: sine, notes: A4, release: 0.001}}}}, {}}}}}",
                         fields))
            ->GetComponent<AudioSource>();
    }

    /// The loudest moment of the next tenth of a second, once changes have settled.
    static float Listen(SoundBoard& board) {
        RunFrames();
        std::vector<Stereo> block(SampleRate / 20);
        board.Mix(block);
        // The first twentieth of a second lets level changes settle, and the peak is taken from
        // the second.
        board.Mix(block);
        return std::ranges::max(block, {}, &Stereo::Peak).Peak();
    }

    /// The listener's volume for the game, which a test gives back as it found it.
    const float m_Volume = AudioListener::GetVolume();
};

}

TEST_F(AudioSourceTest, KeepsTimeWithNoDeviceWhileTheGameIsPaused) {
    const auto source = SpawnSource("pitch: 2");
    Time::SetScale(0);
    source->PlayDelayed(0.5f);
    // After the delay of 0.5 the clip has played for 0.25 seconds at pitch 2, which makes 0.5,
    // though game time stands still.
    RunFor(0.75);
    EXPECT_NEAR(source->GetTime(), 0.5, 0.01);

    source->Pause();
    RunFor(1);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    // Play goes on from the pause: 0.5 + 0.2 * 2 = 0.9. Another tenth of a second passes the end
    // at 1, where the source stops and returns to 0.
    RunFor(0.2);
    EXPECT_NEAR(source->GetTime(), 0.9, 0.01);

    RunFor(0.1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->GetTime(), 0);
}

TEST_F(AudioSourceTest, LoopsUntilItIsDisabledOrLosesItsClip) {
    const auto source = SpawnSource("loop: true, playOnEnable: true");
    source->SetTime(0.5f);
    // 0.5 + 1.75 = 2.25, which is 0.25 into a lap.
    RunFor(1.75);
    EXPECT_NEAR(source->GetTime(), 0.25, 0.01);

    source->SetEnabled(false);
    // Play has no effect on a disabled source. Enabling it starts it again through playOnEnable.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    source->SetEnabled(true);
    EXPECT_TRUE(source->IsPlaying());
    DestroyNow(source->GetClip());
    RunFrames();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, FadesWithDistanceAndComesFromItsSide) {
    // Turned by 90 degrees, the listener faces along x and has the source on its left.
    Spawn<AudioListener>()->GetObject()->SetEulerAngles({0, 90, 0});
    const auto source = SpawnSource("spatialBlend: 1, minDistance: 2, maxDistance: 10");
    source->GetObject()->SetPosition({0, 0, 4});
    // At distance 4 the default roll-off gives 2 / 4 = 0.5, and the linear one (10 - 4) / (10 - 2)
    // = 0.75.
    EXPECT_NEAR(source->GetHeardGain().left, 0.5, 0.001);
    EXPECT_LT(source->GetHeardGain().right, 0.2);
    source->SetRollOff(RollOff::Linear);
    EXPECT_NEAR(source->GetHeardGain().left, 0.75, 0.001);
    // Both distances are now 2, and a source beyond them is silent.
    source->SetMaxDistance(2);
    EXPECT_EQ(source->GetHeardGain().left, 0);
}

TEST_F(AudioSourceTest, IsHeardThroughItsGroupAndThoseAbove) {
    AddContent("main.asset.yaml", "class: AudioMixer\ngroups: [{name: Master, parameter: All},"
                                  " {name: Music, parent: Master, decibels: -6}]");
    SoundBoard& board = Speakers::OpenWithoutDevice();
    const auto source =
        SpawnSource("playOnEnable: true, loop: true, group: {mixer: main, name: Music}");
    const auto mixer = source->GetGroup().mixer;
    // Six decibels down is about half, so Music brings the tone of 0.5 to 0.25. Lowering Master
    // through All halves it again, and -80 must give exact silence.
    EXPECT_NEAR(Listen(board), 0.25, 0.02);
    mixer->SetDecibels("All", -6);
    EXPECT_NEAR(Listen(board), 0.125, 0.01);
    mixer->SetDecibels("All", -80);
    EXPECT_EQ(Listen(board), 0);
    EXPECT_FALSE(mixer->SetDecibels("Unknown", 0));

    // The level is raised first, so that the silence below comes from the destroyed source and not
    // from the mixer.
    mixer->SetDecibels("All", 0);
    Destroy(source->GetObject());
    EXPECT_EQ(Listen(board), 0);
}

TEST_F(AudioSourceTest, OneThatIgnoresTheListenersVolumeKeepsItsOwnLevel) {
    const auto plain = SpawnSource("volume: 0.8");
    const auto loud = SpawnSource("volume: 0.8, ignoreListenerVolume: true");
    AudioListener::SetVolume(0.25f);
    ASSERT_GT(plain->GetHeardGain().left, 0);
    // The plain source is scaled by 0.25 and the other is not, hence the ratio of 4.
    EXPECT_NEAR(loud->GetHeardGain().left / plain->GetHeardGain().left, 4, 0.001);
    loud->SetMuted(true);
    EXPECT_EQ(loud->GetHeardGain().left, 0);
}

TEST_F(AudioSourceTest, ManySoundsTogetherStayWithinFullScale) {
    SoundBoard& board = Speakers::OpenWithoutDevice();
    const auto source = SpawnSource();
    // Twenty tones of 0.5 at volume 5 would add up to 50 times full scale.
    for (int i = 0; i < 20; ++i)
        source->PlayOnce(source->GetClip(), 5);
    EXPECT_NEAR(Listen(board), 0.99, 0.011);

    // Opened again, the speakers play none of them, and what plays next is heard at its own level.
    Speakers::Close();
    SoundBoard& again = Speakers::OpenWithoutDevice();
    EXPECT_EQ(Listen(again), 0);
    SpawnSource("playOnEnable: true, loop: true");
    EXPECT_NEAR(Listen(again), 0.5, 0.02);
}

TEST_F(AudioSourceTest, AMissingDeviceIsNoErrorAndARealOneClosesWithTheGame) {
    // SDL takes its driver from this variable. One that does not exist makes Open return false,
    // while dummy opens without any hardware.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    EXPECT_FALSE(Speakers::Open());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Speakers::Open());
    SpawnSource("playOnEnable: true");
    RunFrames(5);
    Application::ShutDown();
    EXPECT_FALSE(Speakers::GetBoard());
}
