/*
 * Lights the spotlights that a difficulty and a seed select and sweeps them along their paths. An
 * update reaches the manager, which filters its lights by threshold, draws positions and switches
 * lights on or off; from then on each light moves itself every frame. Two flags steer a light:
 * m_isActive says it should be lit, m_isMoving that it is sweeping and can catch a player, so a
 * light switched off may still finish its sweep. The manager ignores updates, and a fuse box
 * ignores taps, until its StartGame has run.
 */
#include "world/map_games/spotlight_dodge/spotlight_dodge.h"

#include "engine/animation/animator/animator.h"
#include "engine/ui/text/text.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "network/handlers/lobby_inbound.h"
#include "network/manager/network_manager.h"
#include "world/interaction/player_interactable.h"
#include "world/map_games/leaderboard_screen.h"
#include "world/map_games/map_game_manager.h"
#include "world/map_games/map_game_steps.h"
#include "world/map_games/play_area_components.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE(World::MapGame_ZQV_Spotlight, Engine::Behaviour,
             Fields(m_PathPoints, m_Speed, m_DifficultyThreshold, m_DestinationTolerance,
                    m_ActivationTime, m_GeneratorID))
LUM_DESCRIBE(World::MapGame_ZQV_SpotlightManager, Engine::Behaviour,
             Fields(m_Spotlights, m_LightsSabotagedSFX, m_LightsOnSFX))
LUM_DESCRIBE(World::MapGame_ZQV_SpotlightDeactivator, Engine::Behaviour,
             Fields(m_GeneratorID, m_WorkingSFX))

