/*
 * Runs one map game on a client as a state machine: INACTIVE, PREGAME, PLAYING, ENDED and back.
 * Calls such as TriggerBeginMapGame, SyncSettings and EndPregame move it on, and ChangeGameState
 * tells listeners and gathers the lines to announce. OnFrame advances the clocks and then picks
 * the line whose time window is open. A participant's set-up in DoStartGame must be undone by
 * CleanupMapGame, while an onlooker only has players hidden and shown again. Whether the local
 * player takes part is a flag on that player; m_EnrolledPlayers holds the whole field and has to
 * be filled before the pregame ends.
 */
#include "world/map_games/map_game_base.h"

#include "backend/login/tokens.h"
#include "core/helpers/helper_functions.h"
#include "core/save/vyx_prefs.h"
#include "engine/animation/timeline/timeline_player.h"
#include "engine/scene/scenes.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/audio/audio_manager.h"
#include "hub/audio/sound_definition.h"
#include "hub/hovering_icons/hovering_icon_screen.h"
#include "hub/profile/experience/experience_manager.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"
#include "hub/progress/rewards/rewards_screen.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "hub/progress/world_events/world_events_manager.h"
#include "ui/events/vyx_event.h"
#include "ui/screens/event_ui_screen.h"
#include "world/cameras/camera_manager.h"
#include "world/interaction/player_interactable.h"
#include "world/map_games/map_game_enroller.h"
#include "world/map_games/map_game_manager.h"
#include "world/map_games/play_area_components.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"
#include "world/session/spawn_beacon.h"

LUM_DESCRIBE_RECORD(World::MapGameAnnouncement,
                    Fields(TimeToAnnouncement, Messsage, Duration, State, SendToAllPlayers))
LUM_DESCRIBE_RECORD(World::EndGameAnnouncement,
                    Fields(Announcement, PerformanceThreshold, CanPickMultiple))
LUM_DESCRIBE(World::MapGameBase, Engine::Behaviour,
             Fields(m_EndGameTimer, m_PlayMusicDefinition, m_PlayerCamera, m_StartCinematic,
                    m_Announcements, m_EndGameAnnouncements, m_Enrollers, m_HiddenInGame,
                    m_EnabledInGame, m_InteractablesDisabledInGame,
                    m_SceneobjectsOnlyVisibleDuringPlay, m_MapGameSpawnBeacon, m_EndGameScreen,
                    m_PlayerEnrolled, m_PlayerUnenrolled, m_MapGamePregameStart, m_MapGameFinished,
                    m_MapGameStart, m_MapGameEnd),
             Methods(CHEAT_EndGame))

namespace World {

namespace {

constexpr float CheatInactiveDelay = 5;
// Types count from 1 up to the one before INVALID, so INVALID has to stay last and the numbers
// without gaps. Were INVALID 5, the types 1 to 4 would be counted.
constexpr int EveryGameTypeCount = int(MapGameType::INVALID) - 1;
constexpr const char* PlayTimeKey = "MAP_GAME_PLAY_TIME";
constexpr const char* EveryGameTrophy = "EVERY_MAP_GAME_ONE_DAY";

/// Each game's own daily goal; games without one are absent.
constexpr std::pair<MapGameType, const char*> DailyGoals[] = {
    {MapGameType::BRKW_TRIVIA, "TRIVIA_1"},
    {MapGameType::ZQVU_SPOTLIGHTDODGE, "DOG_PRANK_1"},
    {MapGameType::ZQVU_CHICKENCHASER, "COOPRAIDERS_1"},
    {MapGameType::ZQVU_VORPUFFMANIA, "NIGHT_VORPUFF_1"},
    {MapGameType::SKRL_SCAVENGER, "GEM_HUNT_1"},
    {MapGameType::TLMR_FROZENFIGHT, "FROZEN_FIGHT_1"},
    {MapGameType::VRNA_HOTDOGSCRAMBLE, "HOT_DOG_1"},
};

// The type's number becomes part of a saved key, so renumbering the enum would credit saved flags
// to other games.
std::string PlayedKey(int type) {
    return fmt::format("MAP_GAME_PLAYED_{}", type);
}

// Unset slots in a scene's list are skipped.
void SetActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object)
            object->SetActive(active);
    }
}

