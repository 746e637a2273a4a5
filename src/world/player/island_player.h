#pragma once

#include "engine/base/ordered_map.h"
#include "network/objects/networked_player.h"
#include "ui/developer/cheats/vyx_cheats.h"
#include "world/player/multi_bool.h"
#include "world/player/unlock_requirement.h"

namespace Engine {
class Animator;
class Collider;
class Image;
class NavAgent;
class Particles;
class Text;
}

namespace Core {
class SkinnedMeshCombiner;
}

namespace Ui {
class UIScreen;
class vyxEvent;
}

namespace Network {
struct ExtraPlayerAnimationModel;
}

namespace Hub {
class AnimationEventManager;
class AnimationEvents;
class PlayerLabel;
}

namespace Avatar {
class BlankAvatarMesh;
struct AvatarAppearanceData;
}

namespace World {

class CharacterBatchManager;
class FirstPersonComponents;
class NavAgentSynchroniser;
class PlayerInteractable;

using AppearancePtr = std::shared_ptr<Avatar::AvatarAppearanceData>;

/// One player's avatar on an island, local or remote. Its agent carries the true pose; its visual
/// root carries the model and what shows over its head. The player's own object stays put.
class IslandPlayer : public NetworkedPlayer, public ICheatMenuDrawer {
public:
    enum class PlayerState { Standing, Sitting };
    /// Separate parts, one mesh, or a share of a crowd's mesh.
    enum class SkinnedMeshCombiningStage { StageOne, StageTwo, StageThree };

    static constexpr int DiceSides = 20;

    [[clang::no_destroy]] static inline constinit Event<Ref<IslandPlayer>> OnPlayerSeated;
    /// The stack screen that is open over a player, if any.
    static inline Ref<UIScreen> ActiveInteractionMenu;

    std::string m_PlayerName;
    /// A label on the screen, if one was made for this player; it is given back with the player.
    Ref<Hub::PlayerLabel> m_NameLabel;
    /// A drone's states hold only a destination.
    bool m_IsTestDrone = false;
    /// Written by the seat that the local player chooses.
    std::string currentSitID;
    /// Written by the catapult while it animates the player.
    bool IsAnimatingForCatapult = false;
    float CatapultAnimTime = -1;

    /// Without an owner id, and for a guest, the player is local and unknown to any room.
    void Initialise(Ref<Avatar::BlankAvatarMesh> mesh, Ref<SkinnedMeshCombiner> combiner,
                    Ref<CharacterBatchManager> batcher, uint32_t objectId,
                    std::optional<uint32_t> ownerId, bool isLocal, Bytes data = {},
                    const std::optional<Bytes>& properties = std::nullopt);

    const std::string& GetPlayerName() const override { return m_PlayerName; }
    Ref<NavAgent> GetNavAgent() const { return m_navAgent; }
    Ref<SceneObject> GetVisualRoot() const { return m_VisualRoot; }
    Ref<SceneObject> GetCameraTrackingTransform() const;
    Ref<Avatar::BlankAvatarMesh> GetAvatarMesh() const { return m_blankAvatarMesh; }
    /// None while its object is inactive.
    Ref<Animator> GetAnimator() const;
    Ref<SceneObject> GetHead();
    Ref<PlayerInteractable> GetInteractableComponent() const { return m_Interactable; }
    Ref<Collider> GetCollider() const;
    Ref<FirstPersonComponents> GetFirstPersonComponents() const { return m_FirstPersonComponents; }
    LayerMask GetGroundLayer() const { return m_GroundLayer; }
    LayerMask GetInteractableLayer() const { return m_InteractableLayer; }
    /// Whether the collider is the local player's: the question of every trigger volume.
    static bool IsLocalPlayer(const Ref<Collider>& collider);

    // The pose. Each of these writes both the agent and the visual root.

