/*
 * Supplies what a family of mini games shares: saved medal progress, music, the loading of an
 * environment, and the title and objectives screens. Medals are bits in saved masks, and a full
 * mask adds to a trophy. Music lives in the MUSIC layer of `audioObject`, and starting a clip
 * first stops what plays there. An environment loads in a routine, one at a time, and reaches the
 * caller through a callback. The title sequence holds interaction off until the title closes.
 */
#include "minigames/dragon/base/skarnel_base.h"

#include "core/save/vyx_prefs.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/data/stored_record.h"
#include "minigames/framework/loading/level_scene.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/host/mini_game_type.h"

LUM_DESCRIBE_ENUM(Skarnel::GameType, NONE, CAMOUFLAGE, FINDING_FRUIT, VENOM_TARGETS, RACING)
LUM_DESCRIBE(Skarnel::SkarnelMiniGameBaseManager, Dudu::BrandMiniGameBaseManager,
             Fields(StorySceneTemplate, BlackFaderTemplate, OptionsMenuTemplate,
                    InstructionsScreenTemplate, ObjectivesMessageTemplate, canvasTransform,
                    audioPlayer, audioObject, musicVolume),
             Watched(isPlayingStory))

namespace Skarnel {
namespace {

// The music is silent for 0.3 s and then rises, so it reaches `musicVolume` 1.8 s after it starts.
constexpr float MusicFadeInDelay = 0.3f;
constexpr float MusicFadeInSeconds = 1.5f;
// Longer than the title's delay, so the objectives begin to come in half a second after the title.
constexpr float ObjectivesDelay = 1;
constexpr float TitleDelay = 0.5f;

// Returns the mask as saved, with the new bit in it. A bit already set changes nothing: 0101 with
// 0001 stays 0101, while with 0010 it becomes 0111.
int AddBit(const char* key, int gameBit) {
    const int mask = Dudu::GetSavedInt(key) | gameBit;
    vyxPrefs::Set<int>(key, mask);
    return mask;
}

}

// A gold result counts towards both masks. Without gold, the check stops before AddBit, so the
// gold mask is left untouched.
void Challenge::Update(int gameBit, bool isGold) {
    if (AddBit(MEDAL_KEY, gameBit) == COMPLETE)
        Hub::TrophyProgress::Add(QUEEN_TROPHY, 1);
    if (isGold && AddBit(GOLD_KEY, gameBit) == COMPLETE)
        Hub::TrophyProgress::Add(QUEEN_GOLD_TROPHY, 1);
}

void SkarnelMiniGameBaseManager::OnCreate() {
    BrandMiniGameBaseManager::OnCreate();
    // The game waits for the hub to load it.
    isStandalone = false;
}

void SkarnelMiniGameBaseManager::PlayStoryScene(const std::string& nodeName, Action<> onComplete) {
    PlayBrandStoryScene(StorySceneTemplate, nodeName, isPlayingStory, std::move(onComplete));
}

// The flag is cleared here as well, so `isPlayingStory` is false after the call whether or not a
// scene was running.
void SkarnelMiniGameBaseManager::RemoveStoryScenes() {
    ClearStoryScenes();
    isPlayingStory = false;
}

Ref<Dudu::AudioChannel> SkarnelMiniGameBaseManager::PlayMusic(Ref<AudioClip> clip) {
    // Comes before the checks, so a call with an empty clip still ends the current music and
    // returns an empty channel.
    StopMusic();
    if (!Dudu::AudioManager::IsAvailable() || !clip)
        return {};
    const Ref<Dudu::AudioChannel> channel = Dudu::AudioManager::Instance()->PlayAudioOn(
        audioObject, clip, 0, Dudu::AudioLayerType::MUSIC, 1, 0, true, true);
    // The fade runs on the channel's own driver: the games start their menu music while the
    // scene is paused, and a driver that the pause holds would leave it silent.
    if (channel) {
        channel->GetObject()->AddComponent<Dudu::MotionManager>()->Add(
            Dudu::MakeMotion<Dudu::AudioSourceVolumeMotion>(
                {.duration = MusicFadeInSeconds, .startDelay = MusicFadeInDelay},
                channel->audioSource, musicVolume));
    }
    return channel;
}

bool SkarnelMiniGameBaseManager::IsPlayingMusic(Ref<AudioClip> clip) const {
    if (!Dudu::AudioManager::IsAvailable())
        return false;
    const std::vector<Ref<Dudu::AudioChannel>> channels =
        Dudu::AudioManager::Instance()->GetAudioChannelsByType(audioObject,
                                                               Dudu::AudioLayerType::MUSIC);
    // Looks at the first channel alone, which is enough because PlayMusic clears the layer before
    // it starts a clip.
    return !channels.empty() && channels.front()->audioClip == clip && channels.front()->isPlaying;
}

// Limited to the music layer, so sound effects are left to finish.
void SkarnelMiniGameBaseManager::StopMusic() {
    if (Dudu::AudioManager::IsAvailable())
        Dudu::AudioManager::Instance()->StopAll(audioObject, Dudu::AudioLayerType::MUSIC);
}

// `target` is a share of `musicVolume`, not an absolute volume: with a `musicVolume` of 0.6, a
// target of 0.5 fades to 0.3.
void SkarnelMiniGameBaseManager::FadeMusic(float target, float duration, float startDelay,
                                           Action<> onComplete) {
    if (!Dudu::AudioManager::IsAvailable()) {
        // With no audio there is nothing to fade, but a caller that waits for the end must still
        // be told.
        onComplete();
        return;
    }
    const auto fades = Dudu::MakeGroup();
    for (const Ref<Dudu::AudioChannel>& channel :
         Dudu::AudioManager::Instance()->GetAudioChannelsByType(audioObject,
                                                                Dudu::AudioLayerType::MUSIC)) {
        fades->Add(Dudu::MakeMotion<Dudu::AudioSourceVolumeMotion>(
            {.duration = duration, .startDelay = startDelay}, channel->audioSource,
            musicVolume * target));
    }
    fades->onComplete = std::move(onComplete);
    GetComponent<Dudu::MotionManager>()->Add(fades, false);
}

void SkarnelMiniGameBaseManager::PlayAudio(const std::string& name, float volume, float pitch) {
    if (audioPlayer)
        audioPlayer->PlayAudio(name, volume, Dudu::AudioLayerType::SFX, pitch);
}

void SkarnelMiniGameBaseManager::StartLoadingEnvironment(std::string scenePath,
                                                         std::string rootName,
                                                         Ref<SceneObject> container,
                                                         Action<Ref<SceneObject>> onAttached) {
    // Ends a load still under way, so that two environments are never attached for one request
    // after another.
    StopLoadingEnvironment();
    // Raised before the routine starts. Raised afterwards, it would stay set if the routine had
    // already finished and cleared it.
    m_IsLoadingEnvironment = true;
    m_EnvironmentLoad = StartRoutine(
        LoadEnvironment(std::move(scenePath), std::move(rootName), container, onAttached));
}

void SkarnelMiniGameBaseManager::StopLoadingEnvironment() {
    m_EnvironmentLoad.Stop();
    m_EnvironmentLoad = {};
    // A stopped routine doesn't reach the line that clears the flag, so it is cleared here. Its
    // `onAttached` isn't called either.
    m_IsLoadingEnvironment = false;
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the first wait.
Routine SkarnelMiniGameBaseManager::LoadEnvironment(std::string scenePath, std::string rootName,
                                                    Ref<SceneObject> container,
                                                    Action<Ref<SceneObject>> onAttached) {
    // Shared with the loader, which leaves the loaded root in it for the lines after the wait.
    const auto loaded = std::make_shared<Dudu::LevelSceneLoad>();
    co_await Dudu::LoadLevelRoot(std::move(scenePath), std::move(rootName), container,
                                 "The game's environment", loaded);
    // Cleared on success and failure alike, and before `onAttached`, so the callback already sees
    // the load as over. A failed load ends without calling it.
    m_IsLoadingEnvironment = false;
    if (!loaded->root)
        co_return;
    loaded->root->SetActive(true);
    loaded->root->SetLocalPosition({});
    loaded->root->SetLocalScale(Vector3::One);
    onAttached(loaded->root);
}

// `objectives` may be empty, but `title` may not. The handlers are in place before the title
// starts to move.
void SkarnelMiniGameBaseManager::ShowTitleSequence(Ref<Dudu::TitleScreen> title,
                                                   Ref<Dudu::ObjectivesInfoMessage> objectives,
                                                   Action<> onComplete) {
    SetInteractionEnabled(false);
    if (objectives)
        objectives->AnimateIn(ObjectivesDelay);
    title->onAmimateOutStarted = {this, [objectives] {
                                      if (objectives)
                                          objectives->AnimateOut();
                                  }};
    title->onClosed = {this, [this, onComplete] {
                           // Interaction returns before `onComplete`, so the callback can switch
                           // it off again for whatever comes next.
                           SetInteractionEnabled(true);
                           onComplete();
                       }};
    title->AnimateIn(TitleDelay);
    // Last, so that the objectives are drawn over the title.
    if (objectives)
        objectives->SetToFront();
}

void SkarnelMiniGameBaseManager::ShowObjectivesRange(float startDelay,
                                                     const std::vector<std::string>& labels,
                                                     std::string_view info, Action<> onClosed) {
    // Needs at least three labels, since `at` throws on a shorter list; further ones are ignored.
    ShowObjectivesRangeMessage(this, {labels.at(0), labels.at(1), labels.at(2)}, info, startDelay,
                               std::move(onClosed));
}

Ref<Dudu::InstructionScreenPanel>
SkarnelMiniGameBaseManager::ShowInstructionsPanel(float startDelay, Action<> onClosed) {
    return ShowInstructionScreen(this, startDelay, {}, std::move(onClosed));
}

// Handlers already waiting on `OnGameLoad` are dropped, so the latest call decides how the game
// starts. On the next load `beforeStart` runs first, if given, then StartGame, and Resume only
// after that.
void SkarnelMiniGameBaseManager::StartGameOnNextLoad(bool resumes, Action<> beforeStart) {
    OnGameLoad.RemoveAll();
    OnGameLoad.Add(this, [this, resumes, beforeStart](const Minigames::MinigameInputData&) {
        if (beforeStart)
            beforeStart();
        OnGameLoad.RemoveAll();
        StartGame();
        if (resumes)
            Resume();
    });
}

std::string MedalWords(int medals) {
    return Minigames::DescribeMedal(medals);
}

}