void SetInteractable(const std::vector<Ref<PlayerInteractable>>& targets, bool on) {
    for (const Ref<PlayerInteractable>& target : targets) {
        if (target)
            target->SetEnabled(on);
    }
}

// No music means silence: what is playing is stopped rather than left running.
void PlayMusic(Ref<Hub::MusicDefinition> music) {
    const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance();
    if (!audio)
        return;
    if (music)
        audio->PlayMusic(music);
    else
        audio->StopMusic();
}

}

void MapGameBase::OnStart() {
    ChangeGameState(MapGameState::INACTIVE);
    if (const Ref<MapGameManager> manager = MapGameManager::Instance())
        manager->RegisterMapGame(this, GameType());
    else
        Log::Error("[MapGameBase] {} has no MapGameManager in its scene", EnumName(GameType()));
    // The time received replaces the local clock outright, so m_CurrentGameTime can jump forwards
    // or backwards between frames.
    NetworkMapGameHandler::OnGameTimeRecieved.Add(this, &MapGameBase::OnGameTime);
}

void MapGameBase::OnDestroy() {
    NetworkMapGameHandler::OnGameTimeRecieved.Remove(this, &MapGameBase::OnGameTime);
    ListenForNewcomers(false);
    // A player who outlives the game, such as the local one carried into another room, is not
    // left hidden by it.
    UnhideAllPlayers();
}

// The countdown is set first because StartPreGame tells listeners at once, and they may ask
// TimeUntilStart. Joining a game in play goes through EndPregame, so enrolment closes and players
// are hidden before StartGame, just as for those who were there from the start.
void MapGameBase::SyncSettings(MapGameState state, float timeToStart, float currentTime,
                               const Bytes& settings) {
    m_PreGameTimer = timeToStart;
    if (state == MapGameState::PLAYING)
        EndPregame();
    else if (state == MapGameState::PREGAME)
        StartPreGame();
}

// A null event leaves the one already held in place. If there is none at all, ChangeGameState
// looks for a scheduled one on entering PREGAME.
void MapGameBase::TriggerBeginMapGame(Hub::WorldEvent mapGameEvent, float preGameTime) {
    if (mapGameEvent)
        m_MapGameEvent = std::move(mapGameEvent);
    m_PreGameTimer = preGameTime;
    LoadGameData();
}

void MapGameBase::TriggerBeginMapGame(float preGameTime) {
    TriggerBeginMapGame(nullptr, preGameTime);
}

void MapGameBase::LoadGameData() {
    DoLoadGameData();
    OnGameLoad(m_GameData);
    StartPreGame();
}

// The state changes before the enrollers open, since CanEnrolPlayer is true only in PREGAME.
void MapGameBase::StartPreGame() {
    ChangeGameState(MapGameState::PREGAME);
    ListenForNewcomers(true);
    DoStartPregame();
    OnPreGameStart();
    FireIfSet(m_MapGamePregameStart);
}

// Enrolment closes and players are hidden while the state is still PREGAME, so OnPreGameEnd
// listeners see that state; StartGame is what moves to PLAYING.
void MapGameBase::EndPregame() {
    DoEndPregame();
    OnPreGameEnd();
    StartGame();
}

void MapGameBase::StartGame() {
    // Zeroed before the state changes, or listeners to the change would read the time left over
    // from the last round.
    m_CurrentGameTime = 0;
    ChangeGameState(MapGameState::PLAYING);
    DoStartGame();
    // Onlookers also reach PLAYING, but the start events are for participants. The hovering icons
    // below are hidden for both.
    if (IsLocalPlayerEnrolled()) {
        FireIfSet(m_MapGameStart);
        OnGameStart();
    }
    Hub::Play_HoveringIcon_UIScreen::HideAll = true;
}

void MapGameBase::EndGame() {
    // Read before the steps and listeners below, any of which could change the enrolment, so the
    // results screen still opens for someone who played.
    const bool wasEnrolled = IsLocalPlayerEnrolled();
    // Entering ENDED picks the results lines from Performance(), so it has to come before
    // DoEndGame, whose clean-up may discard what the performance is worked out from.
    ChangeGameState(MapGameState::ENDED);
    DoEndGame();
    OnGameEnd();
    OnGameEnd_WithReference(this);
    FireIfSet(m_MapGameEnd);
    if (wasEnrolled && m_EndGameScreen)
        m_EndGameScreen->Open();
    Hub::Play_HoveringIcon_UIScreen::HideAll = false;
}