namespace World {

using namespace NetworkMessages_SpotlightDodge;
using namespace MapGameSteps;

Vector3 MapGame_ZQV_Spotlight::BezierPoint(const std::vector<Vector3>& points, float progress) {
    // Neighbouring segments share an end point, so 4 points make one segment and 7 make two. Fewer
    // than 4 give none, and the first point or zero is returned.
    const int segments = (int(points.size()) - 1) / 3;
    if (segments <= 0)
        return points.empty() ? Vector3::Zero : points.front();
    const float along = std::clamp(progress, 0.f, 1.f) * float(segments);
    // The cap matters at progress 1: with 7 points, along is 2 but the segment stays 1 with t at
    // 1, which is the last point. Progress 0.75 gives along 1.5, so segment 1 at t 0.5.
    const int segment = std::min(int(along), segments - 1);
    const float t = along - float(segment);
    const Vector3& a = points[3 * segment];
    const Vector3& b = points[3 * segment + 1];
    const Vector3& c = points[3 * segment + 2];
    const Vector3& d = points[3 * segment + 3];
    const float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

void MapGame_ZQV_Spotlight::OnStart() {
    // On a curve this is progress per second, a first guess that MoveAlongCurve then corrects. A
    // speed of 4 starts at 0.04.
    m_SpeedFactor = m_Speed / 100;
}

bool MapGame_ZQV_Spotlight::ShownHere() const {
    const Ref<MapGameManager> manager = MapGameManager::Instance();
    const Ref<MapGameBase> game = manager ? manager->GetCurrentMapGame() : nullptr;
    return game && game->IsLocalPlayerEnrolled();
}

void MapGame_ZQV_Spotlight::Hide() {
    GetObject()->SetActive(false);
    m_isMoving = false;
}

void MapGame_ZQV_Spotlight::Activate() {
    if (ShownHere())
        GetObject()->SetActive(true);
    m_isActive = true;
    // A light still finishing its sweep after Deactivate carries on from where it is, without
    // jumping to the start or growing again.
    if (m_isMoving)
        return;
    m_CurrentDestination = 1;
    m_Progress = 0;
    if (m_isTravelingInReverse) {
        // MoveStraight turns round by reversing the point list itself, so that is undone here to
        // make the front the original start. A curve keeps its list and only changes the sign of
        // its step.
        if (m_PathPoints.size() <= 3)
            std::ranges::reverse(m_PathPoints);
        m_isTravelingInReverse = false;
    }
    if (!m_PathPoints.empty())
        GetObject()->SetPosition(m_PathPoints.front());
    if (GetObject()->IsActive())
        StartRoutine(Activation_Routine(), "Activation");
}

Routine MapGame_ZQV_Spotlight::Activation_Routine() {
    float elapsed = 0;
    while (true) {
        elapsed += Time::Delta();
        const float grown = elapsed / m_ActivationTime;
        if (grown >= 1)
            break;
        // Only the width grows, reaching half size at 0.75 of the default 1.5 seconds.
        GetObject()->SetLocalScale({grown, 1, grown});
        co_await NextFrame();
    }
    co_await NextFrame();
    GetObject()->SetLocalScale(Vector3::One);
    // Set last, so a light that is still growing neither moves nor catches anyone.
    m_isMoving = true;
}

void MapGame_ZQV_Spotlight::Deactivate() {
    m_isActive = false;
    // For an enrolled player the light stays visible and hides itself at the next end of its path.
    // For others it goes out at once.
    if (!ShownHere()) {
        StopRoutine("Activation");
        Hide();
    }
}

void MapGame_ZQV_Spotlight::ForceDeactivate() {
    // Stopped first, since the routine would otherwise set m_isMoving again on a light that has
    // been put out.
    StopRoutine("Activation");
    GetObject()->SetActive(false);
    m_isActive = false;
    m_isMoving = false;
}

void MapGame_ZQV_Spotlight::OnFrame() {
    if (m_PathPoints.size() < 2 || !m_isMoving)
        return;
    if (m_PathPoints.size() <= 3)
        MoveStraight(Time::Delta());
    else
        MoveAlongCurve(Time::Delta());
}

void MapGame_ZQV_Spotlight::MoveStraight(float seconds) {
    const Vector3 position = GetObject()->GetPosition();
    if (Vector3::Distance(position, m_PathPoints[m_CurrentDestination]) < m_DestinationTolerance) {
        // With three points the destination goes 1, 2, then 3, which is past the end. The list is
        // then reversed and the destination set to 1, because the light already stands at the new
        // front. Hiding leaves the index past the end, and Activate resets it before the light
        // moves again.
        if (++m_CurrentDestination >= int(m_PathPoints.size())) {
            if (!m_isActive)
                return Hide();
            std::ranges::reverse(m_PathPoints);
            m_CurrentDestination = 1;
            m_isTravelingInReverse = !m_isTravelingInReverse;
        }
    }
    GetObject()->SetPosition(
        Vector3::MoveTowards(position, m_PathPoints[m_CurrentDestination], m_Speed * seconds));
}

void MapGame_ZQV_Spotlight::MoveAlongCurve(float seconds) {
    m_Progress += (m_isTravelingInReverse ? -1 : 1) * m_SpeedFactor * seconds;
    bool turned = false;
    if (m_Progress > 1) {
        m_Progress = 0.99f;
        m_isTravelingInReverse = true;
        turned = true;
    } else if (m_Progress < 0) {
        m_Progress = 0;
        m_isTravelingInReverse = false;
        turned = true;
    }
    // A light that has been switched off leaves only here, at an end of the curve.
    if (turned && !m_isActive)
        return Hide();
    const Vector3 before = GetObject()->GetPosition();
    GetObject()->SetPosition(BezierPoint(m_PathPoints, m_Progress));
    m_LastStepSize = Vector3::Distance(before, GetObject()->GetPosition());
    // Equal steps of progress cover unequal distances on a curve, so the factor is nudged each
    // frame towards m_Speed. At speed 4 and a 0.02 second frame the target is 0.08; a step of 0.05
    // raises a factor of 0.04 to 0.044.
    m_SpeedFactor *= m_LastStepSize < m_Speed * seconds ? 1.1f : 0.9f;
}

void MapGame_ZQV_Spotlight::OnOverlapBegin(Ref<Collider> other) {
    if (!m_isMoving || !m_Manager)
        return;
    const Ref<IslandPlayer> player = PlayerOf(other);
    const Ref<MapGame_ZQV_SpotlightDodge> game = m_Manager->GetMapGame();
    // Each client handles only its own player, so other players crossing the light here have no
    // effect.
    if (!player || player != IslandManager::LocalPlayer() || !game ||
        !game->IsLocalPlayerEnrolled())
        return;
    game->SpotlightHit();
    ++MapGame_ZQV_SpotlightDodge::TimesSpotted;
}

void MapGame_ZQV_SpotlightManager::OnStart() {
    for (const Ref<MapGame_ZQV_Spotlight>& light : m_Spotlights) {
        if (light) {
            // Without a manager a light ignores every overlap.
            light->SetManager(this);
            light->ForceDeactivate();
        }
    }
    Lobby_Inbound::Instance().AddMessageHandler(SPOTLIGHTDODGE_UPDATE_SPOTLIGHTS, this,
                                                &MapGame_ZQV_SpotlightManager::OnSpotlightsUpdated);
}

void MapGame_ZQV_SpotlightManager::OnDestroy() {
    Lobby_Inbound::Instance().RemoveMessageHandler(SPOTLIGHTDODGE_UPDATE_SPOTLIGHTS);
}

void MapGame_ZQV_SpotlightManager::StartGame() {
    m_hasStarted = true;
    m_MapGame = Running<MapGame_ZQV_SpotlightDodge>();
    for (const Ref<MapGame_ZQV_Spotlight>& light : m_Spotlights) {
        // Lights can share a generator; the first one adds the entry and the rest leave it as it
        // is.
        if (light)
            m_Generators.try_emplace(light->GeneratorID(), true);
    }
}

void MapGame_ZQV_SpotlightManager::EndGame() {
    m_hasStarted = false;
    for (const Ref<MapGame_ZQV_Spotlight>& light : m_Spotlights) {
        if (light)
            light->ForceDeactivate();
    }
    m_ActiveSpotlights.clear();
}

bool MapGame_ZQV_SpotlightManager::IsGeneratorActive(int generatorId) const {
    const auto generator = m_Generators.find(generatorId);
    // An id that no light has registered counts as running.
    return generator == m_Generators.end() || generator->second;
}

std::vector<int> MapGame_ZQV_SpotlightManager::Draw(int candidates, int32_t seed) {
    Engine::RandomGenerator random(seed);
    std::vector<int> pool(candidates);
    std::iota(pool.begin(), pool.end(), 0);
    std::vector<int> drawn;
    for (int draw = 0; draw < candidates; ++draw) {
        const int position = random.Next(int(pool.size()));
        // The position within the shrinking pool is kept, not the number stored there, so values
        // can repeat. Three candidates may give 2, 0, 0.
        drawn.push_back(position);
        pool.erase(pool.begin() + position);
    }
    return drawn;
}

void MapGame_ZQV_SpotlightManager::OnSpotlightsUpdated(
    const SpotlightUpdateSpotlightsModel& model) {
    std::vector<Ref<MapGame_ZQV_Spotlight>> candidates;
    for (const Ref<MapGame_ZQV_Spotlight>& light : m_Spotlights) {
        // Candidates keep the order of m_Spotlights, and the drawn positions index this list, so
        // that order must match on every client for the same seed to light the same lights.
        if (light && light->DifficultyThreshold() <= model.m_Difficulty)
            candidates.push_back(light);
    }
    const std::vector<int> drawn = Draw(int(candidates.size()), model.m_RandomNumber);
    const Ref<MapGameManager> manager = MapGameManager::Instance();
    const Ref<MapGameBase> game = manager ? manager->GetCurrentMapGame() : nullptr;
    if (!game || !game->IsLocalPlayerEnrolled() || !m_hasStarted)
        return;
    for (int position = 0; position < int(candidates.size()); ++position) {
        // With draws 2, 0, 0 candidate 1 is never drawn and is switched off, while 2 and 0 are
        // lit.
        if (std::ranges::count(drawn, position) == 0)
            candidates[position]->Deactivate();
    }
    m_ActiveSpotlights.clear();
    for (const int position : drawn) {
        m_ActiveSpotlights.push_back(candidates[position]);
        // Keeps a light that is already lit, or drawn twice, from being activated again.
        if (!candidates[position]->IsActive())
            candidates[position]->Activate();
    }
    // A sabotage therefore lasts only until the next update, which may light the same lights
    // again.
    for (auto& [generator, on] : m_Generators)
        on = true;
    Hub::AudioManager::Play(m_LightsOnSFX);
}

void MapGame_ZQV_SpotlightManager::SabotageSpotlights(int generatorId) {
    for (const Ref<MapGame_ZQV_Spotlight>& light : m_Spotlights) {
        // Goes through all the lights, not just the active ones, so one finishing its last sweep
        // is cut off too.
        if (light && light->GeneratorID() == generatorId)
            light->ForceDeactivate();
    }
    if (const auto generator = m_Generators.find(generatorId); generator != m_Generators.end())
        generator->second = false;
    Hub::AudioManager::Play(m_LightsSabotagedSFX);
}

void MapGame_ZQV_SpotlightDeactivator::OnStart() {
    m_Interactable = GetComponent<PlayerInteractable>();
    if (m_Interactable)
        m_Interactable->OnInteract_PlayerParam.Add(this,
                                                   &MapGame_ZQV_SpotlightDeactivator::OnInteract);
}

void MapGame_ZQV_SpotlightDeactivator::OnDestroy() {
    if (m_Interactable)
        m_Interactable->OnInteract_PlayerParam.Remove(
            this, &MapGame_ZQV_SpotlightDeactivator::OnInteract);
}

void MapGame_ZQV_SpotlightDeactivator::StartGame() {
    m_isActive = true;
    m_MapGame = Running<MapGame_ZQV_SpotlightDodge>();
    Hub::AudioManager::Play(m_WorkingSFX, GetObject()->GetPosition());
}

void MapGame_ZQV_SpotlightDeactivator::OnInteract(Ref<IslandPlayer> player) {
    // The box only forwards the tap; its own state and the lights are left to the game.
    if (m_MapGame && m_isActive)
        m_MapGame->GeneratorUsed(this);
}

}
