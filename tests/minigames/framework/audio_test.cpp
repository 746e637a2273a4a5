/*
 * Checks how sounds are started, layered, faded and ended. An AudioPlayer finds a clip by name and
 * returns a channel, which needs a living AudioManager, and a MusicTrack keeps hold of one such
 * channel as the current music. The fixture makes the manager before the player, and cases destroy
 * it to see that nothing plays without it. References to channels turn empty once the channel is
 * gone, which is how the cases see that a sound has ended.
 */
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/music_track.h"
#include "minigames/framework/data/stored_record.h"
#include "support/engine_test.h"

namespace Dudu {
namespace {

class MinigameAudioTest : public EngineTest {
protected:
    static float Decibels(std::string_view parameter) {
        return *Assets::Load<AudioMixer>("minigames/framework/minigame_mixer")
                    ->GetDecibels(parameter);
    }

    Ref<AudioManager> m_Manager =
        Spawn("from: minigames/framework/audio_manager")->GetComponent<AudioManager>();
    // A clip given as a plain path goes by its file name, "pop". The other entry gives the coin
    // sound the name "win".
    Ref<AudioPlayer> m_Player =
        Spawn("components: {Dudu.AudioPlayer: {audioClips: [sounds/pop, {name: win, audioClip: "
              "sounds/coin}]}}")
            ->GetComponent<AudioPlayer>();
};

TEST_F(MinigameAudioTest, ChannelsSoundOnTheirLayerAndEndInRealTime) {
    // Game time stands still, so a channel that counted in it would never end.
    Time::SetScale(0);
    const Ref<AudioChannel> effect = m_Player->PlayAudio("pop");
    const Ref<AudioChannel> loop =
        m_Player->PlayAudio("win", 0.5f, AudioLayerType::MUSIC, 1, 0, true);
    EXPECT_TRUE(effect->audioSource->IsPlaying());
    EXPECT_TRUE(m_Player->IsPlayingAudio("pop"));
    EXPECT_EQ(loop->audioSource->GetGroup().name, "Music");

    // Two and a half rounds make sure of two full loops, and the added time lets the single effect
    // finish.
    RunFor(loop->duration * 2.5 + effect->duration);
    EXPECT_FALSE(effect);
    EXPECT_GE(loop->loopCount, 2);

    // This channel plays the same clip from the same player but not on the music layer, so
    // stopping that layer must leave it alone.
    const Ref<AudioChannel> spared = m_Player->PlayAudio("win");
    m_Manager->StopAll(m_Player->GetObject(), AudioLayerType::MUSIC);
    RunFrames();
    EXPECT_TRUE(spared && !loop);
}

TEST_F(MinigameAudioTest, WhatCannotBePlayedGivesNoChannel) {
    EXPECT_FALSE(m_Player->PlayAudio("moo"));
    EXPECT_FALSE(m_Player->PlayAudio(Ref<AudioClip>()));
    EXPECT_THAT(m_Log.TakeInfos(), testing::ElementsAre("No audio to play by name : moo",
                                                        "Can not play audio when clip is null!"));
    // A known clip gives no channel either once the manager is gone.
    Destroy(m_Manager);
    EXPECT_FALSE(m_Player->PlayAudio("pop"));
}

TEST_F(MinigameAudioTest, TheFirstManagerServesUntilItIsDestroyed) {
    // A second manager does not survive beside the first, so its reference is empty.
    EXPECT_FALSE(Spawn("from: minigames/framework/audio_manager"));
    EXPECT_EQ(AudioManager::Instance(), m_Manager);
    Destroy(m_Manager);
    EXPECT_TRUE(Spawn("from: minigames/framework/audio_manager"));
    EXPECT_TRUE(AudioManager::IsAvailable());
}

TEST_F(MinigameAudioTest, AGamesStartKeepsASwitchedOffLayerSilent) {
    // Music is switched off and must drop to -80 dB by that alone, while effects at half volume
    // come out at -25 dB.
    PlayerPreferenceData{.version = 1, .isMusicEnabled = false, .sfxVolume = 0.5f}.Save();
    AudioManager::ApplyPlayerPreferences();
    EXPECT_EQ(Decibels("VolumeMusic"), -80);
    EXPECT_EQ(Decibels("VolumeSfx"), -25);
}

TEST_F(MinigameAudioTest, AMusicTrackPlaysOneClipAtATimeOnTheMusicLayer) {
    const Ref<AudioClip> pop = Assets::Load<AudioClip>("sounds/pop");
    const Ref<AudioClip> coin = Assets::Load<AudioClip>("sounds/coin");
    MusicTrack music;
    int loops = 0;
    const Ref<AudioChannel> first =
        music.Play(m_Player, pop, 0.5f, true, true, {Forever, [&loops] { ++loops; }});
    EXPECT_EQ(first->audioSource->GetGroup().name, "Music");
    // The channel hangs under the object of the player that started it.
    EXPECT_EQ(first->GetObject()->GetParent(), m_Player->GetObject());
    RunFor(first->duration * 2.5);
    EXPECT_GE(loops, 2);

    // Not stopped, the first plays on beside the second, which is now the track.
    const Ref<AudioChannel> second = music.Play(m_Player->GetObject(), coin, 1, false, false);
    EXPECT_TRUE(first && second->isPlaying);
    EXPECT_EQ(music.GetClip(), coin);
    // What cannot play leaves the track as it was, unless it was to be stopped.
    EXPECT_FALSE(music.Play(m_Player, Ref<AudioClip>(), 1, true, false));
    EXPECT_FALSE(music.Play(Ref<AudioPlayer>(), pop, 1, true, false));
    EXPECT_EQ(music.channel, second);
    // Without the last argument the track stops what it held before it finds that it cannot play,
    // so the channel is lost although nothing replaces it.
    EXPECT_FALSE(music.Play(Ref<AudioPlayer>(), pop, 1, true));
    EXPECT_FALSE(music.channel);
    // The track lets go of its channel at once, but the channel itself is checked only after some
    // frames.
    RunFrames();
    EXPECT_FALSE(second);

    music.Play(m_Player, pop, 1, true);
    music.Stop();
    EXPECT_FALSE(music.GetClip());
    Destroy(m_Manager);
    EXPECT_FALSE(music.Play(m_Player->GetObject(), pop, 1, true));
    // The failed attempts above leave messages in the log that this case does not compare.
    m_Log.TakeInfos();
}

TEST_F(MinigameAudioTest, AMusicFadeTakesOverFromTheFadeUnderWay) {
    MusicTrack music;
    bool silentFadeEnded = false;
    // Nothing is playing yet, so this fade has no channel to work on, and its callback must not
    // run even later, when music plays.
    music.FadeTo(*m_Player, 1, {.duration = 0.1f},
                 {Forever, [&silentFadeEnded] { silentFadeEnded = true; }});
    const Ref<AudioChannel> loop =
        music.Play(m_Player, Assets::Load<AudioClip>("sounds/coin"), 0.8f, true);
    // The volume drops to 0 at once and stays there through the 0.5 s delay, then rises for 1 s.
    // The checks at 0.4 s and 1.6 s lie on either side of that.
    music.FadeIn(*m_Player, 0.6f, {.duration = 1, .startDelay = 0.5f});
    EXPECT_EQ(loop->GetVolume(), 0);
    RunFor(0.4);
    EXPECT_EQ(loop->GetVolume(), 0);
    RunFor(1.2);
    EXPECT_FLOAT_EQ(loop->GetVolume(), 0.6f);

    bool faded = false;
    music.FadeTo(*m_Player, 0, {.duration = 4});
    RunFor(1);
    // One second into a fade of 4 s towards silence, a shorter one towards full volume takes its
    // place.
    music.FadeTo(*m_Player, 1, {.duration = 0.5f}, {Forever, [&faded] { faded = true; }});
    RunFor(1);
    EXPECT_TRUE(faded);
    // This runs past the moment when the replaced fade would have ended. Had it gone on, the
    // volume would now be 0.
    RunFor(4);
    EXPECT_FLOAT_EQ(loop->GetVolume(), 1);
    EXPECT_FALSE(silentFadeEnded);
}

}
}
