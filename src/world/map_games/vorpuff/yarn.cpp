/*
 * Moves the yarn of the game through its life: it drops in from a start position, is carried,
 * thrown and finally put away. A click by the local player sends a message and changes nothing
 * else; the yarn moves when YarnManager receives the pick-up or throw and finds it by id. While
 * m_isThrown is set, Yarn::OnFrame flies the arc, and otherwise it runs the carrying code and the
 * aiming. The yarn also takes control away from its holder, so each way out of a hold has to give
 * it back. A volume at the edge turns straying creatures round.
 */
#include "world/map_games/vorpuff/vorpuff_creatures.h"

#include "avatar/mesh/blank_avatar_mesh.h"
#include "engine/animation/animator/animator.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera/camera_director.h"
#include "network/wire/map_games/map_game_data_file.h"
#include "world/map_games/map_game_steps.h"
#include "world/map_games/vorpuff/vorpuff_mania.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

// NewInitialize replaces the values of m_MaxThrowDistance, m_ThrowSpeed and m_MinThrowDuration
// with those from the data file, so a change to these three on the template has no effect on
// spawned yarn.
LUM_DESCRIBE(World::Yarn, World::MapGame_PlayerCarryable,
             Fields(m_TrajectoryHeight, m_MaxThrowDistance, m_ThrowSpeed, m_MinThrowDuration,
                    m_PostThrowUncontrollableDuration, m_ThrowSFX, m_PickupSFX, m_LandSFX),
             Watched(m_isThrown, IsPickedup))
LUM_DESCRIBE(World::YarnManager, World::MapGame_CarryableManager,
             Fields(m_YarnStartPosition, m_YarnTemplate), Watched(m_isActive))
LUM_DESCRIBE(World::VorpuffManiaOOBVolume, Engine::Behaviour)

