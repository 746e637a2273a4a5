/*
 * Keeps a moving stretch of track between a line behind the runner and the manager's generation
 * limit. Each frame of play first lays pieces up to that limit, then puts obstacles, coins and
 * power-ups on them, and last destroys what has dropped behind. The last entry of m_Track decides
 * where the next piece goes and, within a run, its layout, while m_CurrentEnvironmentLength and
 * m_SegmentsUntilNextCheckpoint are the countdowns that choose its kind. Initialise sets this
 * state and lays the opening pieces; it only forgets old references, so ResetInstance destroys the
 * old objects before calling it.
 */
#include "minigames/arcade_runners/runner/track_generator.h"

#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "minigames/arcade_runners/runner/pickup.h"
#include "minigames/arcade_runners/runner/player_controller.h"
#include "minigames/arcade_runners/runner/runner_manager.h"

LUM_DESCRIBE(ArcadeRunners::KRVRunner::TrackGenerator, Engine::Behaviour,
             Fields(m_Manager, m_PlayerController, m_EnvironmentInfo, m_NumStartingingSegments,
                    m_DistanceBetweenLanes, m_OffscreenRemoveDistance,
                    m_MinDistanceBetweenCheckpoints, m_MaxDistanceBetweenCheckpoints,
                    m_InitialDistanceBetweenObstacles, m_MinDistanceBetweenObstacles,
                    m_TimeToMinDistanceBetweenObstacles, m_TrySpawnDoubleObstacleChance,
                    m_CoinsPerLine, m_PickupSpawnHeightDefault, m_PickupSpawnHeightLow,
                    m_PickupSpawnHeightHigh, m_PickupHeightChangeStep, m_PickupSeparationDistance,
                    m_TimeBetweenCoinLines, m_MaxTimeForNextPowerup, m_MinTimeForNextPowerup,
                    m_TrackTemplates, m_ObstacleTemplates, m_CoinTemplate, m_PowerupTemplates),
             Watched(m_CurrentEnvironmentLength, m_CurrentDistanceBetweenObstacles,
                     m_CurrEnvironment, m_SegmentsUntilNextCheckpoint, m_LastObstacleDistance,
                     timeToGeneratePowerup, timeToGenerateCoins),
             Methods(DespawnObstacles))

