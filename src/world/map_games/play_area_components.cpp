/*
 * Arena pieces for map games, most of them driven through StartGame and EndGame. In the
 * out-of-bounds volume and the speed tracker those calls set m_isActive, which decides what the
 * overlap and frame callbacks do. The volume lists the players who enter during play and sends
 * them to a random point when it ends. The tracker keeps a sliding window of samples for the
 * players enrolled at the start and averages them on request. The start places, the selector and
 * the goal arrow keep no such flag.
 */
#include "world/map_games/play_area_components.h"

#include "engine/render/camera.h"
#include "world/interaction/random_points.h"
#include "world/map_games/map_game_manager.h"
#include "world/map_games/map_game_steps.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"

LUM_DESCRIBE(World::MapGame_OnlyActiveDuringPlay, Engine::Behaviour,
             Fields(m_PlayerBasedVisibility, m_MinimumPlayersRequired, m_MaxPlayers,
                    m_ForceDeactivateOnAwake))
LUM_DESCRIBE(World::MapGame_PlayerOOBVolume, Engine::Behaviour)
LUM_DESCRIBE(World::MapGame_PlayerStartManager, Engine::Behaviour,
             Fields(m_StartPositions, m_LocalPositionList))
LUM_DESCRIBE_RECORD(World::PlayerBasedSelection, Fields(m_MinPlayers, m_MaxPlayers, m_Selection))
LUM_DESCRIBE(World::MapGame_PlayerBasedSelector, Engine::Behaviour, Fields(m_PossibleSelections))
LUM_DESCRIBE(World::MapGame_PlayerAverageSpeedTracker, Engine::Behaviour, Fields(m_DurationToTrack))
LUM_DESCRIBE(World::MapGame_UI_GoalIndicator, Engine::Behaviour,
             Fields(m_GoalPosition, m_Indicator, m_RotationOffset, m_Player))

