/*
 * Runs the Vorpuffs of a map game on the client, from their leap into the area to their exit after
 * rescue. The manager finds a creature by its server id and passes it spawns, walks, pounces, hits
 * and rescues; these calls set flags and m_State, and OnFrame then runs the step that belongs to
 * that state. Spawning, pouncing and leaving share one leap routine, UpdatePounce, with its timers
 * and progress, so those must be reset before each leap. Latched creatures also change their
 * player's speed and animation, which has to be undone whenever they let go.
 */
#include "world/map_games/vorpuff/vorpuff_creatures.h"

#include "avatar/appearance/avatar_appearance_data.h"
#include "avatar/mesh/blank_avatar_mesh.h"
#include "backend/server/r2u_server_manager.h"
#include "engine/animation/animator/animator.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera/camera_director.h"
#include "hub/audio/sound_definition.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "network/wire/map_games/map_game_data_file.h"
#include "world/interaction/random_points.h"
#include "world/map_games/map_game_steps.h"
#include "world/map_games/vorpuff/vorpuff_mania.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE_ENUM(World::VorpuffState, IDLE, FOLLOWING, TARGETING, POUNCING, POUNCED, RESCUED,
                  SPAWNING)
LUM_DESCRIBE(World::VorpuffLeavePoint, Engine::Behaviour, Fields(m_PathTarget, m_LeapTarget))
LUM_DESCRIBE(World::Vorpuff, Engine::Behaviour,
             Fields(m_StartPounceAnimDuration, m_PlayerSlowSpeed, m_PounceOffsets, m_SpawnDuration,
                    m_RescuedAnimDuration, m_TrajectoryHeight, m_Model, m_Animator, m_IdleSFX,
                    m_PostSaveIdleSFX, m_MinPeriodBetweenIdleSFX, m_MaxPeriodBetweenIdleSFX,
                    m_PounceSFX, m_ImpactGroundSFX, m_VorpuffSavedSFX),
             Watched(m_State, IsZombified, m_hasSpawned, m_isMidPounce))
LUM_DESCRIBE(World::VorpuffManager, Engine::Behaviour,
             Fields(m_VorpuffLeavePoints, m_VorpuffTemplate),
             Watched(m_VorpuffsSpawned, m_NumVorpuffsSaved, m_isActive))