void MapGameBase::BecomeInactive() {
    ChangeGameState(MapGameState::INACTIVE);
    HideAnnouncement();
}

// Leaves without PayRewards or the results screen: a game in play goes straight to CleanupMapGame.
// Unlike in EndGame, OnGameEnd fires here before the state changes, so its listeners still see
// PLAYING or PREGAME. It fires even if no game was running.
void MapGameBase::AbortLocalGame() {
    if (m_GameState == MapGameState::PLAYING) {
        Log::Info("MAPGAME Ending started game - doing endgame cleanup");
        CleanupMapGame();
    } else if (m_GameState == MapGameState::PREGAME) {
        DoEndPregame();
        Log::Info("MAPGAME Ending pregame - doing end pregame cleanup");
    }
    OnGameEnd();
    OnGameEnd_WithReference(this);
    ChangeGameState(MapGameState::INACTIVE);
    HideAnnouncement();
    ListenForNewcomers(false);
    // The results screen would have let trophies show again; without one, the game does.
    if (const Ref<Hub::TrophyProgress> trophies = Hub::TrophyProgress::Current())
        trophies->SetSuppressTrophyUnlocks(false);
    Log::Info("MAPGAME Becoming Inactive");
}

void MapGameBase::CHEAT_EndGame() {
    if (m_GameState == MapGameState::PLAYING) {
        EndGame();
        Log::Info("MAPGAME Ending started game - doing endgame cleanup");
    } else if (m_GameState == MapGameState::PREGAME) {
        EndPregame();
        Log::Info("MAPGAME Ending pregame - doing end pregame cleanup");
    }
    HelperFunctions::CallFunctionDelayed(CheatInactiveDelay,
                                         Action<>(this, &MapGameBase::BecomeInactive));
}

// Relies on AddEnrolledPlayers having run for this round. When it returns false the state has
// already moved to ENDED or INACTIVE, so a caller must not go on to start or continue the game.
bool MapGameBase::CheckHasPlayers(bool hasGameStarted) {
    if (!m_EnrolledPlayers.empty())
        return true;
    hasGameStarted ? EndGame() : BecomeInactive();
    return false;
}

// Only reports the enrolment: neither the player's IsEnrolledToMapGame flag nor m_EnrolledPlayers
// is set here.
void MapGameBase::EnrolPlayer() {
    Hub::AdobeAnalyticsActions::OnEnrolMapGame(IslandName(), GameType());
    OnLocalPlayer_Enrolled(this);
    FireIfSet(m_PlayerEnrolled);
}

void MapGameBase::UnenrolPlayer() {
    OnLocalPlayer_Unenrolled(this);
    FireIfSet(m_PlayerUnenrolled);
}

// Goes by the player's own flag and not by m_EnrolledPlayers, so the answer does not change when
// CleanupMapGame empties that list.
bool MapGameBase::IsLocalPlayerEnrolled() const {
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    return local && local->IsEnrolledToMapGame;
}

Ref<IslandPlayer> MapGameBase::GetLocalPlayerIfEnrolled() const {
    return IsLocalPlayerEnrolled() ? IslandManager::LocalPlayer() : nullptr;
}

bool MapGameBase::PlayerIsEnrolled(uint32_t ownerId) const {
    return std::ranges::any_of(m_EnrolledPlayers, [&](const Ref<IslandPlayer>& player) {
        return player && player->GetOwnerID() == ownerId;
    });
}

void MapGameBase::AddEnrolledPlayers(const std::vector<uint32_t>& ownerIds) {
    // Cleared before the manager is looked up, so a missing manager leaves an empty list and not
    // the last round's. For ids 4, 9 and 7 with 9 not here, the list becomes 4, 7 and the count 2.
    // A repeated id would be counted twice.
    m_EnrolledPlayers.clear();
    const Ref<IslandPlayerManager> players = IslandManager::Players();
    if (!players)
        return;
    for (const uint32_t id : ownerIds) {
        if (const Ref<IslandPlayer> player = players->GetIslandPlayerByOwnerID(id))
            m_EnrolledPlayers.push_back(player);
    }
}

