#pragma once

#include "core/singletons/component_singleton.h"
#include "hub/audio/audio_manager.h"
#include "hub/books/excerpts/network_audiobook.h"

namespace Core {
class SceneFilter;
}

namespace Network {
struct NetworkPlayer;
}

namespace Ui {
class vyxEvent;
class vyxEventUI_ScreenObject;
}

namespace Hub {

class NetworkAudiobookPlayer;

enum class AudioBookState {
    UnInitialised = 0,
    None = 1,
    Downloading = 2,
    Paused = 3,
    Playing = 4,
    Finished = 5,
    Failed = 6
};

/// Plays one book's audio excerpt at a time, anywhere in the game. The music drops while it plays,
/// and the first time a book has been heard long enough it pays a reward. On an island a book
/// started at an audiobook prop plays for the whole room, in step, and the player who started it
/// pauses and stops it for everyone.
class AudioBookExcerptManager : public Core::ComponentSingletonPersistent<AudioBookExcerptManager> {
    using Base = Core::ComponentSingletonPersistent<AudioBookExcerptManager>;

public:
    static constexpr std::string_view TEMPLATE_ADDRESS = "AudioExcerptManager";
    static constexpr std::string_view COMPLETED_KEY_PREFIX = "aeck_";
    /// How long a newcomer's avatar may take to appear before the room's book is sent to them.
    static constexpr float JoiningPlayerSeconds = 5;
    static constexpr float LeavingPlayerSeconds = 5;
    static constexpr float MusicFactorWhilePlaying = 0.1f;

    /// Made from its template, so that it has its sound, scene filter and screen events, unless
    /// the application quits.
    static Ref<AudioBookExcerptManager> Instance();
    /// None when there is none yet; nothing is made.
    static Ref<AudioBookExcerptManager> Existing() { return Base::Registered(); }

    Event<const std::string&> OnPlayEvent;
    /// When an excerpt earns its reward.
    Event<const std::string&> OnFirstCompletionEvents;
    /// When an excerpt has been heard to its end.
    Event<const std::string&> OnCompletionEvents;
    /// With the state before; the new one is `State()`.
    Event<AudioBookState> onState_Changed;

    /// Plays alone, or as a follower of the room's audiobook.
    void PlayExcerptByAssetID(const std::string& isbn, const std::string& url);
    /// From a book card: for the room at an audiobook prop, else alone.
    void PlayAudiobookByISBN(const std::string& isbn);
    void ReplayCurrentExcerpt() { PlayExcerptByAssetID(m_CurrentExcerptISBN, {}); }
    void PausePlayer();
    void ResumePlayer();
    void CancelPlayback();
    /// The book store hands over a clip that has loaded.
    void PlayAudioExcerpt(const std::string& isbn, Ref<AudioClip> clip);
    void FailAudioExcerpt(const std::string& isbn);
    bool HasAudioExcerptBeenCompleted(const std::string& isbn);
    void SetAnalyticLocations(const std::string& islandName, const std::string& zone,
                              const std::string& actionLocation, const std::string& originBookName);

    const std::string& GetCurrentExcerptKey() const { return m_CurrentExcerptISBN; }
    const std::string& WaitingExcerptISBN() const { return m_WaitingExcerptISBN; }
    bool HasAudioBookWaiting() const { return !m_WaitingExcerptISBN.empty(); }
    void PlayExcerptByAssetIDOnSceneChange(const std::string& isbn) { m_WaitingExcerptISBN = isbn; }
    /// Plays and forgets the waiting excerpt; the island calls it once the local player stands.
    void PlayWaitingExcerpt();

    AudioBookState State() const { return m_State; }
    bool IsInitialised() const { return m_State != AudioBookState::UnInitialised; }
    bool IsPaused() const { return m_State == AudioBookState::Paused; }
    bool IsPlaying() const { return m_State == AudioBookState::Playing; }
    bool IsDownloading() const { return m_State == AudioBookState::Downloading; }
    bool HasAssignedClip() const;
    int CompletionTokenReward() const { return m_CompletionTokenReward; }
    /// Seconds heard in this play.
    float CurrentPlayTime() const { return m_currPlayTime; }

    const std::optional<NetworkAudiobook>& CurrentNetworkAudiobook() const {
        return m_CurrentNetworkAudiobook;
    }
    void SetCurrentNetworkAudiobook(std::optional<NetworkAudiobook> book) {
        m_CurrentNetworkAudiobook = std::move(book);
    }
    bool IsListeningToNetworkAudiobook() const;
    bool IsControllingNetworkAudiobook() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ChangeState(AudioBookState state);
    void CheckReward();
    void OnComplete();
    void PausePlayer_Internal();
    void CancelPlayback_Internal();
    void RestartForSharedPlay();
    void StartNetworkAudiobook(const std::string& isbn, Ref<NetworkAudiobookPlayer> player);
    void UpdateNetworkAudiobookStatus(std::optional<NetworkAudiobook> status);
    void OnNetworkAudiobookStatus(const NetworkAudioBookModel& model);
    void ExecuteCurrentNetworkAudiobookStatus();
    void OnAwaitedBookDownloaded(const std::string& isbn);
    void OnPlayerJoined(const Network::NetworkPlayer& player);
    void OnPlayerLeft(const Network::NetworkPlayer& player);
    void OnNetworkAudiobookHostLeft();
    void OnGameServerDisconnected();
    void OnActiveSceneChanged(Ref<Scene> previous, Ref<Scene> next);
    void OnLogout();
    Routine SendToJoiningPlayer(uint32_t ownerId);
    Routine CheckForHostAfterLeaving();
    float CurrentSoundTime() const;
    Ref<AudioSource> ExcerptSource() const;

    Ref<Core::SceneFilter> m_SceneFilter;
    std::string m_LoadingScene = "LoadingScene";
    Ref<SoundDefinition> m_BaseExcerptSoundDefinition;
    int m_CompletionTokenReward = 100;
    float m_BaseRewardListenTime = 30;
    Ref<Ui::vyxEvent> OpenUIEvent;
    Ref<Ui::vyxEvent> CloseUIEvent;
    Ref<Ui::vyxEventUI_ScreenObject> m_BookPodiumScreenObject;

    std::map<std::string, bool> m_HasCompletedExcerptByISBN;
    float m_currPlayTime = 0;
    std::string m_CurrentExcerptISBN;
    std::string m_WaitingExcerptISBN;
    AudioManager::SoundHandle m_ExcerptHandle;
    float m_CurrentRewardListenTime = 0;
    float m_CurrentClipLength = 0;
    bool m_hasCheckedRewardForCurrentExcerpt = false;
    VolumeModifierTokenPool::Token m_MusicVolumeModifierToken;
    std::string m_analyticsIslandName;
    std::string m_analyticsZone;
    std::string m_analyticsActionLocation;
    std::string m_analyticsOriginBookName;
    std::optional<NetworkAudiobook> m_CurrentNetworkAudiobook;
    std::optional<NetworkAudiobook> m_PreviousNetworkAudiobook;
    bool m_IgnoreNetworkAudiobook = false;
    double m_LastNetworkAudiobookUpdate = 0;
    std::string m_WaitingNetworkAudiobookISBN;
    AudioBookState m_State = AudioBookState::UnInitialised;

    LUM_TYPE(AudioBookExcerptManager)
};

}
