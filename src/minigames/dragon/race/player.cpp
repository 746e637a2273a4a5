/*
 * Runs the racers: their laps and places, the local player's input, the rivals' steering and the
 * catch-up that keeps the field together. Player::Startup creates the dragon and opens the first
 * lap; from then on AddLapCompleted closes one lap and opens the next as triggers are reached. The
 * active states turn keys, buttons or physics probes into climb and dive calls on the shared
 * Character. AIPlayerManager moves dragons directly along x, the direction of the race, and
 * credits laps itself when a move carries one past its trigger.
 */
#include "minigames/dragon/race/player.h"

#include "minigames/dragon/race/game_manager.h"
#include "minigames/dragon/race/hud.h"
#include "minigames/dragon/race/template_manager.h"
#include "minigames/dragon/race/track.h"
#include "minigames/framework/controls/press_button.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(DragonRacing::PlayerStartPosition, Engine::Behaviour, Fields(num))
LUM_DESCRIBE(DragonRacing::PlayerState, Dudu::DisabledWhilePaused)
LUM_DESCRIBE(DragonRacing::PlayerInActiveState, DragonRacing::PlayerState)
LUM_DESCRIBE(DragonRacing::Player, Engine::Behaviour,
             Fields(characterType, characterName, positionNum, lapNum),
             Watched(lapsInfo, isRaceComplete, character))
LUM_DESCRIBE(DragonRacing::LocalPlayer, DragonRacing::Player, Fields(isInteractionEnabled))
LUM_DESCRIBE(DragonRacing::LocalPlayerActiveState, DragonRacing::PlayerState,
             Watched(isDivePressed, isClimbPressed))
LUM_DESCRIBE_ENUM(DragonRacing::AIPlayerDecision, DEFAULT, AVOID_OBSTACLE, COLLECT_SPEED)
LUM_DESCRIBE(DragonRacing::AIPlayer, DragonRacing::Player,
             Fields(lookAheadDistance, lookAheadWidth, lookAheadHeight, withinBoostMin,
                    withinBoostMax, nearObstacleMin, nearObstacleMax),
             Watched(currentDecision))
LUM_DESCRIBE(DragonRacing::AIPlayerActiveState, DragonRacing::PlayerState)
LUM_DESCRIBE(DragonRacing::AIPlayerManager, Engine::Behaviour,
             Fields(waitTime, inFrontDistance, behindDistance), Watched(passedTime))