void MapGameBase::HidePlayers(bool hideParticipants) {
    const Ref<IslandPlayerManager> players = IslandManager::Players();
    if (!players)
        return;
    for (const Ref<IslandPlayer>& player : players->GetAllIslandPlayers()) {
        // With players 1, 2 and 3 of whom 1 and 2 are enrolled, true hides 1 and 2, and false
        // hides 3. An empty enrolled list makes false hide everyone. The game's object is passed
        // as the one that hides, and UnhideAllPlayers passes the same one.
        if (player && PlayerIsEnrolled(player->GetOwnerID()) == hideParticipants)
            player->HidePlayer(GetObject());
    }
}

void MapGameBase::UnhideAllPlayers() {
    const Ref<IslandPlayerManager> players = IslandManager::Players();
    if (!players)
        return;
    for (const Ref<IslandPlayer>& player : players->GetAllIslandPlayers()) {
        if (player)
            player->ShowPlayer(GetObject());
    }
}

// Somebody who spawns during play came too late to enrol, so participants do not see them.
// Onlookers do.
void MapGameBase::HideNewRemotePlayer(Ref<IslandPlayer> player) {
    if (player && m_GameState == MapGameState::PLAYING && IsLocalPlayerEnrolled())
        player->HidePlayer(GetObject());
}

void MapGameBase::ListenForNewcomers(bool listen) {
    const Ref<IslandPlayerManager> players = IslandManager::Players();
    // The flag keeps the handler from being added twice and lets the several end paths each call
    // this with false. Without a manager the flag stays as it was, so it keeps matching what was
    // really added.
    if (!players || listen == m_ListensForNewcomers)
        return;
    m_ListensForNewcomers = listen;
    if (listen)
        players->OnRemotePlayerSpawnedE.Add(this, &MapGameBase::HideNewRemotePlayer);
    else
        players->OnRemotePlayerSpawnedE.Remove(this, &MapGameBase::HideNewRemotePlayer);
}

float MapGameBase::TimeUntilStart() const {
    return m_GameState == MapGameState::PREGAME ? m_PreGameTimer : 0;
}

void MapGameBase::DoStartPregame() {
    for (const Ref<MapGameEnroller>& enroller : m_Enrollers) {
        if (enroller)
            enroller->StartEnrolling();
    }
}

void MapGameBase::DoEndPregame() {
    for (const Ref<MapGameEnroller>& enroller : m_Enrollers) {
        if (enroller)
            enroller->StopEnrolling();
    }
    // Each side sees only its own: a participant has the onlookers hidden, an onlooker the
    // participants.
    HidePlayers(!IsLocalPlayerEnrolled());
}

// Set-up for the participant alone; an onlooker returns at once. Whatever is added here needs its
// counterpart in CleanupMapGame.
void MapGameBase::DoStartGame() {
    const Ref<IslandPlayer> local = GetLocalPlayerIfEnrolled();
    if (!local)
        return;
    SetActive(m_HiddenInGame, false);
    SetActive(m_EnabledInGame, true);
    SetInteractable(m_InteractablesDisabledInGame, false);
    for (const Ref<MapGame_OnlyActiveDuringPlay>& object : m_SceneobjectsOnlyVisibleDuringPlay) {
        if (object)
            object->StartGame(GetNumPlayersEnrolled());
    }
    InitialisePlayerCamera();
    // Remembered before the game's own music starts, as afterwards the current music would be the
    // game's and there would be nothing to go back to.
    if (const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance())
        m_OriginalMusicDefinition = audio->GetCurrentMusicDefintion();
    PlayMusic(m_PlayMusicDefinition);
    if (local->GetState() == IslandPlayer::PlayerState::Sitting)
        local->UnseatInstantNetworked();
    local->IsUncontrollable().Clear();
    if (const Ref<Hub::TrophyProgress> trophies = Hub::TrophyProgress::Current())
        trophies->SetSuppressTrophyUnlocks(true);
}

// Players are shown again here for onlookers too, who never reach the clean-up inside PayRewards.
void MapGameBase::DoEndGame() {
    UnhideAllPlayers();
    if (IsLocalPlayerEnrolled())
        PayRewards();
    ListenForNewcomers(false);
}

