/*
 * Plays short generated sounds and music through the audio manager and checks volume, position and
 * lifetime as simulated time passes. Handles returned by PlaySound and PlayMusic lead to an
 * emitter and its source, which the manager reuses or releases when a sound ends. The tests also
 * cover the separate source of chance for sounds, along with the helper that checks it, and the
 * volume the music ends up with.
 */
#include "core/addressable_asset_api.h"
#include "engine/audio/audio_source.h"
#include "engine/content/yaml.h"
#include "hub/audio/sound_components.h"
#include "support/engine_test.h"

#include "support/sound_draws.h"
#include <set>

using Hub::AudioManager;
using Hub::MusicDefinition;
using Hub::SoundDefinition;

namespace {

class HubAudio : public EngineTest {
protected:
    // The manager is not there at once: it is started, given its download address and allowed two
    // frames before the instance is read.
    static Ref<AudioManager> LoadManager() {
        AudioManager::Initiailize();
        AddressableAssetAPI::SetRemoteDownloadURL("http://bundles/");
        RunFrames(2);
        return AudioManager::Instance();
    }

    /// A sound of one second.
    static Ref<SoundDefinition> Sound(std::string_view fields = "") {
        // Doubled braces are literal ones in a format string. With no extra fields the mapping
        // ends in a comma, which YAML allows.
        const std::string yaml = fmt::format(
            "{{m_Clips: {{voices: {{instrument: sine, notes: 'C4:1', release: 0.001}}}}, {}}}",
            fields);
        return Assets::ReadInPlace(SoundDefinition::StaticType(), Yaml::Parse(yaml))
            .As<SoundDefinition>();
    }
};

TEST_F(HubAudio, AScenesMusicWaitsForTheManagerAndIsNotRestarted) {
    // Spawned before the manager exists, so the request has to be kept until it does.
    Spawn("components: {Hub.PlayMusicOnAwake: {m_MusicDefinition: sounds/music/calm}}");
    const Ref<AudioManager> manager = LoadManager();
    const Ref<MusicDefinition> calm = manager->GetCurrentMusicDefintion();
    ASSERT_TRUE(calm);
    // Asking for the music already playing starts no track. Playing an empty definition first, as
    // below, clears it, and the same music then starts again.
    EXPECT_TRUE(manager->PlayMusic(calm).empty());

    manager->PlayMusic({});
    const auto tracks = manager->PlayMusic(calm);
    ASSERT_EQ(tracks.size(), 1u);
    RunFor(0.5);
    EXPECT_NEAR(tracks[0].Emitter->Source->GetVolume(), 0.5f, 0.05f);
    manager->StopMusic();
    RunFor(1.1);
    EXPECT_FALSE(tracks[0].Emitter->Source);
}

TEST_F(HubAudio, AFullPoolGivesUpItsFarthestSoundButNeverALoop) {
    const Ref<AudioManager> manager = LoadManager();
    const Ref<SoundDefinition> loop = Sound("m_IsLooping: true");
    const auto near = manager->PlaySound(Sound("m_SpatialBlend: 1"), Vector3(1, 0, 0));
    const auto far = manager->PlaySound(Sound("m_SpatialBlend: 1"), Vector3(9, 0, 0));
    // The pool holds 20. Two sounds and 18 loops fill it, and the 19th loop takes the place of the
    // sound at distance 9. The next takes the one at distance 1, which leaves 20 loops, and the
    // last is refused.
    for (int i = 0; i < 19; ++i)
        EXPECT_TRUE(manager->PlaySound(loop).IsValid());
    EXPECT_TRUE(near.IsValid());
    EXPECT_FALSE(far.IsValid());
    EXPECT_TRUE(manager->PlaySound(loop).IsValid());
    EXPECT_FALSE(manager->PlaySound(loop).IsValid());
}

TEST_F(HubAudio, SoundsRepeatPauseAndFade) {
    const Ref<AudioManager> manager = LoadManager();
    const auto twice = manager->PlaySound(Sound("m_RepeatMin: 2"));
    const auto paused = manager->PlaySound(Sound());
    const auto fading = manager->PlaySound(Sound("m_IsLooping: true"));
    RunFor(0.5);
    manager->PauseSound(paused);
    manager->StopSound(fading, 2);
    // At 1.5 seconds the repeated sound is in its second round, the paused one is held at 0.5, and
    // the fade, begun at 0.5 and lasting 2 seconds, is half done.
    RunFor(1);
    EXPECT_TRUE(twice.Emitter->IsPlaying);
    EXPECT_NEAR(fading.Emitter->Source->GetVolume(), 0.5f, 0.05f);
    // Given a handle instead of a definition, PlaySound resumes that sound where it stopped.
    manager->PlaySound(paused);
    EXPECT_NEAR(paused.Emitter->Source->GetTime(), 0.5f, 0.05f);
    // This reaches 2.7 seconds. The repeated sound and the resumed one end at about 2.0, and the
    // fade at 2.5.
    RunFor(1.2);
    for (const auto& handle : {twice, paused, fading})
        EXPECT_FALSE(handle.Emitter->IsPlaying);
}

TEST_F(HubAudio, AnEmitterOutlivesTheObjectThatItWasAttachedTo) {
    const Ref<AudioManager> manager = LoadManager();
    const Ref<SceneObject> cart = SceneObject::Create("Cart");
    const auto handle = manager->PlaySound(Sound("m_IsLooping: true"), cart);
    DestroyNow(cart);
    RunFrames();
    EXPECT_FALSE(handle.Emitter->IsPlaying);
    // The manager must still hand out a working emitter after the cart has been destroyed.
    EXPECT_TRUE(manager->PlaySound(Sound()).Emitter->Source->IsPlaying());
}

TEST_F(HubAudio, ASoundsDrawsMoveNoneOfTheGamesDraws) {
    const Ref<AudioManager> manager = LoadManager();
    const Ref<SoundDefinition> varied =
        Sound("m_PitchMin: -1, m_PitchMax: 1, m_PanMin: -1, m_PanMax: 1, m_RepeatMax: 4, "
              "m_DelayMax: 0.01");
    std::set<float> pitches;
    EXPECT_TRUE(SoundsDrawOnlyTheirOwnChance(
        [&] {
            for (int i = 0; i < 3; ++i)
                pitches.insert(manager->PlaySound(varied).Emitter->Source->GetPitch());
        },
        {.sounds = 3}));
    // A set drops equal values, so three entries mean that each play drew a pitch of its own. The
    // bounds below are 2 to the power of -1 and of 1.
    EXPECT_EQ(pitches.size(), 3u);
    for (const float pitch : pitches) {
        EXPECT_GE(pitch, 0.5f);
        EXPECT_LE(pitch, 2.0f);
    }
}

TEST_F(HubAudio, TheSoundTestsCheckFailsWhereASoundIsNotHeardOrDrawsFromPlay) {
    const Ref<AudioSource> source =
        Spawn("{components: {AudioSource: {clip: sounds/pop}}}")->GetComponent<AudioSource>();
    RunFrames();
    // Returns the check's message, or an empty string when it passes, so that the reason for a
    // failure can be compared too.
    const auto fault = [](const std::function<void()>& play, const SoundDraws& also = {}) {
        const testing::AssertionResult result = SoundsDrawOnlyTheirOwnChance(play, also);
        return result ? std::string() : std::string(result.message());
    };
    const auto heard = [&] {
        source->SetPitch(Hub::SoundChance::Range(0.9f, 1.1f));
        source->Play();
    };
    EXPECT_EQ(fault(heard), "");
    EXPECT_EQ(fault(heard, {.sounds = 1}), "");
    // Draws without playing.
    EXPECT_THAT(fault([] { Hub::SoundChance::Range(0.9f, 1.1f); }),
                testing::HasSubstr("no sound began to play"))
        << "a pick for a sound that found no clip";
    // Plays without drawing.
    EXPECT_THAT(fault([&] { source->Play(); }),
                testing::HasSubstr("drawing nothing of the sounds' own chance"));
    EXPECT_THAT(fault([&] {
                    Random::Value();
                    heard();
                }),
                testing::HasSubstr("the sounds drew from the game's chance"));
    // Here the game is said to draw once by itself, but the play draws nothing from the game's
    // chance, so the two do not agree.
    EXPECT_THAT(fault([&] { heard(); }, {.gamesOwn = [] { Random::Value(); }}),
                testing::HasSubstr("the sounds drew from the game's chance"))
        << "play draws less than it would without its sounds";
    EXPECT_THAT(fault(
                    [&] {
                        heard();
                        Hub::SoundChance::Range(0.9f, 1.1f);
                    },
                    {.sounds = 2}),
                testing::HasSubstr("1 sound began to play, where 2 must"))
        << "one sound heard stands for no other";
}

TEST_F(HubAudio, TheMusicIsTheSettingTimesTheLowestDucking) {
    const Ref<AudioManager> manager = LoadManager();
    Hub::VolumeModifierTokenPool::Token half, tenth;
    manager->DisableMusic();
    // Set while the music is disabled: the volume stays 0, but the setting is kept for when it is
    // enabled.
    manager->SetMusicVolumeSetting(0.5f);
    EXPECT_EQ(manager->GetInternalMusicVolume(), 0);
    manager->EnableMusic();
    manager->GetMusicVolumeModifier().GetToken(tenth, 0.1f);
    manager->GetMusicVolumeModifier().GetToken(half, 0.5f);
    // The lowest token counts, not the product of both: 0.5 times 0.1 is 0.05, where multiplying
    // by the other 0.5 as well would give 0.025.
    EXPECT_NEAR(manager->GetInternalMusicVolume(), 0.05f, 1e-4f);
    manager->GetMusicVolumeModifier().ReturnToken(tenth);
    // With the tenth returned the volume is 0.5 times 0.5, or 0.25. That is two halvings at 6
    // decibels each, so -12; 20 times log10 of 0.25 is about -12.04 and would miss the tolerance.
    EXPECT_NEAR(
        *Assets::Load<AudioMixer>("minigames/framework/minigame_mixer")->GetDecibels("VolumeMusic"),
        -12, 1e-3f);
}

}

TEST_F(HubAudio, ASoundResumedInTheFrameOfItsPauseGoesOnFromThere) {
    const Ref<AudioManager> manager = LoadManager();
    const auto handle = manager->PlaySound(Sound());
    RunFor(0.4);
    manager->PauseSound(handle);
    // No frame runs between pause and resume, so the position must be known at once and not picked
    // up by a later update.
    manager->PlaySound(handle);
    EXPECT_NEAR(handle.Emitter->Source->GetTime(), 0.4f, 0.05f);
}