    Vector3 GetPosition() const;
    /// Only moves the player: a walk goes on, and no ground is looked for.
    void MoveTo(Vector3 position);
    /// Sets the player down on the ground there and ends the walk.
    void SetPosition(Vector3 position) override;
    void SetPosition(float x, float z) { SetPosition({x, GetPosition().y, z}); }
    /// The same for everyone in the room.
    void SetNetworkPosition(Vector3 position);
    Quaternion GetRotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 GetEulerAngles() const { return GetRotation().ToEuler(); }
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    Vector3 GetForward() const { return GetRotation() * Vector3::Forward; }
    Vector3 GetUp() const { return GetRotation() * Vector3::Up; }
    Vector3 GetRight() const { return GetRotation() * Vector3::Right; }
    void SetForward(Vector3 way) { SetRotation(Quaternion::LookRotation(way)); }
    void SetUp(Vector3 way) { SetRotation(Quaternion::FromToRotation(Vector3::Up, way)); }
    void SetRight(Vector3 way) { SetRotation(Quaternion::FromToRotation(Vector3::Right, way)); }
    /// The target's height is ignored.
    void LookAtPosition(Vector3 target);

    // Walking and control

    /// What a tap at that screen point does: use a prop, or else walk.
    void RaycastIntoCourtyard(Vector2 screenPosition);
    bool ProjectAndCalculatePath(const Ray& ray, Vector3 hitPoint);
    /// Walks to the destination, or to walkable ground near it.
    bool FindNewPath(Vector3 destination, int attempt = 0);
    void StopPlayerMovement();
    void StopPlayerMovementIndicator();
    void ToggleActivePathfindingAndStoreDestination(bool onlyStore);
    Vector3 GetStoredDestination() const { return m_StoredDestination; }
    /// Also changes how fast the model follows.
    void SetSpeed(float speed);

    /// Taps are ignored while anything holds this.
    MultiBool& IsUncontrollable() { return m_isUncontrollable; }
    void MakePlayerUncontrollable(Ref<Object> holder);
    void MakePlayerControllable(Ref<Object> holder);
    void MakePlayerUncontrollableForDuration(float seconds, Ref<Object> holder);
    void MakePlayerControllableAfterDelay(float seconds, Ref<Object> holder);
    /// While on, a tap can use only these props.
    void IsolatePlayerInteractables(bool isolate, std::vector<Ref<PlayerInteractable>> props);
    /// At the next press of the pointer.
    void DelayCallbackUntilInteraction(Action<> callback);

    /// Through a portal's two animations, for everyone in the room.
    void TeleportTo(Vector3 target);
    void TeleportTo_Finish();

    // Sitting

    PlayerState GetState() const { return playerState; }
    /// Standing up tells the room.
    void SetState(PlayerState state);
    void OnSitAtPoint(const SeatPose& seat) override;
    void OnGetUp() override;
    void StartSit(float duration);
    void StartGetUp(float duration);
    Routine SitInstant();
    void UnseatInstant() override;
    void UnseatInstantNetworked();

    // Appearance

    /// None stands for the local player's saved one.
    void SetAppearanceData(const AppearancePtr& appearance);
    void UpdateAppearance(const std::string& appearanceJson) override;
    void OnAppearanceDataReady(const AppearancePtr& appearance);
    /// What the player is announced with in the next room.
    void SetAnnouncedAppearance(const std::string& json);
    static Bytes PackAppearance(const std::string& json);
    /// Empty for bytes that hold no text.
    static std::string UnpackAppearance(const Bytes& data);
    void UpdateAvatarMeshParent(Ref<SceneObject> parent);
    void SetCombinerBatcherReferences(Ref<SkinnedMeshCombiner> combiner,
                                      Ref<CharacterBatchManager> batcher);
    void ClearUpAppearance();
    /// Puts the mesh away for another player to use.
    void ReleaseAvatarMesh();