void MapGameBase::PayRewards() {
    const std::string island = IslandName();
    Hub::AdobeAnalyticsActions::OnMapGameComplete(island, GameType());
    // Both amounts are taken before CleanupMapGame, which empties the enrolled list and which a
    // game may extend to reset its score. With 20 tokens and -1 experience, a reward is queued and
    // 20 tokens are added, no experience is added, and the analytics calls receive 20 and -1.
    const int tokens = GetTokensEarnt();
    const int experience = GetExperienceEarnt();
    if (tokens > 0 || experience > 0)
        Hub::Play_Rewards_UIScreen::AddReward(Hub::RewardScreenData::OfGame(tokens, experience));
    // Fires while the game's set-up still stands; the clean-up follows.
    FireIfSet(m_MapGameFinished);
    CleanupMapGame();
    if (tokens > 0)
        Tokens::AddOrRemoveTokens(tokens);
    if (experience > 0)
        Hub::ExperienceManager::AddXP(experience);
    Hub::AdobeAnalyticsActions::OnMapGameTokensEarned(tokens, island, GameType());
    Hub::AdobeAnalyticsActions::OnMapGameXPEarned(experience, island, GameType());
    Hub::TrophyProgress::Add("FIRST_MAP_GAME");
    Hub::DailyGoalsManager::Add("MAPGAME_3");
    Hub::DailyGoalsManager::Add("MAPGAME_5");
    // A type without a row in the table simply matches nothing.
    for (const auto& [type, goal] : DailyGoals) {
        if (type == GameType())
            Hub::DailyGoalsManager::Add(goal);
    }
    CountEveryGameInADay();
}

// The day is 24 hours from the first game counted, not a calendar day. If the window opened at
// 10:00, completing the set at 09:00 the next day earns the trophy. A game at 11:00 that day is 25
// hours in, so the flags are cleared and a new window opens at 11:00 with that game alone.
void MapGameBase::CountEveryGameInADay() const {
    const Ref<Hub::TrophyProgress> trophies = Hub::TrophyProgress::Current();
    if (!trophies)
        return;
    ValueMap& data = trophies->GetTrophyProgressData();
    const DateTime now = Time::UtcNow();
    const Value* started = data.Find(PlayTimeKey);
    if (!started || !started->IsDate())
        data.insert_or_assign(PlayTimeKey, Value(now));
    // Read again from the map, because the entry may have been missing or not a date until the
    // line above wrote it.
    const DateTime windowStart = data.at(PlayTimeKey).AsDate();
    // Marked before counting, so that the game just finished can complete the set.
    data.insert_or_assign(PlayedKey(int(GameType())), Value(true));
    int played = 0;
    for (int type = 1; type <= EveryGameTypeCount; ++type) {
        const Value* flag = data.Find(PlayedKey(type));
        played += flag && flag->BoolOr(false) ? 1 : 0;
    }
    if ((now - windowStart).GetTotalDays() < 1) {
        if (played == EveryGameTypeCount)
            trophies->SetProgress(EveryGameTrophy, 1);
    } else {
        for (int type = 1; type <= EveryGameTypeCount; ++type)
            data.insert_or_assign(PlayedKey(type), Value(false));
        data.insert_or_assign(PlayTimeKey, Value(now));
        // The loop above also cleared this game's flag, so it is set again as the first of the new
        // window.
        data.insert_or_assign(PlayedKey(int(GameType())), Value(true));
    }
    trophies->SaveTrophyProgressData();
}

// Objects are switched to fixed states, not back to what they were: everything in m_HiddenInGame
// ends up active and everything in m_EnabledInGame inactive, so the lists should hold only objects
// for which that is normal outside a game.
void MapGameBase::CleanupMapGame() {
    DeinitialisePlayerCamera();
    // Repeats what DoEndGame has done, because AbortLocalGame comes here without it.
    UnhideAllPlayers();
    ListenForNewcomers(false);
    SetActive(m_HiddenInGame, true);
    SetActive(m_EnabledInGame, false);
    SetInteractable(m_InteractablesDisabledInGame, true);
    for (const Ref<MapGame_OnlyActiveDuringPlay>& object : m_SceneobjectsOnlyVisibleDuringPlay) {
        if (object)
            object->EndGame();
    }
    if (const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance();
        audio && m_OriginalMusicDefinition)
        audio->PlayMusic(m_OriginalMusicDefinition);
    m_EnrolledPlayers.clear();
}

