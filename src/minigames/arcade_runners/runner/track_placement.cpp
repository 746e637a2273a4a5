/*
 * Places obstacles, coin lines and power-ups on track that is already laid, letting physics rays
 * decide what fits. SegmentAbove finds the piece at a point, its layout supplies an open lane, and
 * IsBlocked then looks for obstacles on both sides of the chosen spot. Obstacles are held back by
 * distance, coins and power-ups by play time. Obstacles are placed first in a frame, because
 * pickups must find room between them.
 */
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "minigames/arcade_runners/runner/pickup.h"
#include "minigames/arcade_runners/runner/player_controller.h"
#include "minigames/arcade_runners/runner/runner_manager.h"
#include "minigames/arcade_runners/runner/track_generator.h"

namespace ArcadeRunners::KRVRunner {
namespace {

/// How far up the ray that finds the segment under a new obstacle looks.
constexpr float ObstacleSegmentProbe = 100;
/// The same for an egg and a power-up.
constexpr float CoinSegmentProbe = 3;
constexpr float PowerupSegmentProbe = 10;
/// How far before and after a pickup its clearance rays look.
constexpr float PickupClearanceRange = 8;

}

Vector3 TrackGenerator::RunnerForward() const {
    return m_PlayerController ? m_PlayerController->GetObject()->GetForward() : Vector3::Forward;
}

// Looks for the TrackSegment only on the direct parent of the collider that was hit, so a floor
// collider has to be an immediate child of its piece. Any other hit gives null, as a miss does.
Ref<TrackSegment> TrackGenerator::SegmentAbove(Vector3 from, float range, LayerMask layers) const {
    const Vector3 up = m_PlayerController ? m_PlayerController->GetObject()->GetUp() : Vector3::Up;
    const std::optional<RayHit> hit = Physics3D::Raycast(Ray(from, up), range, layers);
    if (!hit)
        return nullptr;
    const Ref<SceneObject> parent = hit->collider->GetObject()->GetParent();
    return parent ? parent->GetComponent<TrackSegment>() : nullptr;
}

bool TrackGenerator::IsBlocked(Vector3 from, Vector3 forward, float range, LayerMask layers) const {
    return Physics3D::Raycast(Ray(from, forward), range, layers).has_value();
}

// Must run again whenever m_CurrEnvironment changes. It drops empty references, which lets
// SpawnObstacle use the entries without testing them.
void TrackGenerator::RebuildValidObstacles() {
    m_ValidObstacles.clear();
    for (const Ref<Obstacle>& obstacle : m_ObstacleTemplates) {
        if (obstacle && obstacle->IsValidForEnvironment(m_CurrEnvironment))
            m_ValidObstacles.push_back(obstacle);
    }
}

void TrackGenerator::GenerateObstacles() {
    const float limit = m_Manager->GetCurrentGenerationLimit();
    const float last =
        m_Obstacles.empty() || !m_Obstacles.back() ? 0 : m_Obstacles.back()->GetPosition().z;
    // Spacing shrinks evenly with play time and then stays at the minimum. With 20, 7 and 350
    // seconds, 175 seconds gives 0.5 and a spacing of 13.5.
    const float progress = std::clamp(
        m_Manager->GetCurrentPlayTime() / m_TimeToMinDistanceBetweenObstacles, 0.0f, 1.0f);
    m_CurrentDistanceBetweenObstacles =
        std::lerp(m_InitialDistanceBetweenObstacles, m_MinDistanceBetweenObstacles, progress);
    // Measures from the farther of the last obstacle and the last blocked attempt. With a limit of
    // 100, a last obstacle at 85 and a spacing of 13.5, the gap of 15 is enough.
    if (limit - std::max(last, m_LastObstacleDistance) <= m_CurrentDistanceBetweenObstacles)
        return;

    const Vector3 runner = m_PlayerController->GetObject()->GetPosition();
    const Ref<TrackSegment> segment =
        SegmentAbove({runner.x, runner.y, limit}, ObstacleSegmentProbe, LayerMask::All);
    // Nothing is recorded on this return, so the next frame tries again at its own limit.
    if (!segment || segment->isCheckpoint || segment->containsObstacles)
        return;

    const int lane = segment->GetPositionForObstacle();
    // Start and end pieces take no centred obstacle, which would stand in the middle whatever
    // lanes they leave open.
    const bool atAnEnd = segment->m_Plot == Plot::Start || segment->m_Plot == Plot::End;
    const Ref<Obstacle> placed = SpawnObstacle(lane, limit, atAnEnd);
    // A centred obstacle ignores its lane and never gets a companion.
    if (!placed || placed->isCentered || Random::Value() >= m_TrySpawnDoubleObstacleChance)
        return;
    // Drawing the same lane again means no second obstacle. With three open lanes that happens one
    // time in three, so a chance of 0.5 leads to a second attempt in about a third of cases; a
    // layout with one open lane never gets one.
    if (const int other = segment->GetPositionForObstacle(); other != lane)
        SpawnObstacle(other, limit, true);
}

// Returns the template that was chosen, not the placed copy, which goes into m_Obstacles. Null
// means that no obstacle was valid or that the spot was blocked.
Ref<Obstacle> TrackGenerator::SpawnObstacle(int lane, float z, bool a_DontSpawnCentred) {
    if (m_ValidObstacles.empty())
        return nullptr;
    Ref<Obstacle> chosen = Random::Pick(m_ValidObstacles);
    // Draws again from the obstacles that are not centred, and gives up when there are none.
    if (a_DontSpawnCentred && chosen->isCentered) {
        std::vector<Ref<Obstacle>> sideways;
        for (const Ref<Obstacle>& obstacle : m_ValidObstacles) {
            if (!obstacle->isCentered)
                sideways.push_back(obstacle);
        }
        if (sideways.empty())
            return nullptr;
        chosen = Random::Pick(sideways);
    }
    const float x = chosen->isCentered ? 0 : float(lane) * m_DistanceBetweenLanes;
    const float length = chosen->GetApproxObstacleLength();
    // Each ray starts one obstacle length to one side and passes over the spot to half the spacing
    // on the other. With a spacing of 13.5 and a length of 2 the range is 8.75, so the forward ray
    // covers z - 2 to z + 6.75 and the backward one mirrors it.
    const float range = m_CurrentDistanceBetweenObstacles * 0.5f + length;
    const Vector3 forward = RunnerForward();
    if (IsBlocked({x, m_PickupSpawnHeightDefault, z - length}, forward, range, ObstacleLayer()) ||
        IsBlocked({x, m_PickupSpawnHeightDefault, z + length}, -forward, range, ObstacleLayer())) {
        // Remembering the blocked spot makes GenerateObstacles wait until the limit is a full
        // spacing beyond it, instead of trying again every frame.
        m_LastObstacleDistance = z + length;
        return nullptr;
    }
    const Ref<Obstacle> placed = Instantiate(chosen, {x, 0, z}, Quaternion(), GetObject());
    m_Obstacles.push_back(placed->GetObject());
    return chosen;
}

void TrackGenerator::GenerateCoins() {
    const float playTime = m_Manager->GetCurrentPlayTime();
    if (playTime < timeToGenerateCoins)
        return;
    // The line starts half the generation distance short of the limit: a limit of 100 and a
    // distance of 80 give z 60. Five eggs spaced by 4 then stand at 60, 64, 68, 72 and 76.
    float z = m_Manager->GetCurrentGenerationLimit() - m_Manager->GetGenerationDistance() * 0.5f;
    int lane = 0;
    Ref<TrackSegment> previous;
    bool started = false;
    for (int attempt = 0; float(attempt) < m_CoinsPerLine; ++attempt) {
        const Ref<TrackSegment> segment =
            SegmentAbove({float(lane), 0, z}, CoinSegmentProbe, TrackSegmentLayer());
        if (!segment)
            continue;
        if (!started)
            lane = segment->GetPositionForObstacle();
        // The line keeps its lane from piece to piece and changes only where the new piece closes
        // it. An egg line on lane 1 of a Left piece, for instance, draws -1 or 0 on reaching a
        // Right piece.
        if (segment != previous) {
            if (!segment->IsLineEmpty(lane))
                lane = segment->GetPositionForObstacle();
            previous = segment;
        }
        if (const Ref<SceneObject> egg = GeneratePickup(m_CoinTemplate, lane, z))
            m_Coins.push_back(egg);
        started = true;
        // Moves on even when the egg found no room, so an obstacle leaves a gap in the line and
        // does not shift it.
        z += m_PickupSeparationDistance;
    }
    // Set whether or not an egg was placed, so a failed line also waits its full time.
    timeToGenerateCoins = playTime + m_TimeBetweenCoinLines;
}

void TrackGenerator::GeneratePowerups() {
    const float playTime = m_Manager->GetCurrentPlayTime();
    if (playTime < timeToGeneratePowerup || m_PowerupTemplates.empty())
        return;
    const float z =
        m_Manager->GetCurrentGenerationLimit() - m_Manager->GetGenerationDistance() * 0.5f;
    const Ref<SceneObject> sensor = m_PlayerController->GetColliderTransform();
    const float x = sensor ? sensor->GetPosition().x : 0;
    const Ref<TrackSegment> segment =
        SegmentAbove({x, 0, z}, PowerupSegmentProbe, TrackSegmentLayer());
    if (!segment)
        return;
    const int lane = segment->GetPositionForObstacle();
    const Ref<KRVPickup> chosen = Random::Pick(m_PowerupTemplates);
    if (const Ref<SceneObject> placed = GeneratePickup(chosen->GetObject(), lane, z)) {
        m_Powerups.push_back(placed);
        // Unlike the coin timer, this one moves only after a successful placement, so a power-up
        // that found no piece or no room is tried again on the next frame.
        timeToGeneratePowerup =
            playTime + Random::Range(m_MinTimeForNextPowerup, m_MaxTimeForNextPowerup);
    }
}

// Tries the default height, then the low and the high one (3, 2 and 5.25), and uses the first
// without an obstacle near. Returns null when all three are blocked or there is no template. The
// caller has to store the result in its list, since that is how the pickup is later destroyed.
Ref<SceneObject> TrackGenerator::GeneratePickup(Ref<SceneObject> pickupTemplate, int lane,
                                                float z) {
    if (!pickupTemplate)
        return nullptr;
    const float x = float(lane) * m_DistanceBetweenLanes;
    const Vector3 forward = RunnerForward();
    for (const float height :
         {m_PickupSpawnHeightDefault, m_PickupSpawnHeightLow, m_PickupSpawnHeightHigh}) {
        // With a separation of 4 and a range of 8, the two rays cover z - 4 to z + 4, once from
        // each end.
        const bool blocked = IsBlocked({x, height, z - m_PickupSeparationDistance}, forward,
                                       PickupClearanceRange, ObstacleLayer()) ||
                             IsBlocked({x, height, z + m_PickupSeparationDistance}, -forward,
                                       PickupClearanceRange, ObstacleLayer());
        if (!blocked)
            return Instantiate(pickupTemplate, {x, height, z}, Quaternion());
    }
    return nullptr;
}

void TrackGenerator::DespawnObstacles() {
    for (const Ref<SceneObject>& obstacle : m_Obstacles) {
        if (obstacle)
            Destroy(obstacle);
    }
    // With the list empty, GenerateObstacles measures its spacing from m_LastObstacleDistance
    // alone.
    m_Obstacles.clear();
}

}