namespace DragonRacing {
namespace {

/// The player's dragon is drawn over the others.
constexpr int LocalSortingOrder = 4;
/// Of the strip of the dragon's height that finds what flies alongside it.
constexpr float NearSetHeight = 3;
/// Each catch-up move closes this share of a gap.
constexpr float CatchUpShare = 0.75f;

// Matches by substring, so an object whose name merely contains one of the words counts, for
// instance with a number after it. Renaming course objects therefore changes what the rivals react
// to.
bool NameHasAny(const Ref<Collider2D>& collider, std::span<const char* const> words) {
    const std::string& name = collider->GetObject()->GetName();
    return std::ranges::any_of(
        words, [&](const char* word) { return name.find(word) != std::string::npos; });
}

constexpr const char* ObstacleNames[] = {SceneObjectName::OBSTACLE, SceneObjectName::STORM};
constexpr const char* CourseObjectNames[] = {SceneObjectName::SPEED_BOOST,
                                             SceneObjectName::OBSTACLE, SceneObjectName::STORM};

}

void Player::OnCreate() {
    m_GameManager = DragonRacingGameManager::Instance();
}

// Needs characterType, characterName and positionNum set beforehand, as they choose the dragon,
// its name and its starting place. The subclasses call this before touching character, which does
// not exist until here.
void Player::Startup() {
    const Ref<Template> dragonTemplate =
        DragonRacingTemplateManager::Instance()->GetCharacterSceneTemplate(characterType);
    const Ref<SceneObject> start = m_GameManager->StartPositionTransform(positionNum);
    const Ref<SceneObject> dragon =
        Instantiate(dragonTemplate, m_GameManager->environmentTransform);
    dragon->SetName(characterName + " Dragon");
    dragon->SetPosition(start->GetPosition());
    character = dragon->GetComponent<Character>();
    character->player = this;
    const auto& triggers = m_GameManager->trackLapTriggers;
    if (triggers.size() < 2)
        throw std::logic_error("A racer needs a course with at least two lap triggers");
    // The first lap runs from the racer's own start position to the second trigger; the one at
    // index 0 is not waited for.
    nextLapTrigger = triggers[1];
    startLapPosition = start->GetPosition();
    endLapPosition = nextLapTrigger->GetObject()->GetPosition();
    // No lap is on record yet, so RaceTime gives 0 as the first start time.
    OpenLap(lapNum, RaceTime());
}

void Player::OpenLap(int num, float startTime) {
    lapsInfo.push_back({.num = num, .startTime = startTime});
}

// Tells the caller whether the place changed, and raises the event only then. After the finish the
// place is frozen, so racers still flying cannot alter a result.
bool Player::SetPosition(int value) {
    if (value == positionNum || isRaceComplete)
        return false;
    positionNum = value;
    onPositionChanged(this);
    return true;
}

bool Player::HasCompletedLap(int lap) const {
    return std::ranges::find(lapsInfo, lap, &PlayerLapRaceInfo::num) != lapsInfo.end();
}

// The reference points into lapsInfo, so it must not be kept past the next OpenLap, whose
// push_back may move the records.
const PlayerLapRaceInfo& Player::GetLapInfo(int lap) const {
    const auto found = std::ranges::find(lapsInfo, lap, &PlayerLapRaceInfo::num);
    if (found == lapsInfo.end())
        throw std::out_of_range(fmt::format("{} has no record of lap {}", characterName, lap));
    return *found;
}

// A trigger counts once per racer. That matters because one crossing can be reported twice, by
// contact and by AIPlayerManager::MoveTo, and because a dragon moved back may cross the same
// trigger again.
void Player::AddLapCompleted(Ref<LapTrigger> trigger) {
    if (lapsInfo.empty() || lapsInfo.back().isComplete ||
        std::ranges::find(collectedLapTriggeers, trigger) != collectedLapTriggeers.end())
        return;
    collectedLapTriggeers.push_back(trigger);
    // The track is looped before GetNextLapTrigger is asked below, so that the last trigger can
    // have a successor.
    if (m_GameManager->IsLastLapTrigger(trigger))
        m_GameManager->LoopTrack();
    // Only the racer in last place gives up a track, as the others are ranked ahead of it, and
    // more than two tracks must be standing. The trigger must also belong to a Track.
    if (IsLastPlace() && m_GameManager->TrackCount() > 2 &&
        trigger->GetObject()->GetComponentInParent<Track>(Search::WithInactive))
        m_GameManager->RemoveLastTrack();

    nextLapTrigger = m_GameManager->GetNextLapTrigger(trigger);
    // The new lap starts where the old one ended, so this has to run before endLapPosition is
    // overwritten.
    startLapPosition = endLapPosition;
    endLapPosition = nextLapTrigger->GetObject()->GetPosition();

    const float now = m_GameManager->sessionData.passedTime;
    PlayerLapRaceInfo& lap = lapsInfo.back();
    lap.endTime = now;
    lap.position = positionNum;
    lap.isComplete = true;
    // Copied out because OpenLap below grows the vector and may leave the lap reference dangling.
    const int completed = lap.num;
    // Handlers run while lapNum still names the lap just flown; it moves on afterwards. With a
    // lapTotal of 3, crossing with lapNum 3 ends the race and then opens lap 4. Later crossings
    // keep adding records but raise no more events.
    if (!isRaceComplete) {
        if (lapNum == m_GameManager->levelData.lapTotal)
            SetRaceCompleted();
        else
            SetLapCompleted();
    }
    lapNum = completed + 1;
    OpenLap(lapNum, now);
}

void Player::SetLapCompleted() {
    onLapCompleted(this);
}

// The flag goes up first, so handlers of both events already see the race as complete. The last
// lap is reported before the race itself.
void Player::SetRaceCompleted() {
    isRaceComplete = true;
    onLapCompleted(this);
    character->SetState<CharacterRaceCompleteState>();
    onRaceCompleted(this);
}

// Decided by the object's type, so there is no flag to keep in step.
bool Player::IsLocal() const {
    return dynamic_cast<const class LocalPlayer*>(this) != nullptr;
}

// Places count from 1 and the local player is not among the opponents: with three opponents, last
// place is 4.
bool Player::IsLastPlace() const {
    return positionNum == m_GameManager->levelData.opponentTotal + 1;
}

bool Player::IsFinalLap() const {
    return lapNum == m_GameManager->levelData.lapTotal;
}

bool Player::IsPastNextLapTrigger() const {
    return nextLapTrigger &&
           character->WorldPosition().x >= nextLapTrigger->GetObject()->GetPosition().x;
}

// The share of the current lap flown, along x alone: from 100 to 300, a dragon at 150 gives 0.25.
// It is 0 behind the start and can exceed 1 until the lap is credited, so callers that need an
// upper limit clamp it. A lap of no length gives 0 instead of a division by zero.
float Player::LapPosition() const {
    const float length = endLapPosition.x - startLapPosition.x;
    if (length == 0)
        return 0;
    return std::max(0.0f, character->WorldPosition().x - startLapPosition.x) / length;
}

// Sums finished laps only, and leaves out those flown after the race's last lap, so the total
// stands still once the race is over.
float Player::RaceTime() const {
    const int lapTotal = m_GameManager ? m_GameManager->levelData.lapTotal : 0;
    float total = 0;
    for (const PlayerLapRaceInfo& lap : lapsInfo)
        if (lap.isComplete && lap.num <= lapTotal)
            total += lap.PassedTime();
    return total;
}

void LocalPlayer::Startup() {
    Player::Startup();
    character->isPositionBounded = true;
    character->SetSortingLayer(SortingLayerName::DEFAULT, LocalSortingOrder);
}

void LocalPlayer::Pause() {
    SetEnabled(false);
    isInteractionEnabled = false;
}

void LocalPlayer::Resume() {
    SetEnabled(true);
    isInteractionEnabled = true;
}

bool LocalPlayerActiveState::IsDiveKeyHeld() {
    return Input::IsHeld(Key::Down) || Input::IsHeld(Key::Right) || Input::IsHeld(Key::S) ||
           Input::IsHeld(Key::K);
}

bool LocalPlayerActiveState::IsClimbKeyHeld() {
    return Input::IsHeld(Key::Up) || Input::IsHeld(Key::Left) || Input::IsHeld(Key::W) ||
           Input::IsHeld(Key::I);
}

// The on-screen controls are optional: without a manager or a HUD, playerControls stays empty and
// only the keys steer.
void LocalPlayerActiveState::OnCreate() {
    m_Player = GetComponent<LocalPlayer>();
    if (const auto manager = DragonRacingGameManager::Instance())
        playerControls = manager->hud ? manager->hud->playerControls : nullptr;
}

void LocalPlayerActiveState::Startup() {
    m_Player->character->SetState<CharacterFlyingState>();
}

// Key and button are merged into one held state per direction, and the dragon and the events hear
// only of changes. Holding the key while letting go of the button therefore does not stop a dive.
// While interaction is off nothing is polled, so a release made then is noticed on the first frame
// after it returns.
void LocalPlayerActiveState::OnFrame() {
    if (!m_Player->isInteractionEnabled)
        return;
    const Ref<Character> dragon = m_Player->character;
    const bool dive = IsDiveKeyHeld() || (playerControls && playerControls->diveButton &&
                                          playerControls->diveButton->isPressed);
    if (dive != isDivePressed) {
        isDivePressed = dive;
        dive ? dragon->StartDiving() : dragon->StopDiving();
        dive ? m_Player->onControlPressed() : m_Player->onControlReleased();
    }
    const bool climb = IsClimbKeyHeld() || (playerControls && playerControls->climbButton &&
                                            playerControls->climbButton->isPressed);
    if (climb != isClimbPressed) {
        isClimbPressed = climb;
        climb ? dragon->StartClimbing() : dragon->StopClimbing();
        climb ? m_Player->onControlPressed() : m_Player->onControlReleased();
    }
}

void AIPlayer::Startup() {
    Player::Startup();
    character->isPositionBounded = false;
}

// Uses the dragon at once, so AIPlayer::Startup must have run before this state is added.
void AIPlayerActiveState::OnCreate() {
    m_Player = GetComponent<AIPlayer>();
    m_Player->character->SetState<CharacterFlyingState>();
}

// Also forgets the target, so the next obstacle or boost considered gets a newly drawn distance.
void AIPlayerActiveState::FlyLevel() {
    m_Player->currentDecision = AIPlayerDecision::DEFAULT;
    m_Player->targetCollider = {};
    m_Player->character->StopDiving();
    m_Player->character->StopClimbing();
}

// Picks one action from what lies ahead: avoid an obstacle, head for a speed boost or fly level.
// Candidates are taken from nearest to farthest, and the first that settles the matter ends the
// search.
void AIPlayerActiveState::Decide() {
    AIPlayer& racer = *m_Player;
    Character& dragon = *racer.character;
    const Vector3 position = dragon.WorldPosition();
    const Vector2 p{position.x, position.y};
    const Vector3 extent =
        dragon.currentCollider ? dragon.currentCollider->GetBounds().Size() : Vector3::Zero;
    const float distance = racer.lookAheadDistance;
    const QueryFilter filter(QueryFilter::UsualLayers, Triggers::Hit);

    std::vector<Ref<Collider2D>> candidates;
    // The box is centred lookAheadDistance in front of the dragon, at its height. Overlaps with
    // other names, such as a dragon's, are left out.
    for (const Ref<Collider2D>& collider : Physics2D::Overlap(
             Probe2D::Box({p.x + distance, p.y}, {racer.lookAheadWidth, racer.lookAheadHeight}),
             filter))
        if (NameHasAny(collider, CourseObjectNames))
            candidates.push_back(collider);
    // Ordered by left edge, which is the side a dragon flying along x meets first.
    std::ranges::stable_sort(candidates, {}, [](const Ref<Collider2D>& collider) {
        return collider->GetBounds().Min().x;
    });
    // A strip at the dragon itself, to catch an obstacle that it is already passing above or
    // below.
    const std::vector<Ref<Collider2D>> nearSet =
        Physics2D::Overlap(Probe2D::Box(p, {extent.x, NearSetHeight}), filter);
    if (candidates.empty()) {
        FlyLevel();
        return;
    }

    // Sweeps a box larger than the dragon by nearObstacleDistance, turned to the direction of
    // travel, and keeps the obstacles it meets. A larger drawn distance makes a racer react to
    // obstacles farther off its line.
    const auto obstacleHits = [&](Vector2 direction, float degrees) {
        std::vector<Ref<Collider2D>> kept;
        for (const RayHit2D& hit :
             Physics2D::SweepAll(Probe2D::Box(p,
                                              {extent.x + racer.nearObstacleDistance,
                                               extent.y + racer.nearObstacleDistance},
                                              degrees),
                                 direction, distance, filter))
            if (NameHasAny(hit.collider, ObstacleNames))
                kept.push_back(hit.collider);
        return kept;
    };

    for (const Ref<Collider2D>& candidate : candidates) {
        const Ref<SceneObject> object = candidate->GetObject();
        const Ref<SceneObject> center = object->FindChild("center");
        const Vector3 reference = center ? center->GetPosition() : object->GetPosition();
        const float dy = p.y - reference.y;

        if (NameHasAny(candidate, ObstacleNames)) {
            // Drawn again only when this obstacle is not already the target, so the margin holds
            // steady during one avoidance. It must be set before obstacleHits, which reads it.
            if (racer.currentDecision != AIPlayerDecision::AVOID_OBSTACLE ||
                racer.targetCollider != candidate)
                racer.nearObstacleDistance =
                    Dudu::RandomUtil::GetRange(racer.nearObstacleMin, racer.nearObstacleMax);
            const Vector3 facing = dragon.GetObject()->GetRight();
            const auto hits = obstacleHits(Vector2(facing.x, facing.y).Normalized(),
                                           dragon.GetObject()->GetRotation().z);
            // Steers only if this candidate is the first obstacle kept from the sweep along the
            // dragon's heading.
            if (!hits.empty() && hits.front() == candidate) {
                racer.targetCollider = candidate;
                racer.currentDecision = AIPlayerDecision::AVOID_OBSTACLE;
                // Leaves by the side it is already on: at y 2 with the obstacle's centre at 0.5,
                // dy is 1.5 and it climbs. Level with the centre, it dives.
                if (dy > 0) {
                    dragon.StartClimbing();
                    dragon.StopDiving();
                } else {
                    dragon.StartDiving();
                    dragon.StopClimbing();
                }
                return;
            }
            // No longer in the way but still alongside, so the dragon holds level rather than
            // turning into it on the way to something else.
            if (std::ranges::find(nearSet, candidate) != nearSet.end()) {
                racer.targetCollider = candidate;
                racer.currentDecision = AIPlayerDecision::AVOID_OBSTACLE;
                dragon.StopDiving();
                dragon.StopClimbing();
                return;
            }
            // An obstacle neither in the path nor alongside does not matter yet, so the next
            // candidate gets its turn.
            continue;
        }

        if (racer.currentDecision != AIPlayerDecision::COLLECT_SPEED ||
            racer.targetCollider != candidate)
            racer.withinBoostRange =
                Dudu::RandomUtil::GetRange(racer.withinBoostMin, racer.withinBoostMax);
        // Close enough in height to fly on level. Leaving the loop, rather than continuing, keeps
        // a farther candidate from drawing the racer away from this boost.
        if (std::abs(dy) <= racer.withinBoostRange)
            break;
        const Vector2 towards = Vector2(reference.x - p.x, reference.y - p.y).Normalized();
        // The path to the boost must be free of obstacles, or the racer stays level. The angle
        // turns the swept box along that path: 10 ahead and 10 up gives 45 degrees.
        if (!obstacleHits(towards, std::atan2(towards.y, towards.x) * Math::RadToDeg).empty())
            break;
        racer.currentDecision = AIPlayerDecision::COLLECT_SPEED;
        racer.targetCollider = candidate;
        // The opposite of avoiding: below the boost it climbs, above it dives.
        if (dy < 0) {
            dragon.StartClimbing();
            dragon.StopDiving();
        } else {
            dragon.StartDiving();
            dragon.StopClimbing();
        }
        return;
    }
    FlyLevel();
}

void AIPlayerManager::OnStart() {
    opponentPlayers = FindComponents<AIPlayer>();
    players = FindComponents<Player>();
    localPlayer = FindComponent<LocalPlayer>();
}

// Front runner first. Finished racers are left out, so catch-up neither moves them nor measures
// gaps to them.
std::vector<Ref<Player>> AIPlayerManager::Unfinished() const {
    std::vector<Ref<Player>> flying;
    for (const Ref<Player>& racer : players)
        if (racer && !racer->isRaceComplete)
            flying.push_back(racer);
    std::ranges::stable_sort(flying, std::greater{}, [](const Ref<Player>& racer) {
        return racer->character->WorldPosition().x;
    });
    return flying;
}

// A jump may skip contact with the lap trigger, so the lap is credited here. One call credits at
// most one lap.
void AIPlayerManager::MoveTo(Player& racer, float x) {
    Vector3 position = racer.character->WorldPosition();
    position.x = x;
    racer.character->SetPosition(position);
    if (racer.IsPastNextLapTrigger())
        racer.AddLapCompleted(racer.nextLapTrigger);
}

// Pulls rivals back towards a local player in last place, unless the one just ahead is within
// inFrontDistance. Working from the front, each move measures to a follower that has not moved
// yet. With rivals at 400 and 200 and the player at 100, they land on 250 and 125.
void AIPlayerManager::MoveFieldBack() {
    const std::vector<Ref<Player>> field = Unfinished();
    const int count = int(field.size());
    if (count < 2)
        return;
    const float playerX = localPlayer->character->WorldPosition().x;
    if (std::abs(field[count - 2]->character->WorldPosition().x - playerX) <= inFrontDistance)
        return;
    for (int index = 0; index <= count - 2; ++index) {
        Player& ahead = *field[index];
        const Player& behind = *field[index + 1];
        const float aheadX = ahead.character->WorldPosition().x;
        const float behindX = behind.character->WorldPosition().x;
        float x = aheadX + (behindX - aheadX) * CatchUpShare;
        // Keeps the nearest rival at least inFrontDistance ahead, so the help narrows the gap
        // without handing over the place.
        if (behind.IsLocal())
            x = std::max(behindX + inFrontDistance, x);
        MoveTo(ahead, x);
    }
}

// Brings rivals up behind a leading local player, unless the second racer is within
// behindDistance. Here each move measures to a racer that has already moved: with the player at
// 400 and rivals at 200 and 100, they land on 350 and then 287.5.
void AIPlayerManager::MoveFieldForward() {
    const std::vector<Ref<Player>> field = Unfinished();
    const int count = int(field.size());
    if (count < 2)
        return;
    const float playerX = localPlayer->character->WorldPosition().x;
    if (std::abs(field[1]->character->WorldPosition().x - playerX) <= behindDistance)
        return;
    for (int index = 0; index <= count - 2; ++index) {
        const Player& ahead = *field[index];
        Player& behind = *field[index + 1];
        const float aheadX = ahead.character->WorldPosition().x;
        const float behindX = behind.character->WorldPosition().x;
        float x = behindX + (aheadX - behindX) * CatchUpShare;
        // Stops the nearest rival short of the player: with the player at 400, a rival at 370 and
        // a behindDistance of 20, three quarters of the gap would give 392.5, and the limit makes
        // it 380.
        if (ahead.IsLocal())
            x = std::min(aheadX - behindDistance, x);
        MoveTo(behind, x);
    }
}

void AIPlayerManager::OnFrame() {
    if (!localPlayer || localPlayer->isRaceComplete)
        return;
    // Catch-up is for the two ends of the field. Any place in between clears the timer, so the
    // wait starts afresh when the player next leads or trails.
    if (!localPlayer->IsFirstPlace() && !localPlayer->IsLastPlace()) {
        passedTime = 0;
        return;
    }
    passedTime += Time::Delta();
    if (passedTime <= waitTime)
        return;
    localPlayer->IsLastPlace() ? MoveFieldBack() : MoveFieldForward();
    // Cleared even when the move found the gap small enough, so the next check is a full waitTime
    // away.
    passedTime = 0;
}

}
