/*
 * Plays one audiobook excerpt at a time, either privately for this player or as a book shared by
 * the room through network status messages. A play request makes the ISBN current, gets the clip
 * from `BooksController`, and moves `m_State` through Downloading, when the clip is not yet held,
 * to Playing; from there the frame update counts the listening time that earns the reward and ends
 * the excerpt. Shared control takes a longer way: a controlling player's pause, resume or cancel
 * only sends a status, and playback changes when `OnNetworkAudiobookStatus` handles it.
 * `m_IgnoreNetworkAudiobook` marks private listening, during which room statuses are still
 * recorded but not carried out. `m_CurrentExcerptISBN` must be set before a clip is delivered,
 * since clips and failures for another ISBN are dropped.
 */
#include "hub/books/excerpts/audio_book_excerpt_manager.h"

#include "backend/login/login_manager.h"
#include "backend/login/tokens.h"
#include "backend/server/r2u_server_manager.h"
#include "core/events/static_component_events.h"
#include "core/save/vyx_prefs.h"
#include "core/spawning/vyx_scene_spawner_list.h"
#include "engine/audio/audio_clip.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/books/books_controller.h"
#include "hub/books/screens/podium_screen.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "network/handlers/lobby_inbound.h"
#include "network/island/echo.h"
#include "network/manager/network_manager.h"
#include "ui/events/vyx_event.h"
#include "ui/screens/event_ui_screen.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE_ENUM(Hub::AudioBookState, UnInitialised, None, Downloading, Paused, Playing, Finished,
                  Failed)
LUM_DESCRIBE(Hub::AudioBookExcerptManager, Engine::Behaviour,
             Fields(m_SceneFilter, m_LoadingScene, m_BaseExcerptSoundDefinition,
                    m_CompletionTokenReward, m_BaseRewardListenTime, OpenUIEvent, CloseUIEvent,
                    m_BookPodiumScreenObject),
             Watched(m_State, m_currPlayTime, m_CurrentExcerptISBN, m_IgnoreNetworkAudiobook),
             Methods(PausePlayer, ResumePlayer, CancelPlayback, ReplayCurrentExcerpt))

