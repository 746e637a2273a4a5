#pragma once

#include "engine/physics3d/collider.h"
#include "hub/audio/audio_manager.h"
#include "network/wire/map_games/vorpuff_mania_messages.h"
#include "world/map_games/carryables.h"

namespace Engine {
class Animator;
class NavAgent;
}

namespace Hub {
class SoundDefinition;
}

namespace World {

class MapGame_ZQVU_VorpuffMania;
class PointInRadius;
class VorpuffManager;
class YarnManager;

enum class VorpuffState : int32_t {
    IDLE,
    FOLLOWING,
    TARGETING,
    POUNCING,
    POUNCED,
    RESCUED,
    SPAWNING
};

/// An exit of the play area: a rescued Vorpuff walks into the path disc, then leaps to a point of
/// the leap disc, out of sight.
class VorpuffLeavePoint : public Behaviour {
public:
    Vector3 PathTarget() const;
    Vector3 LeapTarget() const;
    bool HasReachedDestination(Vector3 position) const;

private:
    void OnStart() override;

    Ref<PointInRadius> m_PathTarget, m_LeapTarget;

    LUM_TYPE(VorpuffLeavePoint)
};

/// One Vorpuff. It moves only as the server says (leaps in, walks, pounces, latches on), except
/// that it leaps back when it strays out of the area, and walks off to an exit once rescued.
class Vorpuff : public Behaviour {
public:
    std::string ObjectId;
    /// True until rescued.
    bool IsZombified = true;

    void Initialise(Ref<VorpuffManager> manager, const std::string& id);
    void SetDestination(Vector3 point);
    void DoPounce(Vector3 start, Vector3 end);
    void HitPlayer(Ref<IslandPlayer> player);
    void SaveVorpuff();
    void ResetAfterPounce();
    void ResetVorpuff();
    void ResetPlayerSpeed();
    void ReturnToPlayArea();
    void ToggleModelVisibility(bool visible);
    bool IsTargetingPlayer(const Ref<IslandPlayer>& player) const {
        return player && m_PouncedPlayer == player;
    }

    VorpuffState GetState() const { return m_State; }
    bool IsSpawning() const { return m_State == VorpuffState::SPAWNING; }
    bool HasPounced() const { return m_State == VorpuffState::POUNCED; }
    bool IsMidPounce() const { return m_isMidPounce; }
    Ref<IslandPlayer> PouncedPlayer() const { return m_PouncedPlayer; }
    Vector3 CurrentPounceOffset() const { return m_CurrentPounceOffset; }
    const std::vector<Vector3>& PounceOffsets() const { return m_PounceOffsets; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void UpdateState();
    bool UpdatePounce(Vector3 start, Vector3 end, float duration);
    void SetPounceVariables();
    void PlayPounceEffects();
    void RunSpawn();
    void CompleteSpawn();
    void DoMove();
    void RunPounce();
    void RunPounced();
    void RunRescued();
    void RunIdleSounds();
    /// Lets go of the player it holds, leaving the player as they are.
    void ResetPounceVariables(bool targeting);
    /// The player it holds gets the game's speed and loses the latched animation, unless another
    /// creature still holds on.
    void ReleasePlayer();
    void FindLeaveDestination();
    void FaceTowards(Vector3 point);
    void SetAnimatorBool(std::string_view name, bool value) const;
    void SetAnimatorFloat(std::string_view name, float value) const;
    float GameSpeed() const;

    float m_StartPounceAnimDuration = 0.5f;
    float m_PlayerSlowSpeed = 1;
    std::vector<Vector3> m_PounceOffsets;
    float m_SpawnDuration = 1;
    float m_RescuedAnimDuration = 0.5f;
    float m_TrajectoryHeight = 2;
    Ref<SceneObject> m_Model;
    Ref<Animator> m_Animator;
    Ref<Hub::SoundDefinition> m_IdleSFX, m_PostSaveIdleSFX, m_PounceSFX, m_ImpactGroundSFX,
        m_VorpuffSavedSFX;
    float m_MinPeriodBetweenIdleSFX = 2, m_MaxPeriodBetweenIdleSFX = 5;

    Ref<VorpuffManager> m_Manager;
    Ref<NavAgent> m_Agent;
    VorpuffState m_State = VorpuffState::SPAWNING;
    bool m_hasSpawned = false;
    bool m_isMidPounce = false;
    Ref<IslandPlayer> m_PouncedPlayer;
    Vector3 m_CurrentPounceOffset;
    Vector3 m_PounceStart, m_CurrentPounceDestination;
    Vector3 m_InitialSpawnPosition, m_EntrySpawnPosition;
    Vector3 m_CurrentDestination;
    float m_Progress = 0;
    float m_PounceAnimTimer = 0;
    bool m_isPlayingPounceAnim = false;
    bool m_isPlayingSpawnAnim = false;
    bool m_isPlayingRescuedAnim = false;
    bool m_RescuePauseDone = false;
    float m_RescuedAnimTimer = 0;
    Ref<VorpuffLeavePoint> m_LeavePoint;
    Vector3 m_RescueDestination;
    bool m_isLeaving = false;
    bool m_HasLeft = false;
    Hub::AudioManager::SoundHandle m_PounceSound;
    float m_IdleSoundTimer = 0;

    LUM_TYPE(Vorpuff)
};

/// Makes, moves and rescues the Vorpuffs of a game, by the server's ids, and counts them.
class VorpuffManager : public Behaviour {
public:
    void StartGame();
    void EndGame();
    void SpawnNextWave(const std::vector<Network::VorpuffAgentModel>& models);
    void UpdateVorpuffDestinations(const std::vector<Network::VorpuffMoveModel>& moves);
    void VorpuffPounce(const Network::VorpuffPounceModel& model);
    void HitPlayer(const std::string& id, uint32_t ownerId);
    void RescueVorpuffs(const std::string& yarnId, const std::vector<std::string>& ids);
    void ResetVorpuffsAttachedToPlayer(Ref<IslandPlayer> player);
    std::vector<Ref<Vorpuff>> GetVorpuffsPouncedOnPlayer(const Ref<IslandPlayer>& player) const;
    /// Creatures not rescued and latched onto the player, but for `exclude`.
    int PlayerHasBeenPouncedOn(const Ref<IslandPlayer>& player, const Ref<Vorpuff>& exclude) const;
    Ref<VorpuffLeavePoint> GetClosestLeavePoint(Vector3 position) const;