namespace World {

using namespace MapGameSteps;

namespace {

/// Seconds that the game's creatures and yarn stay after it ends.
constexpr float YarnRemoveDelay = 0.25f;
constexpr float RayLength = 999;

// Messages carry places on the ground as two numbers, of which the second is the world's z: (3, 7)
// becomes (3, 0, 7).
Vector3 YarnGround(Vector2 point) {
    return {point.x, 0, point.y};
}

/// The camera that the player looks through.
Ref<Camera> ViewCamera() {
    if (const Ref<IslandManager> island = IslandManager::Instance())
        if (const Ref<CameraDirector> brain = island->GetCameraBrain())
            if (const Ref<Camera> camera = brain->GetComponent<Camera>())
                return camera;
    return Camera::Main();
}

}

void Yarn::NewInitialize(Ref<YarnManager> manager, const std::string& id) {
    IsPickupEnabled = true;
    m_Manager = manager;
    m_YarnManager = manager;
    ObjectId = id;
    if (const Ref<MapGame_ZQVU_VorpuffMania> game = Running<MapGame_ZQVU_VorpuffMania>())
        m_VorpuffManager = game->GetVorpuffManager();
    // The server times the flights by the same numbers.
    const MapGameDataFile& data = MapGameDataFile::Get(MapGameType::ZQVU_VORPUFFMANIA);
    m_MaxThrowDistance = data.Require("m_MaxThrowDistance").AsFloat();
    m_ThrowSpeed = data.Require("m_ThrowSpeed").AsFloat();
    m_MinThrowDuration = data.Require("m_MinThrowDuration").AsFloat();
    // The spot where the yarn was created is its landing place, so it is noted before the yarn is
    // moved to the manager's start position. The throw that follows is not clamped, as the start
    // position may be further away than a player can throw.
    m_InitialThrowLocation = GetObject()->GetPosition();
    GetObject()->SetPosition(manager ? manager->YarnStartPosition() : m_InitialThrowLocation);
    Throw(m_InitialThrowLocation, false, false);
}

// Shortens the way but keeps its direction: with a limit of 10, a point 30 units off along x
// becomes one 10 units off. A point at the yarn's own place returns early, so a way of no length
// is never normalized.
Vector3 Yarn::ClampToMaxRange(Vector3 point) const {
    const Vector3 position = GetObject()->GetPosition();
    const Vector3 way = point - position;
    if (way.Length() <= m_MaxThrowDistance)
        return point;
    return position + way.Normalized() * m_MaxThrowDistance;
}

void Yarn::Throw(Vector3 target, bool clampToRange, bool destroyOnComplete) {
    // The thrower is noted before CompleteDrop ends the hold. RescueVorpuffs compares
    // m_ThrowingPlayer with the local player to decide whose save it was, long after the yarn has
    // left the hand.
    if (HoldingPlayer) {
        m_ThrowingPlayer = HoldingPlayer;
        if (const Ref<Animator> animator = HoldingPlayer->GetAnimator())
            animator->SetTrigger("ThrowYarn");
    }
    CompleteDrop();
    m_ThrowStart = GetObject()->GetPosition();
    m_ThrowTarget = clampToRange ? ClampToMaxRange(target) : target;
    const Vector3 way = m_ThrowTarget - m_ThrowStart;
    const float distance = Vector2{way.x, way.z}.Length();
    // The distance is measured on the ground, without height. At a speed of 10 with a minimum of
    // 0.4 seconds, a throw of 8 units lasts 0.8 seconds and one of 2 units lasts 0.4 rather than
    // 0.2. The minimum also keeps a throw onto the same spot from lasting no time, by which
    // OnFrame would divide.
    m_ThrowDuration = std::max(distance / m_ThrowSpeed, m_MinThrowDuration);
    // Longer flights rise higher, since the height grows with the duration.
    m_CalculatedTrajectoryHeight = m_ThrowDuration * m_TrajectoryHeight;
    m_Progress = 0;
    m_isThrown = true;
    m_DestroyOnComplete = destroyOnComplete;
    PlayAt(m_ThrowSFX, m_ThrowStart);
}

std::optional<Vector3> Yarn::PointerHit(LayerMask layers) const {
    const Ref<Camera> camera = ViewCamera();
    if (!camera)
        return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(Input::GetMousePosition());
    const std::optional<RayHit> hit = Physics3D::Raycast(ray, RayLength, QueryFilter(layers));
    return hit ? std::optional{hit->point} : std::nullopt;
}

// Serves the holder's gaze, so any layer will do, and with nothing under the pointer it falls back
// to the holder's place. StartThrow is stricter: it needs a hit on the Foreground layer, and
// without one the click does nothing.
Vector3 Yarn::GetThrowTarget() const {
    if (const std::optional<Vector3> hit = PointerHit(LayerMask::All))
        return ClampToMaxRange(*hit);
    return HoldingPlayer ? HoldingPlayer->GetPosition() : GetObject()->GetPosition();
}

void Yarn::StartThrow() {
    const std::optional<Vector3> hit = PointerHit(LayerMask::Of({"Foreground"}));
    if (!hit || !HoldingPlayer)
        return;
    const Vector3 target = ClampToMaxRange(*hit);
    const Vector3 from = HoldingPlayer->GetPosition();
    // Only asks for the throw. The yarn stays in the hand until ThrowYarn gets the message and
    // calls Throw.
    Network_VorpuffManiaHandler::Send_Throw_Yarn(
        {ObjectId, HoldingPlayer->GetObjectID(), {from.x, from.z}, {target.x, target.z}});
}

void Yarn::OnFrame() {
    if (m_isThrown) {
        m_Progress += Time::Delta() / m_ThrowDuration;
        const float along = std::clamp(m_Progress, 0.0f, 1.0f);
        // A half sine wave gives the arc: no rise at the start, about 0.71 of the height at a
        // quarter of the way, the full height halfway and none at the end.
        const float rise = m_CalculatedTrajectoryHeight * std::sin(Math::Pi * m_Progress);
        GetObject()->SetPosition(m_ThrowStart + (m_ThrowTarget - m_ThrowStart) * along +
                                 Vector3{0, rise, 0});
        if (m_Progress > 1) {
            // The last step usually overshoots, so the yarn is set exactly on its target. It then
            // lies there for the next pick-up, unless the throw was to end with OnHit.
            GetObject()->SetPosition(m_ThrowTarget);
            IsReturning = false;
            m_isThrown = false;
            PlayAt(m_LandSFX, m_ThrowTarget);
            if (m_DestroyOnComplete)
                OnHit();
        }
    } else {
        MapGame_PlayerCarryable::OnFrame();
        const Ref<IslandPlayer> holder = HoldingPlayer;
        if (holder && holder == IslandManager::LocalPlayer()) {
            holder->LookAtPosition(GetThrowTarget());
            // The flag keeps a click made in the frame of the pick-up from throwing the yarn at
            // once. It is cleared at the end of this method, so the next frame's click counts.
            if (Input::WasPressed(MouseButton::Primary) && !m_wasPickedUpthisFrame)
                StartThrow();
        }
    }
    m_wasPickedUpthisFrame = false;
}

void Yarn::StartPickup(Ref<IslandPlayer> player) {
    Log::Info("Pickup1");
    // A player with at least one creature on them cannot pick up yarn, and no message is sent.
    if (m_VorpuffManager && m_VorpuffManager->PlayerHasBeenPouncedOn(player, nullptr) >= 1) {
        Log::Info("Pickup2");
        return;
    }
    Log::Info("Pickup3");
    MapGame_PlayerCarryable::StartPickup(player);
    if (player)
        Network_VorpuffManiaHandler::Send_Pickup_Yarn(ObjectId, player->GetOwnerID());
}

void Yarn::CompletePickup(Ref<IslandPlayer> player) {
    if (!player)
        return;
    // Caught while still falling onto its spot, it is in the player's hands at once.
    m_isThrown = false;
    MapGame_PlayerCarryable::CompletePickup(player);
    // Control is taken in the name of this yarn, and CompleteDrop and Release pass the same object
    // to give it back.
    player->MakePlayerUncontrollable(this);
    SetPlayerBool(player, "HoldYarn", true);
    PlayAt(m_PickupSFX, GetObject()->GetPosition());
    m_wasPickedUpthisFrame = true;
}

void Yarn::CompleteDrop() {
    if (const Ref<IslandPlayer> holder = HoldingPlayer) {
        // The same holder as the pick-up's, so that this hold ends both.
        holder->MakePlayerUncontrollableForDuration(m_PostThrowUncontrollableDuration, this);
        StartRoutine(LowerArmsNextFrame(holder));
    }
    MapGame_PlayerCarryable::CompleteDrop();
}

// Keeps the holding pose for the frame in which Throw sets its trigger. The player is passed by
// value, so the routine still has them after the drop has ended the hold.
Routine Yarn::LowerArmsNextFrame(Ref<IslandPlayer> player) {
    co_await NextFrame();
    SetPlayerBool(player, "HoldYarn", false);
}

void Yarn::Release(const Ref<IslandPlayer>& player) {
    if (!player)
        return;
    player->MakePlayerControllable(this);
    SetPlayerBool(player, "HoldYarn", false);
}

// Frees both the holder and the last thrower, since either may still be held by this yarn. The
// object is switched off but stays in the manager's list until EndGame.
void Yarn::OnHit() {
    Release(HoldingPlayer);
    Release(m_ThrowingPlayer);
    GetObject()->SetActive(false);
}

void Yarn::CleanupYarn() {
    SetPlayerBool(HoldingPlayer, "HoldYarn", false);
}

void Yarn::OnDestroy() {
    Release(HoldingPlayer);
    Release(m_ThrowingPlayer);
    MapGame_PlayerCarryable::OnDestroy();
}

void YarnManager::StartGame() {
    if (m_isActive)
        return;
    m_isActive = true;
    m_MapGame = Running<MapGame_ZQVU_VorpuffMania>();
}

void YarnManager::EndGame() {
    m_isActive = false;
    // CleanupYarn just lowers the holder's arms; control returns through Release in OnDestroy,
    // when the delayed removal takes place.
    for (const auto& [id, yarn] : m_YarnList) {
        if (!yarn)
            continue;
        yarn->CleanupYarn();
        Destroy(yarn->GetObject(), YarnRemoveDelay);
    }
    m_YarnList.clear();
}

// An unknown id and an entry whose yarn is gone both give null, so callers need one check.
Ref<Yarn> YarnManager::Find(const std::string& id) const {
    const auto found = m_YarnList.find(id);
    return found != m_YarnList.end() && found->second ? found->second : nullptr;
}

void YarnManager::SpawnYarn(const std::vector<Network::YarnAgentModel>& models) {
    for (const Network::YarnAgentModel& model : models) {
        if (!m_YarnTemplate)
            break;
        const Ref<SceneObject> copy =
            Instantiate(m_YarnTemplate, YarnGround(model.m_Position), Quaternion::Identity);
        copy->SetName(fmt::format("Yarn {}", model.m_ObjectId));
        const Ref<Yarn> yarn = copy->GetComponent<Yarn>();
        if (!yarn) {
            Destroy(copy);
            continue;
        }
        // A repeated id replaces the older yarn. The search has to come before the new entry is
        // stored, or it would find the new yarn and destroy that.
        if (const Ref<Yarn> earlier = Find(model.m_ObjectId))
            Destroy(earlier->GetObject());
        yarn->NewInitialize(this, model.m_ObjectId);
        m_YarnList[model.m_ObjectId] = yarn;
    }
}

void YarnManager::PickupYarn(const std::string& yarnId, uint32_t ownerId) {
    const Ref<IslandPlayer> player = PlayerByOwner(ownerId);
    const Ref<Yarn> yarn = Find(yarnId);
    if (player && yarn)
        yarn->CompletePickup(player);
}

void YarnManager::ThrowYarn(const Network::YarnThrowModel& model) {
    // The flight starts from where the yarn is on this client; of the places in the message just
    // the end is used. It is not clamped again, as the sender's StartThrow has done so.
    if (const Ref<Yarn> yarn = Find(model.m_YarnId))
        yarn->Throw(YarnGround(model.m_EndPos), false, false);
}

void YarnManager::DestroyYarn(const std::string& yarnId) {
    if (const Ref<Yarn> yarn = Find(yarnId))
        yarn->OnHit();
}

void VorpuffManiaOOBVolume::OnOverlapBegin(Ref<Collider> other) {
    // Yarn may cross the edge freely. Creatures are turned back when they are zombified and done
    // spawning, so those still leaping in and those already rescued can pass.
    if (!other || other->GetObject()->GetComponentInParent<Yarn>())
        return;
    const Ref<Vorpuff> creature = other->GetObject()->GetComponentInParent<Vorpuff>();
    if (creature && creature->IsZombified && !creature->IsSpawning())
        creature->ReturnToPlayArea();
}

}