    /// The model, name and bubble stay hidden while anything holds the player hidden.
    void HidePlayer(Ref<Object> holder);
    void ShowPlayer(Ref<Object> holder);
    bool IsPlayerModelHidden() const;
    /// Whether the model was last asked to show, whoever draws it.
    bool IsModelWanted() const { return m_IsModelWanted; }
    void HidePlayerModel();
    void ShowPlayerModel();
    void HidePlayerName();
    void ShowPlayerName();
    /// The name over the head while it shows; none while it is hidden, as the local player's is.
    Ref<Text> GetShownName() const;
    /// What shows over the head of what the player says: the bubble, the dice and the emoji, the
    /// local player's own as well as another's.
    std::vector<Ref<SceneObject>> GetShownOverhead() const;
    /// Raises the name and the bubble over the head that far above their own places, in metres,
    /// so that the name stands clear of a nearer player's.
    void SetOverheadLift(float metres);
    float GetOverheadLift() const { return m_OverheadLift; }
    /// The bubble over the head while it shows, the local player's own or another's.
    Ref<SceneObject> GetShownBubble() const;
    /// Its tail, while the bubble shows.
    Ref<SceneObject> GetShownTail() const;
    /// Whether what the player last said is to show over its head still, whether or not its head
    /// is in sight: its time has not run out, and nothing hides what it says.
    bool IsSaying() const;
    /// Slides the bubble that far sideways from over the head, in its canvas's units, so that it
    /// stands clear of a player behind; its tail leans from just over the head, where it points,
    /// to the bubble's foot.
    void SetBubbleSlide(float units);
    float GetBubbleSlide() const { return m_BubbleSlide; }
    /// How far over its own place, in its canvas's units, the bubble that shows rises slid that
    /// far aside, so that its tail, leaning from the head to the bubble's foot, stays steep enough
    /// to read as pointing down at the head.
    float FindBubbleRise(float slide) const;
    /// Moves the name that far sideways from over the head, in its canvas's units, and the point
    /// of the bubble's tail with it, so that it stands whole within the screen over a figure whose
    /// head stands by the screen's edge.
    void SetNameShift(float units);
    float GetNameShift() const { return m_NameShift; }
    /// How far aside of the name's middle the point of the bubble's tail may stand, over its
    /// letters, in the bubble's units: none while no name shows, as over the local player.
    float FindTipReach() const;
    /// Shows the name and what stands over the head, or hides them while the head is out of
    /// sight, as while the player stands close behind the camera: nothing hangs over nobody.
    void SetOverheadInSight(bool isInSight);
    /// Whether it was last found in sight; none before it first is judged, as for one who has just
    /// come, or come back.
    std::optional<bool> IsOverheadInSight() const { return m_IsOverheadInSight; }
    void SetNameColour(Color colour);
    void HidePlayerMessage();
    void ShowPlayerMessage();
    void MoveOutOfSight();
    void PlayTeleportInCinematicForLocalPlayer();

    // Bubbles, dice, emojis and emotes

    void PostChatBubble(const std::string& message);
    std::string ParseMessageToShow(std::string_view message) const;
    void RollDice();
    void RollDice_ShowMessageLocal(int roll);
    void RollDice_ShowMessage(int roll);
    void ChatEmoji(int emojiId);
    void ChatEmoji_ShowMessageLocal(int emojiId);
    void ChatEmoji_ShowMessage(int emojiId);

    /// From the emote menu: turns, counts for trophies and tells the room.
    void PlayEmote(const Emote& emote);
    void PlayEmote(const std::string& animationName) override;
    void PlayEmoteLocally(const std::string& animationName, bool evenIfHeld);
    void PlayEmoteNetworked(const std::string& animationName);
    /// While registered, an emote or a roll that meets the requirement adds to the trophy.
    void AddEmoteTrophy(const std::string& trophy, TriggerableEmote emote);
    void AddEmoteTrophy(const std::string& trophy, UnlockRequirement requirement);
    void RemoveEmoteTrophy(const std::string& trophy);
    void AntiClockWiseTrophy(TriggerableEmote emote);

    void SetTedTalkAnimation(bool isTalking);
    void UpdateExtraAnimationData();
    void ExtraAnimationData_SetLocal();
    void ExtraAnimationData_SetFromNetwork(const ExtraPlayerAnimationModel& data);
    void PlayFootstepSound();

    bool DrawCheatMenu() const override { return false; }
    void CheatMenuDraw() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnSerialize(VyxSerializer& serializer) override;
    void OnDeserialize(VyxSerializer& serializer) override;
    void OnSceneChanged();
    void OnTransitionStarted();
    void UpdateIdleTimer();
    void ResetAnimatorPose();

    void UpdateLocalPlayer();
    void HandleTap();
    bool TryUseProp(const Ray& ray, Vector2 screenPosition);
    void ShowMovementIndicator(Vector3 destination);
    void FinishEnteringPortal(Vector3 target);
    Routine CallAtNextPress(Action<> callback);

    Routine InitAnimationEvents();
    Routine Sit(float duration);
    Routine GetUpFromSeat(float duration);

    void OnCombined();
    void HoldForEmote(float length) { MakePlayerUncontrollableForDuration(length, this); }
    void SetModelVisible(bool visible);
    Routine TeleportIn();