namespace Hub {

using namespace NetworkMessages_Lumtree;
using World::IslandManager;
using World::IslandPlayer;

namespace {

Ref<AudioManager> Audio() {
    return AudioManager::Instance();
}

}

// When no copy is registered, one is made from the template, except during shutdown, when nothing
// new may be spawned. If the template cannot be loaded, no copy is made.
Ref<AudioBookExcerptManager> AudioBookExcerptManager::Instance() {
    Base::CheckForOneTimeSlowInstance();
    if (!Base::Registered() && !Core::StaticComponentEvents::IsApplicationQuitting()) {
        if (const Ref<Template> original = Assets::TryLoad<Template>(TEMPLATE_ADDRESS))
            Instantiate(original);
    }
    return Base::Instance();
}

void AudioBookExcerptManager::OnCreate() {
    Base::OnCreate();
    // The island spawns the template too; the first copy stays.
    if (Base::Registered() != this)
        Destroy(GetObject());
}

void AudioBookExcerptManager::OnEnable() {
    Lobby_Inbound::Instance().AddMessageHandler(NETWORK_AUDIOBOOK, this,
                                                &AudioBookExcerptManager::OnNetworkAudiobookStatus);
    NetworkManager::OnPlayerJoinedEvent.Add(this, &AudioBookExcerptManager::OnPlayerJoined);
    NetworkManager::OnPlayerLeftEvent.Add(this, &AudioBookExcerptManager::OnPlayerLeft);
    NetworkManager::OnGameServerDisconnectedEvent.Add(
        this, &AudioBookExcerptManager::OnGameServerDisconnected);
}

void AudioBookExcerptManager::OnDisable() {
    // The message handler below is removed by message type alone, not by owner. Without this test
    // a surplus copy being disabled would take away the handler of the copy that stays.
    if (Base::Registered() != this)
        return;
    Lobby_Inbound::Instance().RemoveMessageHandler(NETWORK_AUDIOBOOK);
    NetworkManager::OnPlayerJoinedEvent.RemoveAllOf(this);
    NetworkManager::OnPlayerLeftEvent.RemoveAllOf(this);
    NetworkManager::OnGameServerDisconnectedEvent.RemoveAllOf(this);
}

// These two subscriptions last until `OnDestroy`, unlike the network ones, which follow enabling
// and disabling.
void AudioBookExcerptManager::OnStart() {
    Scenes::OnActiveChanged.Add(this, &AudioBookExcerptManager::OnActiveSceneChanged);
    LoginManager::SubscribeOnLogout({this, &AudioBookExcerptManager::OnLogout});
    ChangeState(AudioBookState::None);
}

void AudioBookExcerptManager::OnDestroy() {
    Scenes::OnActiveChanged.RemoveAllOf(this);
    LoginManager::UnsubscribeOnLogout({this, &AudioBookExcerptManager::OnLogout});
    // A manager destroyed in the middle of an excerpt still holds its token, and the music volume
    // would stay modified if it were not returned.
    if (m_MusicVolumeModifierToken && Audio())
        Audio()->GetMusicVolumeModifier().ReturnToken(m_MusicVolumeModifierToken);
}

// Failed counts as assigned, so a failed excerpt is cancelled before another book starts. Finished
// does not, so the same book can be played again without a cancel.
bool AudioBookExcerptManager::HasAssignedClip() const {
    switch (m_State) {
    case AudioBookState::Downloading:
    case AudioBookState::Paused:
    case AudioBookState::Playing:
    case AudioBookState::Failed:
        return true;
    default:
        return false;
    }
}

// A private excerpt makes this false even while a room audiobook is on record, and so also
// switches off control of that audiobook.
bool AudioBookExcerptManager::IsListeningToNetworkAudiobook() const {
    return !m_IgnoreNetworkAudiobook && m_CurrentNetworkAudiobook.has_value();
}

bool AudioBookExcerptManager::IsControllingNetworkAudiobook() const {
    return IsListeningToNetworkAudiobook() && m_CurrentNetworkAudiobook->CanControl();
}

void AudioBookExcerptManager::PlayExcerptByAssetID(const std::string& isbn,
                                                   const std::string& url) {
    if (isbn == m_CurrentExcerptISBN && HasAssignedClip())
        return;
    // After `RestartForSharedPlay` the ISBN is empty though the state may still be Playing or
    // Paused. The second test then skips the cancel, which would pass through None.
    if (HasAssignedClip() && !m_CurrentExcerptISBN.empty())
        CancelPlayback_Internal();
    const Ref<BooksController> books = BooksController::Instance();
    const bool isCached = books->HasAudioClipForISBN(isbn);
    // The book is made current before it is asked for, since a refusal may come inside the call.
    m_CurrentExcerptISBN = isbn;
    AudioManager::Stop(m_ExcerptHandle);
    // A held clip goes straight to Playing. Otherwise the state must be Downloading before the
    // clip is requested, or a failure reported inside the call would be overwritten by it.
    if (!isCached)
        ChangeState(AudioBookState::Downloading);
    const Ref<AudioClip> clip = books->GetAudioExcerptByISBN(isbn, url);
    if (m_BookPodiumScreenObject && !m_BookPodiumScreenObject->IsOpen() && OpenUIEvent)
        OpenUIEvent->FireEvent(this);
    // Without a clip the method ends here in Downloading, and `PlayAudioExcerpt` or
    // `FailAudioExcerpt` is expected later for the same ISBN.
    if (clip)
        PlayAudioExcerpt(isbn, clip);
}

void AudioBookExcerptManager::PlayAudiobookByISBN(const std::string& isbn) {
    if (isbn == m_CurrentExcerptISBN && HasAssignedClip())
        return;
    // With a network player prop present the book is started for the room. Nothing is played from
    // here; the status sent out starts playback when it is handled.
    if (const Ref<NetworkAudiobookPlayer> prop = Play_BookPodium_UIScreen::NetworkAudiobookPlayer) {
        m_IgnoreNetworkAudiobook = false;
        return StartNetworkAudiobook(isbn, prop);
    }
    if (HasAssignedClip())
        CancelPlayback_Internal();
    // Set before the clip is requested, because `PlayAudioExcerpt` reads it to choose between
    // private sound from the beginning and the shared position.
    m_IgnoreNetworkAudiobook = true;
    PlayExcerptByAssetID(isbn, {});
}

void AudioBookExcerptManager::PlayAudioExcerpt(const std::string& isbn, Ref<AudioClip> clip) {
    // A download may finish after the player has moved on to another book or cancelled, which
    // empties the current ISBN. Such a clip must not start.
    if (isbn != m_CurrentExcerptISBN || !clip)
        return;
    m_currPlayTime = 0;
    m_CurrentClipLength = clip->GetLength();
    // A clip shorter than the base time needs to be heard only to its end: with a base of 60
    // seconds, a 45 second clip asks for 45.
    m_CurrentRewardListenTime = std::min(m_CurrentClipLength, m_BaseRewardListenTime);
    m_hasCheckedRewardForCurrentExcerpt = false;
    if (m_BaseExcerptSoundDefinition) {
        m_BaseExcerptSoundDefinition->SetAudioClips({clip});
        m_BaseExcerptSoundDefinition->SetToAudioBookValues();
    }
    if (IsListeningToNetworkAudiobook()) {
        const NetworkAudiobook& shared = *m_CurrentNetworkAudiobook;
        // The room kept playing while the clip was being fetched, so the time since the last
        // status is added. A status saying 30 seconds that came 12 seconds ago gives a start at
        // 42.
        const float start = shared.startTime + float(Time::Now() - m_LastNetworkAudiobookUpdate);
        // The room's playback is already past the end of the clip, so there is nothing left to
        // join.
        if (m_CurrentClipLength < start)
            return CancelPlayback_Internal();
        if (m_BaseExcerptSoundDefinition)
            m_BaseExcerptSoundDefinition->Set3D(shared.minDistance, shared.maxDistance);
        m_ExcerptHandle = AudioManager::Play(m_BaseExcerptSoundDefinition, shared.position);
        if (const Ref<AudioSource> source = ExcerptSource())
            source->SetTime(start);
        // Heard from the middle, the excerpt ends sooner; the reward still needs the full time.
        m_CurrentClipLength -= start;
    } else {
        m_ExcerptHandle = AudioManager::Play(m_BaseExcerptSoundDefinition);
    }
    ChangeState(AudioBookState::Playing);
    if (OnPlayEvent.HasListeners())
        OnPlayEvent(isbn);
    else
        Log::Info("On play event was null");
}

void AudioBookExcerptManager::FailAudioExcerpt(const std::string& isbn) {
    // A failure for a book that is no longer current must not disturb the one that is.
    if (isbn == m_CurrentExcerptISBN)
        ChangeState(AudioBookState::Failed);
}

void AudioBookExcerptManager::OnFrame() {
    if (m_State != AudioBookState::Playing)
        return;
    // Listening time is summed from frames spent in Playing, not read from the audio source.
    // Pauses therefore add nothing, and a shared excerpt joined in the middle still counts from
    // zero.
    m_currPlayTime += Time::Delta();
    // The reward is checked before completion because `OnComplete` sets the play time back to
    // zero. For a short clip both limits are equal and are reached in the same frame; in the other
    // order the reward would be missed.
    if (!m_hasCheckedRewardForCurrentExcerpt && m_currPlayTime >= m_CurrentRewardListenTime) {
        m_hasCheckedRewardForCurrentExcerpt = true;
        CheckReward();
    }
    if (m_currPlayTime >= m_CurrentClipLength)
        OnComplete();
}

void AudioBookExcerptManager::CheckReward() {
    // Copied because the events raised below run other code, which could change the current book.
    const std::string isbn = m_CurrentExcerptISBN;
    // The daily goals are offered the book on each rewarded listen. What follows the completion
    // test below happens only the first time.
    for (const char* goal : {"AUDIOBOOK_1", "AUDIOBOOK_3"})
        DailyGoalsManager::AddUnique(goal, isbn);
    if (HasAudioExcerptBeenCompleted(isbn))
        return;
    // Raised before the book is marked, so a listener that asks `HasAudioExcerptBeenCompleted` is
    // still told false.
    OnFirstCompletionEvents(isbn);
    m_HasCompletedExcerptByISBN[isbn] = true;
    vyxPrefs::Set(std::string(COMPLETED_KEY_PREFIX) + isbn, true);
    Backend::Tokens::AddOrRemoveTokens(m_CompletionTokenReward);
    Log::Info("[AudioBookExcerptManager] Firing reward for listening to audio excerpt");
    AdobeAnalyticsActions::OnBookAudioExcerptReward(m_analyticsIslandName,
                                                    m_analyticsActionLocation, m_analyticsZone,
                                                    m_analyticsOriginBookName);
}

void AudioBookExcerptManager::OnComplete() {
    m_currPlayTime = 0;
    // The ISBN is kept in Finished, so listeners to the state change and to the completion events
    // can still tell which book ended.
    ChangeState(AudioBookState::Finished);
    Log::Info("[AudioBookExcerptManager] Finished listening to excerpt {}", m_CurrentExcerptISBN);
    OnCompletionEvents(m_CurrentExcerptISBN);
    TrophyProgress::Add("FIRST_AUDIO_EXCERPT");
    AudioManager::Stop(m_ExcerptHandle);
}

// Looks in memory first, then in the saved preferences. A stored value is remembered in the map,
// while a missing key is not, so it is looked up again next time.
bool AudioBookExcerptManager::HasAudioExcerptBeenCompleted(const std::string& isbn) {
    if (const auto found = m_HasCompletedExcerptByISBN.find(isbn);
        found != m_HasCompletedExcerptByISBN.end())
        return found->second;
    const std::string key = std::string(COMPLETED_KEY_PREFIX) + isbn;
    if (!vyxPrefs::HasKey(key))
        return false;
    return m_HasCompletedExcerptByISBN[isbn] = vyxPrefs::GetValueOr<bool>(key, false);
}

// These values are only held here until `CheckReward` reports them, so they need to be set before
// the reward time is reached.
void AudioBookExcerptManager::SetAnalyticLocations(const std::string& islandName,
                                                   const std::string& zone,
                                                   const std::string& actionLocation,
                                                   const std::string& originBookName) {
    m_analyticsIslandName = islandName;
    m_analyticsZone = zone;
    m_analyticsActionLocation = actionLocation;
    m_analyticsOriginBookName = originBookName;
}

void AudioBookExcerptManager::PlayWaitingExcerpt() {
    if (!HasAudioBookWaiting())
        return;
    // The waiting ISBN is emptied as it is taken, so a second call does not start the same book
    // again.
    const std::string isbn = std::exchange(m_WaitingExcerptISBN, {});
    if (HasAssignedClip())
        CancelPlayback_Internal();
    m_IgnoreNetworkAudiobook = true;
    PlayExcerptByAssetID(isbn, {});
}

// Someone who controls the room's audiobook pauses it for the room by sending a status. Anyone
// else pauses only their own sound.
void AudioBookExcerptManager::PausePlayer() {
    if (IsControllingNetworkAudiobook()) {
        NetworkAudiobook status = *m_CurrentNetworkAudiobook;
        status.status = NetworkAudiobookStatus::Pause;
        return UpdateNetworkAudiobookStatus(status);
    }
    PausePlayer_Internal();
}

void AudioBookExcerptManager::PausePlayer_Internal() {
    if (const Ref<AudioManager> audio = Audio())
        audio->PauseSound(m_ExcerptHandle);
    ChangeState(AudioBookState::Paused);
}

void AudioBookExcerptManager::ResumePlayer() {
    if (IsControllingNetworkAudiobook()) {
        NetworkAudiobook status = *m_CurrentNetworkAudiobook;
        // The copy goes out with the current sound position as its start time. Each listener that
        // carries out the Play status then restarts the excerpt from there instead of unpausing
        // it.
        status.status = NetworkAudiobookStatus::Play;
        return UpdateNetworkAudiobookStatus(status);
    }
    if (!m_ExcerptHandle.IsValid()) {
        Log::Warning(
            "[AudioBookExcerptManager] Can't resume current excerpt, had invalid SoundHandle");
        return;
    }
    if (const Ref<AudioManager> audio = Audio())
        audio->PlaySound(m_ExcerptHandle);
    ChangeState(AudioBookState::Playing);
}

void AudioBookExcerptManager::CancelPlayback() {
    // Only the Stop status is sent here. The local sound ends when that status is handled, through
    // `CancelPlayback_Internal`.
    if (IsControllingNetworkAudiobook())
        return UpdateNetworkAudiobookStatus(NetworkAudiobook::Stop());
    CancelPlayback_Internal();
    // Leaving private listening clears the flag first, since
    // `ExecuteCurrentNetworkAudiobookStatus` does nothing while it is set.
    if (std::exchange(m_IgnoreNetworkAudiobook, false) && m_CurrentNetworkAudiobook) {
        // Back from a private excerpt, the player joins the room's audiobook where it is now.
        m_PreviousNetworkAudiobook.reset();
        ExecuteCurrentNetworkAudiobookStatus();
        // Copied only after the status has been carried out, because a Stop empties the current
        // audiobook and the previous one must then be empty too.
        m_PreviousNetworkAudiobook = m_CurrentNetworkAudiobook;
    }
}

void AudioBookExcerptManager::CancelPlayback_Internal() {
    if (m_ExcerptHandle.IsValid()) {
        // The source can be reached only through a valid handle, so it is rewound before the
        // handle is cleared.
        if (const Ref<AudioSource> source = ExcerptSource())
            source->SetTime(0);
        AudioManager::Stop(m_ExcerptHandle);
    } else {
        Log::Warning(
            "[AudioBookExcerptManager] Tried to stop current excerpt but had invalid handle");
    }
    m_ExcerptHandle = {};
    m_currPlayTime = 0;
    // The state changes before the ISBN is cleared, so listeners can still read which book was
    // cancelled.
    ChangeState(AudioBookState::None);
    m_CurrentExcerptISBN.clear();
}

void AudioBookExcerptManager::RestartForSharedPlay() {
    // As a cancel, but without passing through None, which would close the excerpt's player
    // at every resume of the room's book.
    if (const Ref<AudioSource> source = ExcerptSource())
        source->SetTime(0);
    AudioManager::Stop(m_ExcerptHandle);
    m_ExcerptHandle = {};
    m_currPlayTime = 0;
    // `PlayExcerptByAssetID` returns at once for the current book while the state is Playing or
    // Paused. Emptying the ISBN lets the same book start again. The state is left as it was, so
    // callers go on to that method directly.
    m_CurrentExcerptISBN.clear();
}

void AudioBookExcerptManager::StartNetworkAudiobook(const std::string& isbn,
                                                    Ref<NetworkAudiobookPlayer> player) {
    if (HasAssignedClip())
        CancelPlayback();
    const std::optional<BookEntityModel> entry =
        BooksController::Instance()->GetBookEntityModelByISBN(isbn);
    const std::shared_ptr<Backend::User> user = Backend::R2UServerManager::GetUser();
    // The username marks whose audiobook this is and is compared when a player leaves. Distances
    // and position come from the prop, so listeners hear the sound from its place in the world. A
    // book without a list entry is sent with an empty URL.
    UpdateNetworkAudiobookStatus(NetworkAudiobook{.username = user ? user->UserName() : "",
                                                  .ISBN = isbn,
                                                  .URL = entry ? entry->AUDIOBOOK : "",
                                                  .status = NetworkAudiobookStatus::Play,
                                                  .minDistance = player->MinDistance(),
                                                  .maxDistance = player->MaxDistance(),
                                                  .position = player->Position()});
}

// Takes its own copy of the status, so filling in the start time does not alter the caller's
// record.
void AudioBookExcerptManager::UpdateNetworkAudiobookStatus(std::optional<NetworkAudiobook> status) {
    if (!status) {
        Log::Error("[NetworkAudiobook] Sending audiobook status update: NULL");
        return;
    }
    // Only the book that is sounding gives its place; a new book starts at its beginning.
    if (m_ExcerptHandle.IsValid() && status->ISBN == m_CurrentExcerptISBN)
        status->startTime = CurrentSoundTime();
    Log::Info("[NetworkAudiobook] Sending audiobook status update: {}, {}",
              StatusName(status->status), status->ISBN);
    EchoToAll(NETWORK_AUDIOBOOK, status->ToNetworkAudioBookModel());
}

void AudioBookExcerptManager::OnNetworkAudiobookStatus(const NetworkAudioBookModel& model) {
    // The start time in a status is valid at the moment it arrives. Both are stored together, even
    // when nothing has changed, because `PlayAudioExcerpt` works out the shared position from the
    // pair.
    m_LastNetworkAudiobookUpdate = Time::Now();
    m_CurrentNetworkAudiobook = NetworkAudiobook::FromNetworkAudioBookModel(model);
    Log::Info("[NetworkAudiobook] Audiobook status recieved: {}, {}, {}",
              StatusName(model.m_Status), model.m_Username, model.m_ISBN);
    // Worked out before the previous status is overwritten below, otherwise a change of controller
    // could not be noticed.
    const bool wasControlling = m_PreviousNetworkAudiobook && !m_IgnoreNetworkAudiobook &&
                                m_PreviousNetworkAudiobook->CanControl();
    if (NetworkAudiobook::HasChanged(m_PreviousNetworkAudiobook, m_CurrentNetworkAudiobook))
        ExecuteCurrentNetworkAudiobookStatus();
    // Follows the execution, which may have emptied the current audiobook on a Stop.
    m_PreviousNetworkAudiobook = NetworkAudiobook::Copy(m_CurrentNetworkAudiobook);
    // A player who has taken the book over gets its controls, though the state stays the same.
    if (IsControllingNetworkAudiobook() != wasControlling)
        onState_Changed(m_State);
}

void AudioBookExcerptManager::ExecuteCurrentNetworkAudiobookStatus() {
    // The status stays on record, and `CancelPlayback` carries it out once the private excerpt
    // ends.
    if (m_IgnoreNetworkAudiobook)
        return;
    if (!m_CurrentNetworkAudiobook)
        return CancelPlayback_Internal();
    // A newer status replaces one still waiting for its book record. Without this the earlier wait
    // would stay subscribed and could start a book after a pause or stop.
    if (!m_WaitingNetworkAudiobookISBN.empty()) {
        m_WaitingNetworkAudiobookISBN.clear();
        BooksController::Instance()->UnsubscribeToDownloadEvents(
            {this, &AudioBookExcerptManager::OnAwaitedBookDownloaded}, {});
    }
    // A copy, because the calls below can change or empty the member while its ISBN and URL are
    // still in use.
    const NetworkAudiobook shared = *m_CurrentNetworkAudiobook;
    switch (shared.status) {
    case NetworkAudiobookStatus::Play:
        // Asking for a record that is not held also starts its fetch. The other branch therefore
        // only has to wait for the download event.
        if (BooksController::Instance()->GetBookByISBN(shared.ISBN)) {
            RestartForSharedPlay();
            PlayExcerptByAssetID(shared.ISBN, shared.URL);
        } else {
            m_WaitingNetworkAudiobookISBN = shared.ISBN;
            BooksController::Instance()->SubscribeToDownloadEvents(
                {this, &AudioBookExcerptManager::OnAwaitedBookDownloaded}, {});
        }
        break;
    case NetworkAudiobookStatus::Pause:
        PausePlayer_Internal();
        break;
    case NetworkAudiobookStatus::Stop:
        CancelPlayback_Internal();
        m_CurrentNetworkAudiobook.reset();
        break;
    }
}

void AudioBookExcerptManager::OnAwaitedBookDownloaded(const std::string& isbn) {
    // The event is raised for other books too, such as those of a list being loaded.
    if (isbn != m_WaitingNetworkAudiobookISBN)
        return;
    m_WaitingNetworkAudiobookISBN.clear();
    BooksController::Instance()->UnsubscribeToDownloadEvents(
        {this, &AudioBookExcerptManager::OnAwaitedBookDownloaded}, {});
    // The shared audiobook may have been dropped during the wait, for example by a disconnect.
    if (!m_CurrentNetworkAudiobook)
        return;
    RestartForSharedPlay();
    PlayExcerptByAssetID(m_CurrentNetworkAudiobook->ISBN, m_CurrentNetworkAudiobook->URL);
}

void AudioBookExcerptManager::OnPlayerJoined(const Network::NetworkPlayer& player) {
    // Only the controlling player answers, so a newcomer does not get the same status from
    // everyone in the room.
    if (!m_IgnoreNetworkAudiobook && IsControllingNetworkAudiobook())
        StartRoutine(SendToJoiningPlayer(player.GetOwnerID()));
}

Routine AudioBookExcerptManager::SendToJoiningPlayer(uint32_t ownerId) {
    for (float waited = 0; waited < JoiningPlayerSeconds; waited += Time::Delta()) {
        const Ref<World::IslandPlayerManager> players = IslandManager::Players();
        if (players && players->GetIslandPlayerByOwnerID(ownerId)) {
            // Control may have passed to someone else while the newcomer's avatar was awaited. The
            // update adds the current sound position, so the newcomer starts where the sender is;
            // it goes to the whole room, not just to the newcomer.
            if (IsControllingNetworkAudiobook())
                UpdateNetworkAudiobookStatus(m_CurrentNetworkAudiobook);
            co_return;
        }
        co_await NextFrame();
    }
    Log::Error("[NetworkAudiobook] Failed to get info for joining player [ID = {}.", ownerId);
}

void AudioBookExcerptManager::OnPlayerLeft(const Network::NetworkPlayer& player) {
    if (!m_CurrentNetworkAudiobook)
        return;
    const Ref<World::IslandPlayerManager> players = IslandManager::Players();
    if (!players)
        return;
    const uint32_t leaving = player.GetOwnerID();
    std::optional<uint32_t> chooser;
    // Every client runs this, but one has to act, so the lowest remaining owner ID is chosen. If
    // player 3 leaves and 5 and 8 remain, both find 5; player 5 goes on and player 8 returns
    // below.
    for (const Ref<IslandPlayer>& each : players->GetAllIslandPlayers())
        if (each && each->GetOwnerID() != leaving && (!chooser || each->GetOwnerID() < *chooser))
            chooser = each->GetOwnerID();
    const Ref<IslandPlayer> local = players->GetLocalIslandPlayer();
    if (!chooser || !local || local->GetOwnerID() != *chooser)
        return;
    const Ref<IslandPlayer> avatar = players->GetIslandPlayerByOwnerID(leaving);
    // Without an avatar the leaver's name cannot be compared with the audiobook's username. The
    // delayed check asks instead whether the host can still be found by name.
    if (!avatar) {
        Log::Error("[NetworkAudiobook] Failed to get info for leaving player [ID = {}].", leaving);
        StartRoutine(CheckForHostAfterLeaving());
    } else if (avatar->GetPlayerName() == m_CurrentNetworkAudiobook->username) {
        OnNetworkAudiobookHostLeft();
    }
}

Routine AudioBookExcerptManager::CheckForHostAfterLeaving() {
    co_await Seconds(LeavingPlayerSeconds);
    const Ref<World::IslandPlayerManager> players = IslandManager::Players();
    // Looked up again after the wait, during which the session or the audiobook may have ended.
    if (!players || !m_CurrentNetworkAudiobook)
        co_return;
    if (!players->GetIslandPlayerByName(m_CurrentNetworkAudiobook->username))
        OnNetworkAudiobookHostLeft();
}

void AudioBookExcerptManager::OnNetworkAudiobookHostLeft() {
    // The chosen player takes the audiobook over by sending it again under their own name, from
    // their current position. If they are listening privately they have no shared sound to carry
    // on, so the room's audiobook is stopped.
    if (!m_IgnoreNetworkAudiobook && m_CurrentNetworkAudiobook) {
        NetworkAudiobook status = *m_CurrentNetworkAudiobook;
        const std::shared_ptr<Backend::User> user = Backend::R2UServerManager::GetUser();
        status.username = user ? user->UserName() : "";
        return UpdateNetworkAudiobookStatus(status);
    }
    UpdateNetworkAudiobookStatus(NetworkAudiobook::Stop());
}

void AudioBookExcerptManager::OnGameServerDisconnected() {
    // A private excerpt does not depend on the server and plays on.
    if (!IsListeningToNetworkAudiobook())
        return;
    CancelPlayback_Internal();
    m_CurrentNetworkAudiobook.reset();
    m_PreviousNetworkAudiobook.reset();
}

void AudioBookExcerptManager::ChangeState(AudioBookState state) {
    if (state == m_State)
        return;
    // The new state is stored before anything else runs, so listeners that read `m_State` see it,
    // while the old one reaches them as the argument.
    const AudioBookState previous = std::exchange(m_State, state);
    if (const Ref<AudioManager> audio = Audio()) {
        // The token is taken on entering Playing and given back on leaving it. The early return
        // for an unchanged state keeps the two paired.
        if (previous == AudioBookState::Playing && m_MusicVolumeModifierToken)
            audio->GetMusicVolumeModifier().ReturnToken(m_MusicVolumeModifierToken);
        if (state == AudioBookState::Playing)
            audio->GetMusicVolumeModifier().GetToken(m_MusicVolumeModifierToken,
                                                     MusicFactorWhilePlaying);
    }
    onState_Changed(previous);
}

void AudioBookExcerptManager::OnActiveSceneChanged(Ref<Scene>, Ref<Scene> next) {
    const bool isHeld = m_State == AudioBookState::Paused || m_State == AudioBookState::Playing ||
                        m_State == AudioBookState::Failed;
    if (!isHeld || !OpenUIEvent)
        return;
    // In a scene the filter accepts, the player's UI is opened again. In others the excerpt is
    // paused, except in the loading scene, which is only passed through and leaves the sound
    // running. For a controlling player that pause applies to the room.
    if (m_SceneFilter && m_SceneFilter->ShouldSpawn(nullptr))
        OpenUIEvent->FireEvent(this);
    else if (!next || next->GetName() != m_LoadingScene)
        PausePlayer();
}

void AudioBookExcerptManager::OnLogout() {
    CancelPlayback_Internal();
    // Forgets the remembered answers, so completion is read from the saved preferences again after
    // the next login.
    m_HasCompletedExcerptByISBN.clear();
}

Ref<AudioSource> AudioBookExcerptManager::ExcerptSource() const {
    return m_ExcerptHandle.IsValid() ? m_ExcerptHandle.Emitter->Source : nullptr;
}

float AudioBookExcerptManager::CurrentSoundTime() const {
    const Ref<AudioSource> source = ExcerptSource();
    // Without a valid handle there is no source, and the position is given as the beginning.
    return source ? source->GetTime() : 0;
}

}
