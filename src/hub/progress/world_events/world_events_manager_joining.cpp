// Taking the player to an event. These steps are static, because a journey outlasts the manager of
// the scene where it began.

#include "hub/actions/scene_actions.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "hub/progress/world_events/world_events_manager.h"
#include "network/island/network_map_game_handler.h"
#include "network/manager/network_manager.h"
#include "world/map_games/map_game_data_model.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/spawn_beacon.h"
#include "world/travel/island_transition.h"
#include "world/travel/island_transition_manager.h"

namespace Hub {

namespace {

constexpr const char* AttendanceTrophy = "ATTEND_TALEMOOT";

}

// A missing player or beacon skips only the teleport; enrolment goes ahead. Without a game for the
// event's model nothing happens at all.
void WorldEventsManager::JoinHere(const WorldEvent& event) {
    const Ref<IScheduledMapGame> game = IScheduledMapGames::FindGameOf(event->Model);
    if (!game)
        return;
    const Ref<World::SpawnBeacon> beacon = game->GetMapGameSpawnBeacon();
    if (const Ref<World::IslandPlayer> player = World::IslandManager::LocalPlayer();
        player && beacon)
        player->TeleportTo(beacon->GetRandomSpawnLocation());
    EnrolOrBuffer(event, game);
}

// Without a ride nothing is reported and no enrolment is prepared. The handler is registered with
// Forever, not with a manager, since this scene's manager is gone when the ride ends.
void WorldEventsManager::TravelTo(const WorldEvent& event) {
    const Ref<World::IslandTransition> ride =
        World::IslandTransitionManager::Instance()->ChangeSceneToWorldEvent(event->Model);
    const Ref<World::MapGameDataModel> model = event->Model.As<World::MapGameDataModel>();
    if (!ride)
        return;
    if (model)
        AdobeAnalyticsActions::OnWorldEventLaunchedFromMenu(event->GetSceneName(),
                                                            model->GetMapGameType());
    // For a special event this only keeps its model alive until the ride is over.
    ride->OnTransitionFinished.Add(Forever, [event] { EnrolWhenConnected(event); });
}

// Runs after arrival, so the game is looked up in the new scene. When the server is not yet
// connected, the enrolment is put off until it is.
void WorldEventsManager::EnrolWhenConnected(const WorldEvent& event) {
    const Ref<IScheduledMapGame> game = IScheduledMapGames::FindGameOf(event->Model);
    if (!game)
        return;
    if (NetworkManager::Instance()->IsConnectedToGameServer()) {
        EnrolOrBuffer(event, game);
        return;
    }
    // The wait belongs to the present scene's manager; without one, nothing is scheduled. The
    // handler removes this manager's handlers from the event before enrolling, so a later
    // reconnection does not enrol again. The game is tested once more because it may have gone
    // while waiting.
    if (const Ref<WorldEventsManager> manager = Instance())
        NetworkManager::OnGameServerConnectedEvent.Add(manager, [manager, event, game] {
            NetworkManager::OnGameServerConnectedEvent.RemoveAllOf(manager);
            if (game)
                EnrolOrBuffer(event, game);
        });
}

// A game that can take the player now is enrolled in at once. Otherwise it becomes the one
// buffered game, replacing any earlier one, and the timer starts from m_EnrolBufferTimeout: at 30,
// OnFrame gives up after about 30 seconds.
void WorldEventsManager::EnrolOrBuffer(const WorldEvent& event, Ref<IScheduledMapGame> game) {
    if (game->CanEnrolPlayer()) {
        Enrol(event, game);
        return;
    }
    m_BufferedMapGame = game;
    m_EnrolBufferTimer = Instance()->m_EnrolBufferTimeout;
    ListenOnce(game->OnGameState_Changed, &OnBufferedGameStateChanged);
}

// Ignores a game that is no longer the buffered one, because its wait ran out or another join
// replaced it, and states in which the player still cannot enrol.
void WorldEventsManager::OnBufferedGameStateChanged(Ref<IScheduledMapGame> game) {
    if (game != m_BufferedMapGame || !game->CanEnrolPlayer())
        return;
    ClearEnrolBuffer();
    game->OnGameState_Changed.Remove(&OnBufferedGameStateChanged);
    // The handler is given only the game, so the event has to come from there and not from the
    // original join.
    const WorldEvent event = game->GetMapGameEvent();
    if (!event)
        Log::Error(
            "[World Events Manager] We got a null map game event. This might break the system.");
    Enrol(event, game);
}

// Leaves the state handler subscribed. That handler compares its game with m_BufferedMapGame, so
// emptying this is what ends the wait.
void WorldEventsManager::ClearEnrolBuffer() {
    m_BufferedMapGame = nullptr;
    m_EnrolBufferTimer = 0;
}

// The enrolment is recorded as soon as the message is sent, without waiting for a reply.
void WorldEventsManager::Enrol(const WorldEvent& event, Ref<IScheduledMapGame> game) {
    NetworkMapGameHandler::Send_Enroll_Message();
    RecordEnrolment(event, game);
}

// Here the game itself reports the enrolment, so it is only recorded and no message is sent. A
// game without an event is ignored.
void WorldEventsManager::OnEnrolledByMapGame(Ref<IScheduledMapGame> game) {
    if (const WorldEvent event = game->GetMapGameEvent())
        RecordEnrolment(event, game);
}

// The static event and game are set before the popup opens and OnEventEnroll is raised, so
// listeners that ask for the enrolment see the new one. Without a manager it is still recorded,
// but nobody is told.
void WorldEventsManager::RecordEnrolment(const WorldEvent& event, Ref<IScheduledMapGame> game) {
    m_PlayerEnrolledEvent = event;
    m_PlayerEnrolledMapGame = game;
    ListenOnce(game->OnLocalPlayer_Unenrolled, &OnEnrolmentEnded);
    ListenOnce(game->OnGameEnd_WithReference, &OnEnrolmentEnded);
    if (const Ref<WorldEventsManager> manager = Instance()) {
        manager->OpenPopup();
        manager->OnEventEnroll(event, game);
    }
}

// Leaving and the game's end both lead here, so whichever comes first removes both handlers. If
// the player has since enrolled in game B, a late end of game A stops at the comparison and leaves
// B's enrolment standing.
void WorldEventsManager::OnEnrolmentEnded(Ref<IScheduledMapGame> game) {
    game->OnLocalPlayer_Unenrolled.Remove(&OnEnrolmentEnded);
    game->OnGameEnd_WithReference.Remove(&OnEnrolmentEnded);
    if (game != m_PlayerEnrolledMapGame)
        return;
    m_PlayerEnrolledEvent = nullptr;
    m_PlayerEnrolledMapGame = nullptr;
}

bool WorldEventsManager::IsEventJoinable() {
    const Ref<WorldEventsManager> manager = Instance();
    if (!manager)
        return true;
    const WorldEvent event = manager->GetNextSpecialEvent();
    return event && event->IsJoinable();
}

bool WorldEventsManager::IsOnEventIsland() {
    return Scenes::GetActive()->GetName() == EVENT_ISLAND_NAME;
}

// A forced load skips the check for being on the island already and for a joinable event. Where no
// transition manager exists, the scene is loaded directly.
void WorldEventsManager::LoadEventIsland(bool a_ForceLoad) {
    if (!a_ForceLoad && !CanGoToEventIsland())
        return;
    if (const Ref<World::IslandTransitionManager> rides =
            World::IslandTransitionManager::Instance())
        rides->ChangeScene(EVENT_ISLAND_NAME);
    else
        LoadSceneAssetBundle::LoadScene(EVENT_ISLAND_NAME);

    // Counted on departure, not on arrival. Progress is added only while the trophy has no entry,
    // so later trips add nothing.
    const Ref<TrophyProgress> trophies = TrophyProgress::Current();
    if (trophies && !trophies->GetTrophyProgressData().contains(AttendanceTrophy))
        trophies->AddProgress(AttendanceTrophy, 1);
}

}
