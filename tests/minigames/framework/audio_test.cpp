#include "minigames/framework/audio/audio_player.h"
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
    Ref<AudioPlayer> m_Player =
        Spawn("components: {Dudu.AudioPlayer: {audioClips: [sounds/pop, {name: win, audioClip: "
              "sounds/coin}]}}")
            ->GetComponent<AudioPlayer>();
};

TEST_F(MinigameAudioTest, ChannelsSoundOnTheirLayerAndEndInRealTime) {
    Time::SetScale(0);
    const Ref<AudioChannel> effect = m_Player->PlayAudio("pop");
    const Ref<AudioChannel> loop =
        m_Player->PlayAudio("win", 0.5f, AudioLayerType::MUSIC, 1, 0, true);
    EXPECT_TRUE(effect->audioSource->IsPlaying());
    EXPECT_TRUE(m_Player->IsPlayingAudio("pop"));
    EXPECT_EQ(loop->audioSource->GetGroup().name, "Music");

    RunFor(loop->duration * 2.5 + effect->duration);
    EXPECT_FALSE(effect);
    EXPECT_GE(loop->loopCount, 2);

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
    Destroy(m_Manager);
    EXPECT_FALSE(m_Player->PlayAudio("pop"));
}

TEST_F(MinigameAudioTest, TheFirstManagerServesUntilItIsDestroyed) {
    EXPECT_FALSE(Spawn("from: minigames/framework/audio_manager"));
    EXPECT_EQ(AudioManager::Instance(), m_Manager);
    Destroy(m_Manager);
    EXPECT_TRUE(Spawn("from: minigames/framework/audio_manager"));
    EXPECT_TRUE(AudioManager::IsAvailable());
}

TEST_F(MinigameAudioTest, AGamesStartKeepsASwitchedOffLayerSilent) {
    PlayerPreferenceData{.version = 1, .isMusicEnabled = false, .sfxVolume = 0.5f}.Save();
    AudioManager::ApplyPlayerPreferences();
    EXPECT_EQ(Decibels("VolumeMusic"), -80);
    EXPECT_EQ(Decibels("VolumeSfx"), -25);
}

}
}