// The new state and the event are in place before listeners run, so they can read both from the
// game. Nothing stops a change to the same state: it notifies again and rebuilds the
// announcements.
void MapGameBase::ChangeGameState(MapGameState newState) {
    m_GameState = newState;
    if (newState == MapGameState::PREGAME && !m_MapGameEvent) {
        if (const Ref<Hub::WorldEventsManager> events = Hub::WorldEventsManager::Instance())
            m_MapGameEvent = events->TryGetNextScheduledMapGameForType(GameType());
    }
    OnGameState_Changed(this);
    GetAnnouncementsForState(newState);
    if (newState == MapGameState::PLAYING) {
        if (const Ref<MapGameManager> manager = MapGameManager::Instance())
            manager->ResetAllMapGameTriggers();
    }
}

void MapGameBase::OnFrame() {
    const float seconds = Time::Delta();
    switch (m_GameState) {
    case MapGameState::PLAYING:
        m_CurrentGameTime += seconds;
        break;
    case MapGameState::PREGAME:
        // Has no floor; the countdown runs on below 0 until something ends the pregame.
        m_PreGameTimer -= seconds;
        break;
    case MapGameState::ENDED:
        if (m_CurrentGameTime > m_EndGameTimer)
            BecomeInactive();
        break;
    case MapGameState::INACTIVE:
        break;
    }
    // Comes after the clocks have moved, so the windows are tested against this frame's time.
    MakeAnnouncements();
}

void MapGameBase::GetAnnouncementsForState(MapGameState newState) {
    Log::Info("[VYX_NETWORK] Getting announcements for state");
    // The index points into the list cleared below, so the two are always reset together.
    m_CurrentAnnouncementIndex = -1;
    m_CurrentStateAnnouncements.clear();
    for (const MapGameAnnouncement& announcement : m_Announcements) {
        if (announcement.State == newState)
            m_CurrentStateAnnouncements.push_back(announcement);
    }
    if (newState == MapGameState::ENDED)
        std::ranges::copy(GetEndGameAnnouncements(),
                          std::back_inserter(m_CurrentStateAnnouncements));
    // MakeAnnouncements takes the first open window, so where windows overlap the smaller time
    // wins. Equal times keep their order, with the scene's general lines ahead of the results
    // lines.
    std::ranges::stable_sort(m_CurrentStateAnnouncements, {},
                             &MapGameAnnouncement::TimeToAnnouncement);
}

// Yields every reached line that allows multiples, then the single best of the rest. At a
// performance of 12, exclusive lines at 0, 10 and 20 give the one at 10, and a multiple line at 5
// comes as well. Reaching a threshold exactly counts, and of two equal exclusive thresholds the
// first stays.
std::vector<MapGameAnnouncement> MapGameBase::GetEndGameAnnouncements() const {
    std::vector<MapGameAnnouncement> picked;
    const EndGameAnnouncement* best = nullptr;
    for (const EndGameAnnouncement& entry : m_EndGameAnnouncements) {
        if (entry.PerformanceThreshold > Performance())
            continue;
        if (entry.CanPickMultiple)
            picked.push_back(entry.Announcement);
        else if (!best || entry.PerformanceThreshold > best->PerformanceThreshold)
            best = &entry;
    }
    if (best)
        picked.push_back(best->Announcement);
    return picked;
}

// The pregame counts down and the other states count up. A line at 30 lasting 15 seconds shows in
// the pregame while the timer goes from 30 down to just above 15, and otherwise from 30 up to just
// below 45.
bool MapGameBase::IsInWindow(const MapGameAnnouncement& announcement) const {
    const float at = announcement.TimeToAnnouncement;
    if (m_GameState == MapGameState::PREGAME)
        return at - announcement.Duration < m_PreGameTimer && m_PreGameTimer <= at;
    return at <= m_CurrentGameTime && m_CurrentGameTime < at + announcement.Duration;
}

bool MapGameBase::HasWindowPassed(const MapGameAnnouncement& announcement) const {
    const float at = announcement.TimeToAnnouncement;
    if (m_GameState == MapGameState::PREGAME)
        return m_PreGameTimer <= at - announcement.Duration;
    // At exactly the closing time a line is neither in its window nor past it, so it stays up
    // until the clock moves on.
    return m_CurrentGameTime > at + announcement.Duration;
}