    /// None for an id this client does not hold.
    Ref<Vorpuff> Find(const std::string& id) const;
    int VorpuffsRemaining() const { return m_VorpuffsSpawned - m_NumVorpuffsSaved; }
    int TotalVorpuffs() const { return m_VorpuffsSpawned; }
    int VorpuffsSaved() const { return m_NumVorpuffsSaved; }
    bool IsActive() const { return m_isActive; }
    Ref<MapGame_ZQVU_VorpuffMania> MapGame() const { return m_MapGame; }
    const std::map<std::string, Ref<Vorpuff>>& Vorpuffs() const { return m_Vorpuffs; }

private:
    std::vector<Ref<VorpuffLeavePoint>> m_VorpuffLeavePoints;
    Ref<Template> m_VorpuffTemplate;

    std::map<std::string, Ref<Vorpuff>> m_Vorpuffs;
    int m_VorpuffsSpawned = 0;
    int m_NumVorpuffsSaved = 0;
    Ref<MapGame_ZQVU_VorpuffMania> m_MapGame;
    bool m_isActive = false;

    LUM_TYPE(VorpuffManager)
};

/// A ball of yarn: it falls into the area, is picked up with a tap, and thrown where the player
/// taps next, all when the server says so.
class Yarn : public MapGame_PlayerCarryable {
public:
    std::string ObjectId;
    bool IsReturning = false;

    void NewInitialize(Ref<YarnManager> manager, const std::string& id);
    void Throw(Vector3 target, bool clampToRange, bool destroyOnComplete);
    void StartPickup(Ref<IslandPlayer> player) override;
    void CompletePickup(Ref<IslandPlayer> player) override;
    void CompleteDrop() override;
    void OnHit();
    void CleanupYarn();
    Vector3 ClampToMaxRange(Vector3 point) const;
    Vector3 GetThrowTarget() const;
    void StartThrow();

    Ref<IslandPlayer> ThrowingPlayer() const { return m_ThrowingPlayer; }
    bool IsThrown() const { return m_isThrown; }
    float ThrowDuration() const { return m_ThrowDuration; }
    float TrajectoryHeight() const { return m_CalculatedTrajectoryHeight; }
    float MaxThrowDistance() const { return m_MaxThrowDistance; }

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    /// Frees the player from this yarn's holds and puts their arms down.
    void Release(const Ref<IslandPlayer>& player);
    Routine LowerArmsNextFrame(Ref<IslandPlayer> player);
    std::optional<Vector3> PointerHit(LayerMask layers) const;

    float m_TrajectoryHeight = 3;
    float m_MaxThrowDistance = 30;
    float m_ThrowSpeed = 10;
    float m_MinThrowDuration = 1;
    float m_PostThrowUncontrollableDuration = 0.2f;
    Ref<Hub::SoundDefinition> m_ThrowSFX, m_PickupSFX, m_LandSFX;

    Ref<YarnManager> m_YarnManager;
    Ref<VorpuffManager> m_VorpuffManager;
    Ref<IslandPlayer> m_ThrowingPlayer;
    Vector3 m_ThrowStart, m_ThrowTarget;
    float m_ThrowDuration = 1, m_CalculatedTrajectoryHeight = 3, m_Progress = 0;
    bool m_isThrown = false;
    bool m_DestroyOnComplete = false;
    bool m_wasPickedUpthisFrame = false;
    Vector3 m_InitialThrowLocation;

    LUM_TYPE(Yarn)
};

/// Makes the yarn of a game by the server's ids, and hands it out and throws it as told.
class YarnManager : public MapGame_CarryableManager {
public:
    void StartGame();
    void EndGame();
    void SpawnYarn(const std::vector<Network::YarnAgentModel>& models);
    void PickupYarn(const std::string& yarnId, uint32_t ownerId);
    void ThrowYarn(const Network::YarnThrowModel& model);
    void DestroyYarn(const std::string& yarnId);

    /// None for an id this client does not hold.
    Ref<Yarn> Find(const std::string& id) const;
    Vector3 YarnStartPosition() const { return m_YarnStartPosition; }
    bool IsActive() const { return m_isActive; }
    const std::map<std::string, Ref<Yarn>>& YarnList() const { return m_YarnList; }

private:
    Vector3 m_YarnStartPosition;
    Ref<Template> m_YarnTemplate;

    std::map<std::string, Ref<Yarn>> m_YarnList;
    Ref<MapGame_ZQVU_VorpuffMania> m_MapGame;
    bool m_isActive = false;

    LUM_TYPE(YarnManager)
};

/// Around the play area: a Vorpuff that strays into it leaps back.
class VorpuffManiaOOBVolume : public Behaviour, public TriggerListener {
private:
    void OnOverlapBegin(Ref<Collider> other) override;

    LUM_TYPE(VorpuffManiaOOBVolume)
};

}