namespace World {

using namespace MapGameSteps;

namespace {

constexpr const char* PuzzleTrophy = "VLMP_PUZZLE_JULY";
constexpr const char* PounceHoodie = "ZQVU_0005";
constexpr int PuzzleMonth = 8;
/// Seconds that the game's creatures and yarn stay after it ends.
constexpr float RemoveDelay = 0.25f;
/// The default speed of a player, when no game is running.
constexpr float UsualPlayerSpeed = 2;

// Server points are flat: their y becomes the world's z, at height 0, so (3, 5) turns into (3, 0,
// 5).
Vector3 Ground(Vector2 point) {
    return {point.x, 0, point.y};
}

// False while the local player, their mesh or its appearance data is not there yet.
bool WearsPounceHoodie() {
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    const Ref<Avatar::BlankAvatarMesh> mesh = local ? local->GetAvatarMesh() : nullptr;
    return mesh && mesh->GetSetAppearanceData() &&
           Avatar::NameOfPart(mesh->GetSetAppearanceData()->SelectedTops) == PounceHoodie;
}

}

// Leave points

void VorpuffLeavePoint::OnStart() {
    if (!m_PathTarget)
        Log::Warning("Vorpuff Leave Point Path Target is null, please assign a Path target");
    if (!m_LeapTarget)
        Log::Warning("Vorpuff Leave Point Leap Target is null, please assign a Leap target");
}

// Draws a new random point on each call, so a caller that needs a steady target must store the
// result. Without a disc it is the leave point's own position.
Vector3 VorpuffLeavePoint::PathTarget() const {
    return m_PathTarget ? m_PathTarget->GetRandomPointInArea() : GetObject()->GetPosition();
}

Vector3 VorpuffLeavePoint::LeapTarget() const {
    return m_LeapTarget ? m_LeapTarget->GetRandomPointInArea() : GetObject()->GetPosition();
}

// Without a path disc this is never true, so a rescued creature heading here does not start its
// leap out.
bool VorpuffLeavePoint::HasReachedDestination(Vector3 position) const {
    return m_PathTarget && m_PathTarget->CircleContainsPoint(position);
}

// The creature

void Vorpuff::Initialise(Ref<VorpuffManager> manager, const std::string& id) {
    m_Manager = manager;
    ObjectId = id;
    IsZombified = true;
    m_Agent = GetComponent<NavAgent>();
    // m_hasSpawned is still false, so this gives SPAWNING. The model stays hidden until RunSpawn
    // or SetDestination shows it.
    UpdateState();
    ToggleModelVisibility(false);
}

void Vorpuff::OnStart() {
    if (!m_Agent)
        m_Agent = GetComponent<NavAgent>();
    const Vector3 position = GetObject()->GetPosition();
    const Ref<VorpuffLeavePoint> leave =
        m_Manager ? m_Manager->GetClosestLeavePoint(position) : nullptr;
    // The leap in starts at the nearest exit's leap disc and ends where the creature was placed.
    // With no exit both ends are the same and it hops on the spot.
    m_InitialSpawnPosition = leave ? leave->LeapTarget() : position;
    m_EntrySpawnPosition = position;
    m_CurrentDestination = position;
    m_hasSpawned = false;
    m_IdleSoundTimer = Random::Range(m_MinPeriodBetweenIdleSFX, m_MaxPeriodBetweenIdleSFX);
}

void Vorpuff::OnDestroy() {
    Hub::AudioManager::Stop(m_PounceSound);
}

// Derives the state from the flags, the first match winning: rescue beats spawning, and spawning
// beats a held player. Set the flags before calling it. It never yields FOLLOWING, which
// SetDestination sets directly, so calling it during a walk ends the walk.
void Vorpuff::UpdateState() {
    if (!IsZombified)
        m_State = VorpuffState::RESCUED;
    else if (!m_hasSpawned)
        m_State = VorpuffState::SPAWNING;
    else if (m_PouncedPlayer)
        m_State = m_isMidPounce ? VorpuffState::POUNCING : VorpuffState::POUNCED;
    else if (m_isMidPounce)
        m_State = VorpuffState::POUNCING;
    else
        m_State = VorpuffState::IDLE;
}

void Vorpuff::SetAnimatorBool(std::string_view name, bool value) const {
    if (m_Animator)
        m_Animator->SetBool(name, value);
}

void Vorpuff::SetAnimatorFloat(std::string_view name, float value) const {
    if (m_Animator)
        m_Animator->SetFloat(name, value);
}

// The speed to give back to a player who is let go: that of the running game, or the usual one
// without a game.
float Vorpuff::GameSpeed() const {
    const Ref<MapGame_ZQVU_VorpuffMania> game = m_Manager ? m_Manager->MapGame() : nullptr;
    return game ? game->PlayerMoveSpeed() : UsualPlayerSpeed;
}

void Vorpuff::ToggleModelVisibility(bool visible) {
    if (m_Model)
        m_Model->SetActive(visible);
}

void Vorpuff::FaceTowards(Vector3 point) {
    const Vector3 position = GetObject()->GetPosition();
    // The target is taken at the creature's own height so that it turns without tilting. A target
    // closer than 0.001 gives no usable direction and is skipped.
    const Vector3 level{point.x, position.y, point.z};
    if (Vector3::Distance(level, position) > 0.001f)
        GetObject()->LookAt(level);
}

// Must come before each new leap. The agent goes off because UpdatePounce sets the position
// itself; whoever ends the leap turns it on again.
void Vorpuff::SetPounceVariables() {
    m_PounceAnimTimer = 0;
    m_Progress = 0;
    if (m_Agent)
        m_Agent->SetEnabled(false);
}

void Vorpuff::PlayPounceEffects() {
    m_isPlayingPounceAnim = true;
    if (m_Animator)
        m_Animator->SetTrigger("Pounce");
    SetAnimatorBool("Grounded", false);
    // Stopped before the handle is overwritten, since afterwards the earlier sound could no longer
    // be reached.
    Hub::AudioManager::Stop(m_PounceSound);
    if (m_PounceSFX)
        if (const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance())
            m_PounceSound = audio->PlaySound(m_PounceSFX, GetObject());
}

// One frame of a leap, true once it is over. While m_isPlayingPounceAnim is set the creature first
// crouches in place for m_StartPounceAnimDuration; then it flies for duration seconds. With the
// defaults a pounce takes about 0.5 + 1 seconds.
bool Vorpuff::UpdatePounce(Vector3 start, Vector3 end, float duration) {
    const float frame = Time::Delta();
    if (m_PounceAnimTimer < m_StartPounceAnimDuration && m_isPlayingPounceAnim) {
        m_PounceAnimTimer += frame;
        FaceTowards(m_CurrentPounceDestination);
        return false;
    }
    m_isPlayingPounceAnim = false;
    m_Progress += frame / duration;
    const float along = std::clamp(m_Progress, 0.0f, 1.0f);
    // Half a sine wave on top of the straight line: with height 2 it is 1.41 up at a quarter of
    // the way and 2 at the middle. Progress is not clamped here, so a last frame at 1.02 lands
    // about 0.13 too low, which is why RunPounce and CompleteSpawn then set the exact end point.
    const float rise = m_TrajectoryHeight * std::sin(Math::Pi * m_Progress);
    GetObject()->SetPosition(start + (end - start) * along + Vector3{0, rise, 0});
    FaceTowards(end);
    if (m_Progress <= 1)
        return false;
    m_Progress = 1;
    return true;
}

void Vorpuff::OnFrame() {
    switch (m_State) {
    case VorpuffState::SPAWNING:
        RunSpawn();
        break;
    case VorpuffState::FOLLOWING:
        DoMove();
        break;
    case VorpuffState::POUNCING:
        RunPounce();
        break;
    case VorpuffState::POUNCED:
        RunPounced();
        break;
    case VorpuffState::RESCUED:
        RunRescued();
        break;
    // Nothing moves in these states; the creature waits for the manager's next call.
    case VorpuffState::IDLE:
    case VorpuffState::TARGETING:
        break;
    }
    RunIdleSounds();
}

void Vorpuff::RunSpawn() {
    // Done once in a creature's life, as the flag is not cleared again. A leap back from
    // ReturnToPlayArea therefore skips this block and keeps the start and end set there.
    if (!m_isPlayingSpawnAnim) {
        ToggleModelVisibility(true);
        SetAnimatorBool("Vorpuff", true);
        SetPounceVariables();
        PlayPounceEffects();
        m_isPlayingSpawnAnim = true;
        GetObject()->SetPosition(m_InitialSpawnPosition);
    }
    if (UpdatePounce(m_InitialSpawnPosition, m_EntrySpawnPosition, m_SpawnDuration))
        CompleteSpawn();
}

void Vorpuff::CompleteSpawn() {
    GetObject()->SetPosition(m_EntrySpawnPosition);
    // The agent was off during the leap, so it is turned on and then warped to where the creature
    // landed.
    if (m_Agent) {
        m_Agent->SetEnabled(true);
        m_Agent->Warp(m_EntrySpawnPosition);
    }
    SetAnimatorBool("Grounded", true);
    PlayAt(m_ImpactGroundSFX, m_EntrySpawnPosition);
    // Has to be set before UpdateState below, which would otherwise return SPAWNING and start the
    // leap over.
    m_hasSpawned = true;
    // Should it have to leap back before it has leapt again, it comes back here.
    m_PounceStart = m_EntrySpawnPosition;
    m_CurrentPounceDestination = m_EntrySpawnPosition;
    UpdateState();
}

// With targeting true the agent is turned on again, so callers that move the creature by hand must
// turn it off afterwards. Anything that still needs m_PouncedPlayer, such as ReleasePlayer, has to
// run before this.
void Vorpuff::ResetPounceVariables(bool targeting) {
    if (targeting && m_Agent)
        m_Agent->SetEnabled(true);
    m_PouncedPlayer = nullptr;
    SetAnimatorBool("Grounded", true);
    SetAnimatorBool("OnPlayer", false);
}

void Vorpuff::SetDestination(Vector3 point) {
    // Walk orders are dropped while the creature leaps or clings to a player, and after its
    // rescue, when it finds its own way out.
    if (!IsZombified || m_State == VorpuffState::POUNCING || m_State == VorpuffState::POUNCED)
        return;
    if (m_State == VorpuffState::SPAWNING && !m_isPlayingSpawnAnim) {
        // Its leap in had not begun: it walks from where it stands, but is seen doing so.
        ToggleModelVisibility(true);
        SetAnimatorBool("Vorpuff", true);
        m_isPlayingSpawnAnim = true;
    }
    ResetPounceVariables(true);
    // ResetPounceVariables has just turned the agent on, but DoMove sets the position itself.
    if (m_Agent)
        m_Agent->SetEnabled(false);
    m_CurrentDestination = point;
    m_State = VorpuffState::FOLLOWING;
}

void Vorpuff::DoMove() {
    const Vector3 position = GetObject()->GetPosition();
    if (position == m_CurrentDestination) {
        m_State = VorpuffState::IDLE;
        SetAnimatorFloat("Speed", 0);
        return;
    }
    const Vector3 toGo = m_CurrentDestination - position;
    // The step is the frame time itself, which makes the walk one unit a second: 3 units take 3
    // seconds.
    const float step = Time::Delta();
    // Snaps to the target when less than a step is left, so the creature does not overshoot and
    // swing back and forth.
    if (toGo.Length() <= step) {
        GetObject()->SetPosition(m_CurrentDestination);
        m_State = VorpuffState::IDLE;
        SetAnimatorFloat("Speed", 0);
        return;
    }
    GetObject()->SetPosition(position + toGo.Normalized() * step);
    SetAnimatorFloat("Speed", 1);
    FaceTowards(m_CurrentDestination);
}

// Call it while m_PouncedPlayer is still set. This creature is left out of the count because it is
// normally still latched itself; counting it would keep the player slowed.
void Vorpuff::ReleasePlayer() {
    const Ref<IslandPlayer> player = m_PouncedPlayer;
    if (!player || (m_Manager && m_Manager->PlayerHasBeenPouncedOn(player, this) > 0))
        return;
    player->SetSpeed(GameSpeed());
    SetPlayerBool(player, "VorpuffAttack", false);
}

void Vorpuff::DoPounce(Vector3 start, Vector3 end) {
    if (!IsZombified)
        return;
    // Only logged: the new leap replaces the one under way and starts from its own start point.
    if (m_State == VorpuffState::POUNCING)
        Log::Error("Pouncing while pouncing");
    // A creature that leaps off its player leaves them free to move, unless another holds on.
    if (m_PouncedPlayer) {
        ReleasePlayer();
        ResetPounceVariables(true);
    }
    // After the release above, which turns the agent on; in the other order the agent would stay
    // on during the leap.
    SetPounceVariables();
    PlayPounceEffects();
    m_PounceAnimTimer = 0;
    m_Progress = 0;
    // Both ends are kept after landing too, since ReturnToPlayArea uses them to send the creature
    // back.
    m_PounceStart = start;
    m_CurrentPounceDestination = end;
    m_isMidPounce = true;
    m_State = VorpuffState::POUNCING;
}

void Vorpuff::RunPounce() {
    if (!UpdatePounce(m_PounceStart, m_CurrentPounceDestination, 1))
        return;
    GetObject()->SetPosition(m_CurrentPounceDestination);
    // The same handover as after spawning: agent on, then warped to the landing point.
    if (m_Agent) {
        m_Agent->SetEnabled(true);
        m_Agent->Warp(m_CurrentPounceDestination);
    }
    SetAnimatorBool("Grounded", true);
    SetAnimatorBool("OnPlayer", false);
    SetAnimatorFloat("Speed", 0);
    // A landing without a hit ends in IDLE; HitPlayer ends the leap earlier by switching the state
    // to POUNCED.
    m_isMidPounce = false;
    m_State = VorpuffState::IDLE;
}

void Vorpuff::HitPlayer(Ref<IslandPlayer> player) {
    if (!IsZombified || !player)
        return;
    if (R2UServerManager::ServerTimeNow().GetMonth() == PuzzleMonth && WearsPounceHoodie())
        Hub::TrophyProgress::Add(PuzzleTrophy);
    Log::Info("[Vorpuff] Hit");
    // Counted before this creature latches on, so that it gets the next place. With two already
    // holding on, place is 3 and it takes m_PounceOffsets[2]; if there are only two offsets it
    // shares the first.
    const size_t place = (m_Manager ? m_Manager->GetVorpuffsPouncedOnPlayer(player).size() : 0) + 1;
    m_PouncedPlayer = player;
    m_isMidPounce = false;
    m_isPlayingPounceAnim = false;
    player->SetSpeed(m_PlayerSlowSpeed);
    SetPlayerBool(player, "VorpuffAttack", true);
    if (place - 1 < m_PounceOffsets.size())
        m_CurrentPounceOffset = m_PounceOffsets[place - 1];
    else
        m_CurrentPounceOffset = m_PounceOffsets.empty() ? Vector3{} : m_PounceOffsets[0];
    SetAnimatorBool("OnPlayer", true);
    // RunPounced puts the creature on the player each frame, so the agent must not be steering it.
    if (m_Agent)
        m_Agent->SetEnabled(false);
    m_State = VorpuffState::POUNCED;
}

void Vorpuff::RunPounced() {
    const Ref<IslandPlayer> player = m_PouncedPlayer;
    if (!player)
        return;
    const Ref<Animator> animator = player->GetAnimator();
    // The offset is in the space of the animated body, so the creature turns along with the
    // player. Without an animator the visual root serves instead.
    const Ref<SceneObject> frame = animator ? animator->GetObject() : player->GetVisualRoot();
    if (!frame)
        return;
    GetObject()->SetPosition(frame->TransformPoint(m_CurrentPounceOffset));
    const Vector3 body = frame->GetPosition();
    // Looks at the body's axis at its own height, to face the player without tilting.
    const Vector3 level{body.x, GetObject()->GetPosition().y, body.z};
    if (Vector3::Distance(level, GetObject()->GetPosition()) > 0.001f)
        GetObject()->LookAt(level);
}

// Turns the creature into a rescued one and starts its way out. The player is freed first, then
// the creature is grounded, then the flags are set, and UpdateState comes last so that it sees
// them and gives RESCUED.
void Vorpuff::SaveVorpuff() {
    SetAnimatorBool("Vorpuff", false);
    const Ref<IslandPlayer> player = m_PouncedPlayer;
    if (player && (m_State == VorpuffState::POUNCED || m_isMidPounce)) {
        if (!m_isMidPounce) {
            if (m_Manager) {
                // One rescue frees the player altogether: the others that cling to them drop off
                // too, but stay zombified. The list is a copy, so their states can change while it
                // is walked.
                for (const Ref<Vorpuff>& other : m_Manager->GetVorpuffsPouncedOnPlayer(player)) {
                    if (other != Ref<Vorpuff>(this) && !other->IsMidPounce())
                        other->ResetAfterPounce();
                }
            }
            player->SetSpeed(GameSpeed());
            SetPlayerBool(player, "VorpuffAttack", false);
        }
    }
    // Down on the ground, wherever it was rescued: in a leap, or on a player's back.
    Vector3 position = GetObject()->GetPosition();
    position.y = 0;
    GetObject()->SetPosition(position);
    IsZombified = false;
    m_isMidPounce = false;
    m_isPlayingPounceAnim = false;
    m_isPlayingRescuedAnim = true;
    m_RescuePauseDone = false;
    m_RescuedAnimTimer = 0;
    PlayAt(m_VorpuffSavedSFX, position);
    // False leaves the agent as it is; if it is off, RunRescued turns it on and warps it to the
    // spot on the ground.
    ResetPounceVariables(false);
    // Needs the grounded position set above, as the exit is chosen by distance from it.
    FindLeaveDestination();
    UpdateState();
}

// Picks the exit and a point in its path disc. An agent that is off or not on the mesh is not
// given the target yet; RunRescued calls this again as long as the agent has no path.
void Vorpuff::FindLeaveDestination() {
    m_LeavePoint =
        m_Manager ? m_Manager->GetClosestLeavePoint(GetObject()->GetPosition()) : nullptr;
    if (!m_LeavePoint)
        return;
    m_RescueDestination = m_LeavePoint->PathTarget();
    if (m_Agent && m_Agent->IsEnabled() && m_Agent->IsOnMesh())
        m_Agent->SetDestination(m_RescueDestination);
}

// Goes through four phases: a pause for the rescue animation, the walk to the exit, the leap out,
// and gone.
void Vorpuff::RunRescued() {
    if (m_HasLeft)
        return;
    if (m_isLeaving) {
        if (!UpdatePounce(m_PounceStart, m_CurrentPounceDestination, 1))
            return;
        m_HasLeft = true;
        Hub::AudioManager::Stop(m_PounceSound);
        // Only switched off, not destroyed: the manager keeps it in its map until EndGame.
        GetObject()->SetActive(false);
        return;
    }
    if (!m_Agent)
        return;
    if (!m_Agent->IsEnabled()) {
        m_Agent->SetEnabled(true);
        m_Agent->Warp(GetObject()->GetPosition());
    }
    // The agent is held still until the pause is over, 0.5 seconds by default, and is released
    // just once.
    if (m_isPlayingRescuedAnim && !m_RescuePauseDone) {
        m_RescuedAnimTimer += Time::Delta();
        m_Agent->SetStopped(true);
        if (m_RescuedAnimTimer < m_RescuedAnimDuration)
            return;
        m_RescuePauseDone = true;
        m_isPlayingRescuedAnim = false;
        m_Agent->SetStopped(false);
    }
    if (!m_Agent->IsOnMesh())
        return;
    const Vector3 position = GetObject()->GetPosition();
    // Being anywhere in the path disc is enough; the exact point walked to need not be reached.
    if (m_LeavePoint && m_LeavePoint->HasReachedDestination(position)) {
        m_isLeaving = true;
        m_PounceStart = position;
        m_CurrentPounceDestination = m_LeavePoint->LeapTarget();
        SetPounceVariables();
        // Skips the crouch in UpdatePounce, so the leap out begins on the next frame.
        m_isPlayingPounceAnim = false;
        return;
    }
    if (!m_LeavePoint || !m_Agent->HasPath())
        FindLeaveDestination();
    // The animation gets the share of top speed: 1.5 of 3 gives 0.5. A top speed of 0 gives 0
    // instead of a division by zero.
    const float top = m_Agent->GetSpeed();
    SetAnimatorFloat("Speed",
                     top > 0 ? std::clamp(m_Agent->GetVelocity().Length() / top, 0.0f, 1.0f) : 0);
}

// Runs in every state, with another sound once rescued. A new random wait is drawn after each one,
// 2 to 5 seconds by default.
void Vorpuff::RunIdleSounds() {
    m_IdleSoundTimer -= Time::Delta();
    if (m_IdleSoundTimer >= 0)
        return;
    PlayAt(IsZombified ? m_IdleSFX : m_PostSaveIdleSFX, GetObject()->GetPosition());
    m_IdleSoundTimer = Random::Range(m_MinPeriodBetweenIdleSFX, m_MaxPeriodBetweenIdleSFX);
}

void Vorpuff::ResetPlayerSpeed() {
    if (m_PouncedPlayer)
        m_PouncedPlayer->SetSpeed(GameSpeed());
}

// Drops the creature to the ground and frees its player without asking whether others still hold
// on. It suits callers that release all of a player's creatures together; for one alone there is
// ReleasePlayer.
void Vorpuff::ResetAfterPounce() {
    Vector3 position = GetObject()->GetPosition();
    position.y = 0;
    GetObject()->SetPosition(position);
    if (m_PouncedPlayer) {
        ResetPlayerSpeed();
        SetPlayerBool(m_PouncedPlayer, "VorpuffAttack", false);
    }
    // Clears m_PouncedPlayer, so it must follow the lines that free the player and precede
    // UpdateState, which would otherwise still see a held player.
    ResetPounceVariables(true);
    UpdateState();
}

void Vorpuff::ResetVorpuff() {
    ResetAfterPounce();
    Hub::AudioManager::Stop(m_PounceSound);
}

// Sends the creature back by playing its last pounce in reverse as a new spawn. After a pounce
// from (2, 0, 0) to (9, 0, 0) it flies from (9, 0, 0) to (2, 0, 0) in m_SpawnDuration seconds,
// without a crouch. A creature already spawning is left alone, so a second call does not restart
// the leap.
void Vorpuff::ReturnToPlayArea() {
    if (!IsZombified || m_State == VorpuffState::SPAWNING)
        return;
    // The player it held is let go as if it had been rescued, unless another still holds on.
    ReleasePlayer();
    m_hasSpawned = false;
    m_Progress = 0;
    m_PounceAnimTimer = 0;
    m_isPlayingPounceAnim = false;
    m_InitialSpawnPosition = m_CurrentPounceDestination;
    m_EntrySpawnPosition = m_PounceStart;
    ResetPounceVariables(true);
    SetAnimatorBool("Grounded", false);
    // Off again, since ResetPounceVariables has just turned it on.
    if (m_Agent)
        m_Agent->SetEnabled(false);
    m_isMidPounce = false;
    UpdateState();
}

// The creature manager

void VorpuffManager::StartGame() {
    // A second start during a game is ignored, so the counts are not lost.
    if (m_isActive)
        return;
    m_isActive = true;
    m_MapGame = Running<MapGame_ZQVU_VorpuffMania>();
    m_VorpuffsSpawned = 0;
    m_NumVorpuffsSaved = 0;
}

void VorpuffManager::EndGame() {
    for (const auto& [id, creature] : m_Vorpuffs) {
        if (!creature)
            continue;
        // Players are freed at once, though the creatures stay for RemoveDelay; a destroyed
        // creature could no longer restore their speed.
        if (const Ref<IslandPlayer> player = creature->PouncedPlayer()) {
            creature->ResetPlayerSpeed();
            SetPlayerBool(player, "VorpuffAttack", false);
        }
        Destroy(creature->GetObject(), RemoveDelay);
    }
    // From here Find no longer returns the creatures that are waiting to be removed. The counts
    // stay readable until the next StartGame.
    m_Vorpuffs.clear();
    m_isActive = false;
}

// An entry whose creature is null counts as not found, so callers need just one check.
Ref<Vorpuff> VorpuffManager::Find(const std::string& id) const {
    const auto found = m_Vorpuffs.find(id);
    return found != m_Vorpuffs.end() && found->second ? found->second : nullptr;
}

void VorpuffManager::SpawnNextWave(const std::vector<Network::VorpuffAgentModel>& models) {
    for (const Network::VorpuffAgentModel& model : models) {
        if (!m_VorpuffTemplate)
            break;
        // An id already held is skipped, so a repeated message neither doubles a creature nor
        // counts it twice. Rescued creatures keep their ids taken until EndGame.
        if (m_Vorpuffs.contains(model.m_ObjectId))
            continue;
        const Ref<SceneObject> copy =
            Instantiate(m_VorpuffTemplate, Ground(model.m_Position), Quaternion::Identity);
        copy->SetName(fmt::format("Vorpuff {}", model.m_ObjectId));
        const Ref<Vorpuff> creature = copy->GetComponent<Vorpuff>();
        if (!creature) {
            Destroy(copy);
            continue;
        }
        // Hands over the manager, which OnStart needs to find the exit the creature leaps in from.
        creature->Initialise(this, model.m_ObjectId);
        m_Vorpuffs[model.m_ObjectId] = creature;
        ++m_VorpuffsSpawned;
    }
}

void VorpuffManager::UpdateVorpuffDestinations(
    const std::vector<Network::VorpuffMoveModel>& moves) {
    for (const Network::VorpuffMoveModel& move : moves) {
        // Ids not held here are passed over, and the other moves still apply.
        if (const Ref<Vorpuff> creature = Find(move.m_VorpuffId))
            creature->SetDestination(Ground(move.m_Destination));
    }
}

void VorpuffManager::VorpuffPounce(const Network::VorpuffPounceModel& model) {
    if (const Ref<Vorpuff> creature = Find(model.m_VorpuffId))
        creature->DoPounce(Ground(model.m_StartPos), Ground(model.m_EndPos));
}

void VorpuffManager::HitPlayer(const std::string& id, uint32_t ownerId) {
    const Ref<IslandPlayer> player = PlayerByOwner(ownerId);
    const Ref<Vorpuff> creature = Find(id);
    // Needs both: a player who is not here, or an unknown creature, makes the hit do nothing.
    if (player && creature)
        creature->HitPlayer(player);
}

void VorpuffManager::RescueVorpuffs(const std::string& yarnId,
                                    const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        const Ref<Vorpuff> creature = Find(id);
        // SaveVorpuff clears IsZombified, so an id sent twice is rescued and counted once.
        if (!creature || !creature->IsZombified)
            continue;
        creature->SaveVorpuff();
        ++m_NumVorpuffsSaved;
    }
}