// Chooses afresh from the clock each frame, so a jump in the time still lands on the right line.
// The line is announced again on every frame of its window, and HideAnnouncement can likewise
// repeat once the window has passed, so overrides of both must bear repeated calls.
void MapGameBase::MakeAnnouncements() {
    if (m_CurrentStateAnnouncements.empty()) {
        // Takes down a line left from an earlier state; clearing the flag makes this happen once
        // and not every frame.
        if (std::exchange(m_JustInCaseAnnouncement, false))
            HideAnnouncement();
        return;
    }
    if (m_CurrentAnnouncementIndex != -1 && HasWindowPassed(m_CurrentAnnouncement))
        HideAnnouncement();
    for (size_t index = 0; index < m_CurrentStateAnnouncements.size(); ++index) {
        const MapGameAnnouncement& announcement = m_CurrentStateAnnouncements[index];
        if (announcement.State != m_GameState || !IsInWindow(announcement))
            continue;
        if (m_CurrentAnnouncementIndex != int(index))
            HideAnnouncement();
        m_CurrentAnnouncement = announcement;
        m_CurrentAnnouncementIndex = int(index);
        if (announcement.SendToAllPlayers)
            AnnounceToServer(announcement.Messsage);
        else
            AnnounceToEnrolledPlayers(announcement.Messsage);
        m_JustInCaseAnnouncement = true;
        return;
    }
}

// Sends nothing: it shows the line on this client whether or not the local player takes part, and
// reaches everybody because each client runs the same announcements.
void MapGameBase::AnnounceToServer(const std::string& message) {
    if (!message.empty())
        Announce(message);
}

void MapGameBase::AnnounceToEnrolledPlayers(const std::string& message) {
    if (!message.empty() && IsLocalPlayerEnrolled())
        Announce(message);
}

std::optional<Vector2> MapGameBase::PlaceReportDue(float& timer, float interval) const {
    const Ref<IslandPlayer> local = GetLocalPlayerIfEnrolled();
    if (m_GameState != MapGameState::PLAYING || !local)
        return std::nullopt;
    // The caller keeps the timer, which stands still outside play. With an interval of 0.1 and
    // frames of 0.04 seconds it reads 0.04, 0.08 and 0.12, so a report falls due on every third
    // frame.
    timer += Time::Delta();
    if (timer <= interval)
        return std::nullopt;
    timer = 0;
    const Vector3 position = local->GetPosition();
    return Vector2{position.x, position.z};
}

void MapGameBase::BeginStartCinematic() {
    if (m_StartCinematic)
        PlayStartCinematic(m_StartCinematic);
    else
        Log::Error("[MapGameBase] Start cinematic was null");
    IsCinematicActive = true;
}

void MapGameBase::PlayStartCinematic(Ref<TimelinePlayer> director) {
    director->SetEnabled(true);
    director->GetObject()->SetActive(true);
    director->Play();
    director->OnStopped.Add(this, &MapGameBase::EndStartCinematic);
}

void MapGameBase::EndStartCinematic(Ref<TimelinePlayer> director) {
    if (director) {
        // Removed at each end because PlayStartCinematic adds it anew at each play.
        director->OnStopped.Remove(this, &MapGameBase::EndStartCinematic);
        director->SetEnabled(false);
        director->GetObject()->SetActive(false);
    } else {
        Log::Error("[MapGameBase] director was null in end start cinematic");
    }
    IsCinematicActive = false;
}

// For participants only. The target is set before the camera is enabled, so it does not take over
// while still following an earlier one.
void MapGameBase::InitialisePlayerCamera() {
    const Ref<IslandPlayer> local = GetLocalPlayerIfEnrolled();
    if (!m_PlayerCamera || !local)
        return;
    // The managed cameras follow the local player's model, which the camera manager tracks.
    m_PlayerCamera->GetObject()->SetActive(true);
    CameraManager::UpdateCameraTarget(*local);
    CameraManager::EnableCamera(m_PlayerCamera);
}

// Does not ask about enrolment, so the camera is also released if the player's flag was cleared in
// the meantime.
void MapGameBase::DeinitialisePlayerCamera() {
    if (!m_PlayerCamera)
        return;
    CameraManager::DisableCamera(m_PlayerCamera);
    m_PlayerCamera->GetObject()->SetActive(false);
}

std::string MapGameBase::IslandName() const {
    return GetObject()->GetScene()->GetName();
}

void MapGameBase::FireIfSet(const Ref<vyxEvent>& designerEvent) {
    if (designerEvent)
        designerEvent->FireEvent(this);
}

}