namespace ArcadeRunners::KRVRunner {
namespace {

/// Where the ground query starts above the point asked about, and how far down it looks.
constexpr float GroundProbeRise = 10;
constexpr float GroundProbeRange = 100;

// Destroys the scene object that holds each component, not just the component, and leaves the list
// empty. Empty references are skipped.
template <class List>
void DestroyAll(List& list) {
    for (const auto& item : list) {
        if (item)
            Destroy(item->GetObject());
    }
    list.clear();
}

// A piece is centred on its z, so half its length is added: a piece of 12 at z 36 ends at 42. The
// halving is done in whole numbers, so only even lengths give the exact end.
float FarEnd(const TrackSegment& segment) {
    return segment.GetObject()->GetPosition().z + float(segment.SegmentLength / 2);
}

}

void TrackGenerator::OnStart() {
    Initialise();
}

void TrackGenerator::OnFrame() {
    // Nothing is laid or removed until the start animation has ended; until then the opening
    // pieces from Initialise are the whole track. This check also covers the later steps, which
    // use both references without testing them again.
    if (!m_Manager || !m_Manager->IsGamePlaying() || !m_PlayerController ||
        !m_PlayerController->HasFinishedStartAnimation())
        return;
    // The track must come first, because the placement steps cast rays at its pieces to find open
    // lanes.
    if (!GenerateTrack())
        return;
    // Obstacles go before coins and power-ups, whose clearance rays look for obstacles already
    // standing.
    GenerateObstacles();
    GenerateCoins();
    GeneratePowerups();
    DestroyOffscreenObjects();
}

void TrackGenerator::Initialise() {
    m_Track.clear();
    m_Obstacles.clear();
    m_Coins.clear();
    m_Powerups.clear();
    m_EnvironmentSegments.clear();

    m_CurrEnvironment = EnvironmentType::Outdoor;
    ResetSegmentsUntilNextCheckpoint();
    // Throws when m_EnvironmentInfo has no outdoor entry, so that entry is a precondition for
    // starting at all.
    ResetCurrentEnvironmentSegmentLength(m_CurrEnvironment);
    m_LastObstacleDistance = 0;
    m_CurrentDistanceBetweenObstacles = m_InitialDistanceBetweenObstacles;

    // Sorts the templates by environment once, so that laying a piece needs only a lookup. A
    // template whose environment has no entry in m_EnvironmentInfo is never laid.
    for (const TrackEnvironment& environment : m_EnvironmentInfo) {
        std::vector<Ref<TrackSegment>>& templates = m_EnvironmentSegments[environment.Environment];
        for (const Ref<TrackSegment>& segment : m_TrackTemplates) {
            if (segment && segment->m_Environment == environment.Environment)
                templates.push_back(segment);
        }
    }
    if (!m_PlayerController)
        m_PlayerController = FindComponent<KRVPlayerController>();

    // The opening pieces are obstacle-free, with all three lanes open. They bypass LayNextSegment
    // and so use up neither the environment's length nor the checkpoint countdown. With four
    // pieces of length 12 they lie at z 0, 12, 24 and 36.
    for (int i = 0; i < m_NumStartingingSegments; ++i) {
        if (const Ref<TrackSegment> segment = InstantiateTrackSegment(
                TemplatesOf(m_CurrEnvironment), Layout::Center, Plot::Middle, true))
            m_InstantiatedTrackSegments.push_back(segment);
    }
    RebuildValidObstacles();
}

// Starts a fresh track in place of the old one. m_InstantiatedTrackSegments has to be emptied
// here, since Initialise appends to it without clearing it.
void TrackGenerator::ResetInstance() {
    DestroyAll(m_InstantiatedTrackSegments);
    DestroyAll(m_Track);
    for (std::vector<Ref<SceneObject>>* list : {&m_Obstacles, &m_Coins, &m_Powerups}) {
        for (const Ref<SceneObject>& object : *list) {
            if (object)
                Destroy(object);
        }
        list->clear();
    }
    // Zero makes the first coin line due at once, whereas the first power-up waits for a random
    // delay counted from the current play time.
    timeToGenerateCoins = 0;
    m_TimeBetweenCoinLines = 2;
    GetObject()->SetPosition({});
    const float playTime = m_Manager ? m_Manager->GetCurrentPlayTime() : 0;
    timeToGeneratePowerup =
        playTime + Random::Range(m_MinTimeForNextPowerup, m_MaxTimeForNextPowerup);
    Initialise();
}

const std::vector<Ref<TrackSegment>>& TrackGenerator::TemplatesOf(EnvironmentType type) const {
    // Static, so that the reference returned for an unknown environment stays valid after the
    // call.
    static const std::vector<Ref<TrackSegment>> none;
    const auto found = m_EnvironmentSegments.find(type);
    return found == m_EnvironmentSegments.end() ? none : found->second;
}

// Unlike TemplatesOf, this throws for an unknown environment, because there is no sensible run
// length to fall back on.
const TrackEnvironment& TrackGenerator::GetEnvironmentInfoByType(EnvironmentType type) const {
    for (const TrackEnvironment& environment : m_EnvironmentInfo) {
        if (environment.Environment == type)
            return environment;
    }
    throw std::runtime_error(
        fmt::format("The runner's track has no environment {}", EnumName(type)));
}

void TrackGenerator::ResetSegmentsUntilNextCheckpoint() {
    m_SegmentsUntilNextCheckpoint =
        Random::Range(m_MinDistanceBetweenCheckpoints, m_MaxDistanceBetweenCheckpoints);
}

void TrackGenerator::ResetCurrentEnvironmentSegmentLength(EnvironmentType type) {
    const TrackEnvironment& environment = GetEnvironmentInfoByType(type);
    m_CurrentEnvironmentLength = Random::Range(environment.MinLength, environment.MaxLength);
}

// Picks among the templates that pass every filter; Layout::None and Plot::None as arguments
// switch their filter off. Checkpoint templates are always left out, so they reach the track only
// through LayNextSegment's own list. Returns null when nothing fits.
Ref<TrackSegment>
TrackGenerator::InstantiateTrackSegment(const std::vector<Ref<TrackSegment>>& templates,
                                        Layout layout, Plot plot, bool excludeObstacles) {
    std::vector<Ref<TrackSegment>> candidates;
    for (const Ref<TrackSegment>& segment : templates) {
        if (segment && !segment->isCheckpoint &&
            (layout == Layout::None || segment->m_Layout == layout) &&
            (plot == Plot::None || segment->m_Plot == plot) &&
            !(excludeObstacles && segment->containsObstacles))
            candidates.push_back(segment);
    }
    if (candidates.empty())
        return nullptr;
    // Despite its name, the callee lays a random piece from whatever list it is given, so ordinary
    // pieces share its positioning.
    return InstantiateCheckpoint(candidates);
}

Ref<TrackSegment>
TrackGenerator::InstantiateCheckpoint(const std::vector<Ref<TrackSegment>>& templates) {
    if (templates.empty())
        return nullptr;
    const Ref<TrackSegment> chosen = Random::Pick(templates);
    float z = 0;
    // Centres are set apart by half of both lengths, so the edges meet: after a piece of 12 at z
    // 36, one of 20 goes to 36 + 16 = 52 and starts at 42, where the other ends. The first piece
    // of a track goes to z 0.
    if (!m_Track.empty() && m_Track.back()) {
        const TrackSegment& last = *m_Track.back();
        z = last.GetObject()->GetPosition().z +
            float((last.SegmentLength + chosen->SegmentLength) / 2);
    }
    const Ref<TrackSegment> laid = Instantiate(chosen, {0, 0, z}, Quaternion(), GetObject());
    m_Track.push_back(laid);
    return laid;
}

// Lays pieces until the far end reaches the limit. With the end at 42, a limit of 60 and pieces of
// 12, two are added, ending at 54 and 66. An empty track counts as done and returns true, as there
// is no last piece to continue from.
bool TrackGenerator::GenerateTrack() {
    while (!m_Track.empty() && m_Track.back() &&
           FarEnd(*m_Track.back()) < m_Manager->GetCurrentGenerationLimit()) {
        if (!LayNextSegment())
            return false;
    }
    return true;
}

// Lays one piece according to m_CurrentEnvironmentLength: 1 or more gives a middle piece or
// checkpoint, 0 the end piece, and -1 the start piece of the other environment. From 2, successive
// calls give middle, middle, end, start. The caller must make sure that m_Track has a valid last
// piece. The countdown moves before a template is sought, so a call that returns false has still
// used its step.
bool TrackGenerator::LayNextSegment() {
    const Layout lastLayout = m_Track.back()->m_Layout;
    Ref<TrackSegment> laid;
    if (m_CurrentEnvironmentLength >= 1) {
        --m_CurrentEnvironmentLength;
        // Indoors the checkpoint countdown is ignored and may run below zero; the checkpoint then
        // comes with the first middle piece outdoors. It takes the place of that middle piece and
        // uses one unit of the run's length.
        if (m_CurrEnvironment == EnvironmentType::Indoor || m_SegmentsUntilNextCheckpoint > 0) {
            laid = InstantiateTrackSegment(TemplatesOf(m_CurrEnvironment), lastLayout, Plot::Middle,
                                           false);
        } else {
            std::vector<Ref<TrackSegment>> checkpoints;
            for (const Ref<TrackSegment>& segment : TemplatesOf(EnvironmentType::Outdoor)) {
                if (segment->isCheckpoint)
                    checkpoints.push_back(segment);
            }
            laid = InstantiateCheckpoint(checkpoints);
            if (laid)
                m_Manager->SetNextCheckpoint(laid);
            ResetSegmentsUntilNextCheckpoint();
        }
    } else if (m_CurrentEnvironmentLength == 0) {
        m_CurrentEnvironmentLength = -1;
        laid =
            InstantiateTrackSegment(TemplatesOf(m_CurrEnvironment), lastLayout, Plot::End, false);
    } else {
        m_CurrEnvironment = m_CurrEnvironment == EnvironmentType::Indoor ? EnvironmentType::Outdoor
                                                                         : EnvironmentType::Indoor;
        ResetCurrentEnvironmentSegmentLength(m_CurrEnvironment);
        // Only a start piece may change the layout freely; the middle and end pieces after it copy
        // the layout of the piece before them.
        laid = InstantiateTrackSegment(TemplatesOf(m_CurrEnvironment), Layout::None, Plot::Start,
                                       false);
        // Has to follow the change of m_CurrEnvironment, which decides which obstacles are valid.
        RebuildValidObstacles();
    }
    if (!laid)
        return false;
    m_InstantiatedTrackSegments.push_back(laid);
    // Counts each piece laid here, including a checkpoint that has just reset the countdown. A
    // draw of 12 therefore stands at 11 afterwards, and the twelfth piece from there is the next
    // checkpoint if it is an outdoor middle piece.
    --m_SegmentsUntilNextCheckpoint;
    return true;
}

// With the runner at z 100 and a distance of 20, whatever has its position below z 80 goes. Each
// loop stops at the first entry still ahead of the line, so it relies on the lists being filled in
// track order.
void TrackGenerator::DestroyOffscreenObjects() {
    const float line = m_PlayerController->GetObject()->GetPosition().z - m_OffscreenRemoveDistance;
    const auto behind = [line](const Ref<SceneObject>& object) {
        return !object || object->GetPosition().z < line;
    };
    while (!m_Track.empty() && (!m_Track.front() || behind(m_Track.front()->GetObject()))) {
        if (m_Track.front())
            Destroy(m_Track.front()->GetObject());
        m_Track.erase(m_Track.begin());
    }
    // The last obstacle is kept even when it is behind, because GenerateObstacles measures the
    // spacing from its position.
    while (m_Obstacles.size() > 1 && behind(m_Obstacles.front())) {
        if (m_Obstacles.front())
            Destroy(m_Obstacles.front());
        m_Obstacles.erase(m_Obstacles.begin());
    }
    for (std::vector<Ref<SceneObject>>* list : {&m_Coins, &m_Powerups}) {
        while (!list->empty() && behind(list->front())) {
            if (list->front())
                Destroy(list->front());
            list->erase(list->begin());
        }
    }
}

// Casts only against the floor colliders of the pieces, so obstacles and pickups cannot be taken
// for ground. For y 0 the ray runs from 10 down to -90. The first piece hit gives the height, and
// y itself comes back when none is hit.
float TrackGenerator::GetGroundHeightAtPosition(float x, float y, float z) {
    // DestroyOffscreenObjects takes pieces out of m_Track only, so this list sheds its empty
    // references here.
    std::erase_if(m_InstantiatedTrackSegments,
                  [](const Ref<TrackSegment>& segment) { return !segment; });
    const Ray down({x, y + GroundProbeRise, z}, Vector3::Down);
    for (const Ref<TrackSegment>& segment : m_InstantiatedTrackSegments) {
        if (const Ref<Collider> floor = segment->GetFloorCollider()) {
            if (const std::optional<RayHit> hit = floor->Raycast(down, GroundProbeRange))
                return hit->point.y;
        }
    }
    return y;
}

float TrackGenerator::GetLengthOfSpawnedSegments() {
    float length = 0;
    for (const Ref<TrackSegment>& segment : m_InstantiatedTrackSegments) {
        if (segment)
            length += float(segment->SegmentLength);
    }
    return length;
}

// Moves one fixed step from the previous height towards the new one. With a step of 0.75, going
// from 3 to 5.25 takes three calls: 3.75, 4.5 and 5.25.
float TrackGenerator::CalculateSteppedHeight(float newHeight, float previousHeight) const {
    if (Math::Approximately(newHeight, previousHeight))
        return newHeight;
    return previousHeight +
           (newHeight > previousHeight ? m_PickupHeightChangeStep : -m_PickupHeightChangeStep);
}

}