namespace World {

void MapGame_OnlyActiveDuringPlay::OnCreate() {
    // StartGame sets m_isActive before it activates the object, so if creation runs only on that
    // activation, the object is not switched off again here.
    if (m_ForceDeactivateOnAwake && !m_isActive)
        GetObject()->SetActive(false);
}

void MapGame_OnlyActiveDuringPlay::StartGame(int numPlayers) {
    // Both ends are included: with the defaults of 0 and 20, a count of 20 shows the object and 21
    // leaves it as it was.
    if (m_PlayerBasedVisibility &&
        (numPlayers < m_MinimumPlayersRequired || numPlayers > m_MaxPlayers))
        return;
    m_isActive = true;
    GetObject()->SetActive(true);
}

void MapGame_OnlyActiveDuringPlay::EndGame() {
    GetObject()->SetActive(false);
    m_isActive = false;
}

void MapGame_PlayerOOBVolume::OnStart() {
    m_MoveTarget = GetComponent<PointInRadius>();
}

void MapGame_PlayerOOBVolume::EndGame() {
    MovePlayers();
    // From here on a player who enters is sent out at once and not listed.
    m_isActive = false;
}

void MapGame_PlayerOOBVolume::OnOverlapBegin(Ref<Collider> other) {
    const Ref<IslandPlayer> player = MapGameSteps::PlayerOf(other);
    if (!player)
        return;
    // During play an entrant is only noted, and only once, even when several colliders of the same
    // player enter.
    if (!m_isActive)
        MovePlayer(player);
    else if (std::ranges::count(m_Players, player) == 0)
        m_Players.push_back(player);
}

void MapGame_PlayerOOBVolume::OnOverlapEnd(Ref<Collider> other) {
    if (const Ref<IslandPlayer> player = MapGameSteps::PlayerOf(other))
        std::erase(m_Players, player);
}

void MapGame_PlayerOOBVolume::MovePlayer(Ref<IslandPlayer> player) {
    if (player && m_MoveTarget)
        player->SetPosition(m_MoveTarget->GetRandomPointInArea());
}

void MapGame_PlayerOOBVolume::MovePlayers() {
    // Moving a player out ends its overlap, which changes the list.
    for (const Ref<IslandPlayer>& player : std::vector(m_Players))
        MovePlayer(player);
}

void MapGame_PlayerStartManager::StartGame(const std::vector<Ref<IslandPlayer>>& players) {
    // Counts the places given out, not the players looked at, so an empty reference uses up no
    // place: A, null, B with two places puts B on the second.
    size_t next = 0;
    for (const Ref<IslandPlayer>& player : players) {
        if (next >= m_StartPositions.size())
            return;
        if (player)
            player->SetPosition(m_StartPositions[next++]);
    }
}

Ref<SceneObject> MapGame_PlayerBasedSelector::GetSelection(int numPlayers) const {
    for (const PlayerBasedSelection& selection : m_PossibleSelections) {
        // List order decides where ranges overlap: with 1 to 4 before 4 to 8, a count of 4 gives
        // the first.
        if (selection.IsValidSelection(numPlayers))
            return selection.Selection();
    }
    return nullptr;
}

std::vector<Ref<SceneObject>>
MapGame_PlayerBasedSelector::GetAllPossibleSelections(int numPlayers) const {
    std::vector<Ref<SceneObject>> all;
    for (const PlayerBasedSelection& selection : m_PossibleSelections) {
        if (selection.IsValidSelection(numPlayers))
            all.push_back(selection.Selection());
    }
    return all;
}

void MapGame_PlayerAverageSpeedTracker::StartGame() {
    m_isActive = true;
    const Ref<MapGameManager> manager = MapGameManager::Instance();
    m_MapGame = manager ? manager->GetCurrentMapGame() : nullptr;
    m_PlayerSpeedSamples.clear();
    if (!m_MapGame)
        return;
    // Seeds each list with one sample of zero time, so OnFrame can call back() at once. The zero
    // marks that the sample holds no real position yet.
    for (const Ref<IslandPlayer>& player : m_MapGame->EnrolledPlayers())
        m_PlayerSpeedSamples.push_back({player, {VelocitySample{}}});
}

void MapGame_PlayerAverageSpeedTracker::EndGame() {
    m_isActive = false;
    m_PlayerSpeedSamples.clear();
}

void MapGame_PlayerAverageSpeedTracker::OnFrame() {
    if (!m_isActive)
        return;
    const float seconds = Time::Delta();
    for (auto& [player, samples] : m_PlayerSpeedSamples) {
        if (!player)
            continue;
        const Vector3 position = player->GetPosition();
        const VelocitySample& last = samples.back();
        // Against the seed there is no movement to measure; without this test the first frame
        // would count a jump from the origin. The result is taken before push_back, which can move
        // the samples and invalidate `last`.
        const Vector3 moved = last.DeltaTime == 0 ? Vector3::Zero : position - last.Position;
        samples.push_back({position, moved, seconds});
        float tracked = 0;
        for (const VelocitySample& sample : samples)
            tracked += sample.DeltaTime;
        // Drops the oldest samples until the window fits: with a limit of 1 second, three frames
        // of 0.4 make 1.2, so one goes and 0.8 remains. One sample is kept even if it is longer
        // than the limit, since the next frame measures from it.
        while (tracked > m_DurationToTrack && samples.size() > 1) {
            tracked -= samples.front().DeltaTime;
            samples.erase(samples.begin());
        }
    }
}

Vector3
MapGame_PlayerAverageSpeedTracker::GetAverageVelocityOfPlayer(Ref<IslandPlayer> player) const {
    if (!player)
        return Vector3::Zero;
    for (const auto& [tracked, samples] : m_PlayerSpeedSamples) {
        if (tracked != player)
            continue;
        // Divides the whole movement by the whole time, so long frames weigh more: 1 unit in 0.1
        // seconds and 1 in 0.3 give 5 per second, not the mean of the two speeds.
        Vector3 moved;
        float seconds = 0;
        for (const VelocitySample& sample : samples) {
            moved += sample.Velocity;
            seconds += sample.DeltaTime;
        }
        return seconds == 0 ? Vector3::Zero : moved / seconds;
    }
    return Vector3::Zero;
}

void MapGame_UI_GoalIndicator::OnFrame() {
    if (!m_Player)
        m_Player = IslandManager::LocalPlayer();
    if (!m_Indicator || !m_Player)
        return;
    const Vector3 way = (m_Player->GetPosition() - m_GoalPosition).Normalized();
    // A player standing on the goal gives no direction, so the arrow keeps its last rotation.
    if (way == Vector3::Zero)
        return;
    // The direction runs from the goal to the player, and its heading over the ground becomes a
    // turn in the plane of the screen. A yaw of 90 with the offset of -45 turns the arrow by 45
    // degrees about -z.
    const float yaw = Quaternion::LookRotation(way, Vector3::Up).ToEuler().y;
    m_Indicator->SetRotation(Quaternion::AngleAxis(yaw + m_RotationOffset, {0, 0, -1}));
}

}