void VorpuffManager::ResetVorpuffsAttachedToPlayer(Ref<IslandPlayer> player) {
    // Walks a copied list, because each reset takes its creature out of the latched state that the
    // list was picked by.
    for (const Ref<Vorpuff>& creature : GetVorpuffsPouncedOnPlayer(player))
        creature->ResetVorpuff();
}

// Only creatures that hold on count, not those still in the air. A null player gives an empty
// list.
std::vector<Ref<Vorpuff>>
VorpuffManager::GetVorpuffsPouncedOnPlayer(const Ref<IslandPlayer>& player) const {
    std::vector<Ref<Vorpuff>> latched;
    for (const auto& [id, creature] : m_Vorpuffs) {
        if (creature && creature->HasPounced() && creature->IsTargetingPlayer(player))
            latched.push_back(creature);
    }
    return latched;
}

int VorpuffManager::PlayerHasBeenPouncedOn(const Ref<IslandPlayer>& player,
                                           const Ref<Vorpuff>& exclude) const {
    int count = 0;
    for (const auto& [id, creature] : m_Vorpuffs) {
        if (creature && creature != exclude && creature->IsZombified && creature->HasPounced() &&
            creature->IsTargetingPlayer(player))
            ++count;
    }
    return count;
}

// Distances go to a random point of each path disc, drawn anew for each comparison, so between
// exits about equally far away the choice can differ from call to call.
Ref<VorpuffLeavePoint> VorpuffManager::GetClosestLeavePoint(Vector3 position) const {
    if (m_VorpuffLeavePoints.empty())
        return nullptr;
    Ref<VorpuffLeavePoint> closest = m_VorpuffLeavePoints.front();
    for (const Ref<VorpuffLeavePoint>& point : m_VorpuffLeavePoints) {
        // Exits that are null, disabled or inactive do not replace the current choice.
        if (!point || !point->IsEnabled() || !point->GetObject()->IsActive())
            continue;
        if (!closest || Vector3::Distance(position, point->PathTarget()) <
                            Vector3::Distance(position, closest->PathTarget()))
            closest = point;
    }
    return closest;
}

// The yarn

// The yarn manager

// The volume around the play area

}
