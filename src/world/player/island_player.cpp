// An island player's life, pose and network state. Its other concerns are in the files beside this.

#include "world/player/island_player.h"

#include "avatar/mesh/blank_avatar_mesh.h"
#include "backend/login/login_manager.h"
#include "engine/animation/animator/animator.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics3d/collider.h"
#include "engine/render/material/shader_values.h"
#include "engine/render/particles.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "hub/hud/player_label.h"
#include "hub/profile/names/nickname_manager.h"
#include "network/wire/vyx_serializer.h"
#include "ui/events/vyx_event.h"
#include "world/batching/character_batch_manager.h"
#include "world/interaction/player_interactable.h"
#include "world/player/nav_agent_synchroniser.h"
#include "world/player/player_components.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"
#include "world/travel/island_transition_manager.h"

LUM_DESCRIBE_ENUM(World::IslandPlayer::PlayerState, Standing, Sitting)
LUM_DESCRIBE_ENUM(World::IslandPlayer::SkinnedMeshCombiningStage, StageOne, StageTwo, StageThree)
LUM_DESCRIBE(World::IslandPlayer, Network::NetworkedPlayer,
             Fields(m_navAgent, m_VisualRoot, m_Synchroniser, m_Interactable,
                    m_FirstPersonComponents, m_GroundLayer, m_InteractableLayer,
                    m_IntervalBetweenPathChoices, m_movementIndicator, m_movementIndicatorParticles,
                    m_movementIndicatorTrailParticles, particlesPerSecond, m_combiningFinalStage,
                    m_SilhouetteColour, m_ClothesChangedParticles, m_FootstepCooldown,
                    m_AFKTimeoutInMinutes, m_OnAFKEvent),
             Fields(m_NameText, m_ChatBubbleText, m_ChatLocalBubbleText, m_ChatBubbleBackground,
                    m_ChatBubbleBackgroundLocal, m_ChatBubbleTag, m_ChatBubbleTagLocal,
                    m_DiceResult, m_DiceResultLocal, m_DiceResultText, m_DiceResultTextLocal,
                    m_ChatEmoji, m_ChatEmojiLocal, m_ChatEmojiImage, m_ChatEmojiImageLocal,
                    m_chatHorizCharLimit),
             Watched(m_PlayerName, playerState, m_PreviousDiceRoll, m_isUncontrollable,
                     m_IsPlayerHidden, m_IsAnimatingForTedTalk))