    void UpdateOverheadTimers();
    void ClearBubble();
    void ClearDice();
    void ClearEmoji();
    void ShowDice(Ref<SceneObject> badge, Ref<Text> label, int roll);
    void ShowEmoji(Ref<SceneObject> badge, Ref<Image> picture, int emojiId);

    void AwardForRoll(int roll);
    void AwardForEmote(TriggerableEmote emote);
    void AwardForSitting() const;
    void UpdateWalkingStatistics();

    static inline std::vector<Ref<PlayerInteractable>> m_IsolatedInteractables;

    // Set in the template

    Ref<NavAgent> m_navAgent;
    Ref<SceneObject> m_VisualRoot;
    Ref<NavAgentSynchroniser> m_Synchroniser;
    Ref<PlayerInteractable> m_Interactable;
    Ref<FirstPersonComponents> m_FirstPersonComponents;
    LayerMask m_GroundLayer;
    LayerMask m_InteractableLayer;
    float m_IntervalBetweenPathChoices = 2;
    Ref<SceneObject> m_movementIndicator;
    std::vector<Ref<Particles>> m_movementIndicatorParticles;
    std::vector<Ref<Particles>> m_movementIndicatorTrailParticles;
    float particlesPerSecond = 10;
    SkinnedMeshCombiningStage m_combiningFinalStage = SkinnedMeshCombiningStage::StageTwo;
    Color m_SilhouetteColour;
    Ref<Particles> m_ClothesChangedParticles;
    /// Seconds between steps at full pace.
    float m_FootstepCooldown = 1;
    float m_AFKTimeoutInMinutes = 15;
    Ref<vyxEvent> m_OnAFKEvent;

    Ref<Text> m_NameText;
    Ref<Text> m_ChatBubbleText, m_ChatLocalBubbleText;
    Ref<SceneObject> m_ChatBubbleBackground, m_ChatBubbleBackgroundLocal;
    float m_OverheadLift = 0, m_BubbleSlide = 0, m_BubbleShapedWidth = -1, m_NameShift = 0;
    float m_ShapedTipReach = 0;
    /// How far each bubble, the other players' style and the local player's, stands risen.
    std::array<float, 2> m_BubbleRises{};
    std::optional<bool> m_IsOverheadInSight;
    Ref<SceneObject> m_ChatBubbleTag, m_ChatBubbleTagLocal;
    Ref<SceneObject> m_DiceResult, m_DiceResultLocal;
    Ref<Text> m_DiceResultText, m_DiceResultTextLocal;
    Ref<SceneObject> m_ChatEmoji, m_ChatEmojiLocal;
    Ref<Image> m_ChatEmojiImage, m_ChatEmojiImageLocal;
    int m_chatHorizCharLimit = 20;

    // State

    MultiBool m_isUncontrollable;
    double m_LastChosePath = 0;
    double lastTimeEmitted = 0;
    bool m_IsolatingInteractables = false;
    bool m_DisableNavMeshAndStoreDestination = false;
    Vector3 m_StoredDestination;
    float m_FollowSpeedRatio = 1;
    Ref<Hub::AnimationEvents> teleportAnimationEvents;

    PlayerState playerState = PlayerState::Standing;
    SeatPose currentSitPoint;
    float yBeforeSitting = 0;
    /// Keeps the finger that chose a seat from standing the player up again.
    bool seatHoldPrevention = false;
    RoutineHandle m_SeatMotion;

    Ref<Avatar::BlankAvatarMesh> m_blankAvatarMesh;
    Ref<CharacterBatchManager> m_batcher;
    AppearancePtr m_LocalAppearanceData;
    Ref<Animator> m_Animator;
    Ref<Hub::AnimationEventManager> m_AnimationEventManager;
    Ref<SceneObject> m_Head;
    MultiBool m_IsPlayerHidden;
    bool m_IsModelWanted = false;
    bool m_IsAnimatingForTedTalk = false;

    float m_ChatBubbleTimer = 0;
    float m_DiceResultTimer = 0;
    float m_ChatEmojiTimer = 0;
    float m_CurrentFootstepCooldown = 0;
    float m_afkTimer = 0;

    OrderedMap<std::string, UnlockRequirement> m_ActiveEmoteTrophies;
    int m_PreviousDiceRoll = 0;
    int m_AntiClockwiseTrophyProgress = 0;
    float m_lastAngle = 0;
    int m_fullRotations = 0;
    bool m_isTurningRight = false;

    LUM_TYPE(IslandPlayer)
};

}