namespace World {
namespace {

// Three four-byte floats, the whole of a drone's state.
constexpr size_t DestinationBytes = 12;
// Position and destination at 12 bytes each, then 4 for the yaw: 28. It must grow with whatever
// OnSerialize writes.
constexpr size_t StateBytes = 28;

// One NaN or infinite coordinate is enough to refuse the whole point.
bool IsFinite(Vector3 point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

}

void IslandPlayer::OnCreate() {
    m_LastChosePath = Time::UnscaledNow();
    Scenes::OnLoaded.Add(this, &IslandPlayer::OnSceneChanged);
    ShaderGlobals().SetColor("_SilhouetteColor", m_SilhouetteColour);
    ClearBubble();
    ClearDice();
    ClearEmoji();
    // Taken from the speeds set in the template, so the agent's must not be zero. A follow speed
    // of 6 over an agent speed of 3 gives 2.
    m_FollowSpeedRatio = m_Synchroniser->GetFollowSpeed() / m_navAgent->GetSpeed();
    m_CurrentFootstepCooldown = m_FootstepCooldown;
}

void IslandPlayer::Initialise(Ref<Avatar::BlankAvatarMesh> mesh, Ref<SkinnedMeshCombiner> combiner,
                              Ref<CharacterBatchManager> batcher, uint32_t objectId,
                              std::optional<uint32_t> ownerId, bool isLocal, Bytes data,
                              const std::optional<Bytes>& properties) {
    const bool isGuest = LoginManager::IsGuestAccount();
    Log::Error("Initialising island player - Owner ID [{}], ObjectID [ {}], IsLocal [{}], "
               "IsGuestAccount [{}]",
               ownerId ? std::to_string(*ownerId) : "", objectId, Format::Bool(isLocal),
               Format::Bool(isGuest));
    // A guest takes the first branch even with an owner id, and the data and properties are then
    // not used. The test for a missing id also guards the dereference below.
    if (isGuest || !ownerId)
        InitialiseGuest();
    else
        NetworkBehaviour::Initialise(*ownerId, objectId, std::move(data), properties);

    m_blankAvatarMesh = mesh;
    UpdateAvatarMeshParent(m_VisualRoot);
    m_Animator = mesh->GetAnimator();
    m_AnimationEventManager = mesh->GetAnimationEventManager();
    // A mesh from the pool may still be sitting or dancing.
    m_Animator->Rebind();
    mesh->SetLocalPlayersOwn(IsLocallyOwned());
    SetCombinerBatcherReferences(combiner, batcher);

    // Model and name both start out hidden; the name is filled in while its object is inactive.
    HidePlayerModel();
    m_NameText->GetObject()->SetActive(false);
    m_NameText->SetText(m_PlayerName);
    // The comparison ignores case, so "Guest" and "GUEST" keep the plain name set above and ask
    // for no nickname.
    if (Strings::ToLower(m_PlayerName) != "guest")
        Hub::NicknameManager::ShowNickname(m_PlayerName, m_NameText);
}

void IslandPlayer::OnStart() {
    if (!IsLocallyOwned() && m_movementIndicator)
        m_movementIndicator->SetActive(false);
    IslandTransitionManager::OnTransitionStarted.Add(this, &IslandPlayer::OnTransitionStarted);
}

void IslandPlayer::OnFrame() {
    if (IsLocallyOwned())
        UpdateLocalPlayer();
    UpdateOverheadTimers();
    // Hides the model again if something showed it while a holder still keeps the player hidden.
    // Without a mesh there is nothing to hide yet.
    if (m_blankAvatarMesh && m_IsPlayerHidden && !IsPlayerModelHidden())
        HidePlayerModel();
    UpdateIdleTimer();
}

// Counts down from the last touch or held key and fires the event once when it runs out: 15
// minutes start it at 900 seconds. The timer begins at 0, so the countdown does not start before
// the first input, and after firing it rests until the next one.
void IslandPlayer::UpdateIdleTimer() {
    if (!Input::GetTouches().empty() || Input::IsAnyKeyHeld()) {
        m_afkTimer = m_AFKTimeoutInMinutes * 60;
    } else if (m_afkTimer > 0) {
        m_afkTimer -= Time::Delta();
        if (m_afkTimer <= 0 && m_OnAFKEvent)
            m_OnAFKEvent->FireEvent(this);
    }
}

// The mesh is only hidden here and stays with the player, which may be enabled again; OnDestroy is
// what gives it up.
void IslandPlayer::OnDisable() {
    Log::Info("[Island Player] {} Player disabled", GetName());
    HidePlayerModel();
    MoveOutOfSight();
}

void IslandPlayer::OnDestroy() {
    NetworkedPlayer::OnDestroy();
    Log::Info("[Island Player] {} Player destroyed", GetName());
    // The label manager may already be gone when the player is destroyed, so it is asked for only
    // if there is a label and checked before use.
    if (const auto labels = m_NameLabel ? Hub::PlayerLabelManager::Instance() : nullptr)
        labels->DestroyLabel(m_NameLabel);
    ReleaseAvatarMesh();
}

void IslandPlayer::OnSceneChanged() {
    const Ref<IslandPlayerManager> players = IslandManager::Players();
    // Fills an empty place only, so a local player that the manager already has is not replaced.
    if (IsLocallyOwned() && players && !players->GetLocalPlayer())
        players->SetLocalPlayer(this);
}

void IslandPlayer::OnTransitionStarted() {
    if (IsLocallyOwned())
        UnseatInstant();
}

// The order is the wire format: position, destination, yaw. OnDeserialize has to read the same
// values in the same order.
void IslandPlayer::OnSerialize(VyxSerializer& serializer) {
    serializer.Serialize(GetPosition());
    serializer.Serialize(m_navAgent->GetDestination());
    serializer.Serialize(GetEulerAngles().y);
}

// Applies a received state to the agent alone; the visual root is not written here. A state that
// is too short or holds a value that is not finite changes nothing, because all the checks come
// before the first write.
void IslandPlayer::OnDeserialize(VyxSerializer& serializer) {
    if (serializer.GetBytesLeft() < (m_IsTestDrone ? DestinationBytes : StateBytes))
        return;
    // A game that places the other players itself keeps them where it put them.
    if (const Ref<IslandPlayerManager> players = IslandManager::Players();
        players && players->DisableRemotePlayerTransformSnycing && !IsLocallyOwned())
        return;
    SceneObject& agent = *m_navAgent->GetObject();
    // A drone's state has no position, so its own is used and the first 12 bytes are read as the
    // destination. Reading a position here would take those bytes and leave none for the
    // destination.
    const Vector3 position = m_IsTestDrone ? agent.GetPosition() : serializer.DeserializeVector3();
    const Vector3 destination = serializer.DeserializeVector3();
    const Vector3 angles = agent.GetLocalEulerAngles();
    const float yaw = m_IsTestDrone ? angles.y : serializer.DeserializeFloat();
    if (!IsFinite(position) || !IsFinite(destination) || !std::isfinite(yaw))
        return;
    // Or the agent would first search for a way from the new place to its old destination.
    const Vector3 velocity = m_navAgent->GetVelocity();
    // The velocity is read before the path is cleared and put back after the move, so a walking
    // player keeps its pace from one state to the next.
    m_navAgent->ClearPath();
    agent.SetPosition(position);
    m_navAgent->SetVelocity(velocity);
    // If the agent refuses the destination, it is left without a path at the received position.
    if (!m_navAgent->SetDestination(destination))
        m_navAgent->ClearPath();
    // Only the yaw comes from the network; the agent's own pitch and roll are kept.
    agent.SetLocalEulerAngles(angles.WithY(yaw));
}

// Follows the agent, since the player's own object does not move with the walk.
Ref<SceneObject> IslandPlayer::GetCameraTrackingTransform() const {
    return m_navAgent ? m_navAgent->GetObject() : GetObject();
}

Ref<Animator> IslandPlayer::GetAnimator() const {
    return m_Animator && m_Animator->GetObject()->IsActive() ? m_Animator : nullptr;
}

// The search runs until a head is found and the result is then kept; a failed search is repeated
// at the next call.
Ref<SceneObject> IslandPlayer::GetHead() {
    if (!m_Head)
        m_Head = GetObject()->FindDescendant("Head");
    return m_Head;
}

Ref<Collider> IslandPlayer::GetCollider() const {
    return m_Interactable->GetComponent<Collider>();
}

bool IslandPlayer::IsLocalPlayer(const Ref<Collider>& collider) {
    const Ref<IslandPlayer> player = IslandManager::LocalPlayer();
    // With no local player yet, the answer is false for any collider.
    return player && player->GetCollider() == collider;
}

Vector3 IslandPlayer::GetPosition() const {
    return m_navAgent->GetObject()->GetPosition();
}

// Agent and visual root are written together, so the model does not have to catch up with the
// agent.
void IslandPlayer::MoveTo(Vector3 position) {
    m_navAgent->GetObject()->SetPosition(position);
    m_VisualRoot->SetPosition(position);
}

void IslandPlayer::SetPosition(Vector3 position) {
    // Refused before anything is written, so the player stays where it was.
    if (!IsFinite(position)) {
        Log::Warning("Exception trying to warp navagent [{}] - exception is [not a position]",
                     m_navAgent->GetName());
        return;
    }
    // The warp concerns the agent only; MoveTo then brings the visual root to the same place.
    m_navAgent->Warp(position);
    MoveTo(position);
}

void IslandPlayer::SetNetworkPosition(Vector3 position) {
    IslandPlayerManager::GetPlayerNetworkManager().Teleport(*this, position);
}

Quaternion IslandPlayer::GetRotation() const {
    return m_navAgent->GetObject()->GetRotation();
}

void IslandPlayer::SetRotation(Quaternion rotation) {
    m_navAgent->GetObject()->SetRotation(rotation);
    m_VisualRoot->SetRotation(rotation);
}

void IslandPlayer::LookAtPosition(Vector3 target) {
    // Dropping the height keeps the player from tilting: from (0, 1, 0) towards (3, 5, 4) the
    // direction is (3, 0, 4).
    SetRotation(Quaternion::LookRotation((target - GetPosition()).WithY(0), GetUp()));
}

void IslandPlayer::CheatMenuDraw() {
    // Reads the speed from the agent but sets it through SetSpeed, so that the model's follow
    // speed changes along with it.
    vyxCheats::FloatSlider(
        "Player Speed", [this] { return m_navAgent->GetSpeed(); }, {this, &IslandPlayer::SetSpeed},
        1, 10, "Player");
}

// Puts the model back at its parent's origin, unturned. The values are local, so the player's
// place in the world is not touched, and without an animator nothing happens.
void IslandPlayer::ResetAnimatorPose() {
    if (!m_Animator)
        return;
    m_Animator->GetObject()->SetLocalPosition(Vector3::Zero);
    m_Animator->GetObject()->SetLocalRotation(Quaternion::Identity);
}

}
