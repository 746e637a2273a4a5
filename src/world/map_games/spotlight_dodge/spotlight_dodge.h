#pragma once

#include "engine/physics3d/collider.h"
#include "hub/audio/audio_manager.h"
#include "network/wire/map_games/spotlight_dodge_messages.h"
#include "world/map_games/map_game_base.h"
#include "world/map_games/map_game_ui_base.h"

namespace Engine {
class Animator;
class Image;
class NavAgent;
class Text;
}

namespace World {

class MapGame_PlayerOOBVolume;
class MapGame_ZQV_SpotlightDodge;
class MapGame_ZQV_SpotlightManager;
class PlayerInteractable;

/// A dog to carry to the kennel. It waits where it appeared, and runs back there when dropped.
class MapGame_ZQV_Dog : public Behaviour {
public:
    int16_t ID = 0;
    bool IsPickedup = false, IsRescued = false, IsResetting = false;
    std::optional<uint32_t> Owner;
    Ref<IslandPlayer> HoldingPlayer;

    void Initialise(Ref<MapGame_ZQV_SpotlightDodge> game, Vector3 start, int16_t id);
    void CompletePickup(uint32_t ownerId);
    void CompleteDrop(bool reset);
    void DogRescued();
    void OnInteract(Ref<IslandPlayer> player);
    /// Puts the dog down from its carrier's hands, with the carrier's playing speed back.
    void ReleaseCarrier();
    /// Where a rescued dog runs: the kennel's door, a fixed place of the island.
    static constexpr Vector3 RescuePoint{2.311f, 0, -14.511f};

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    Vector3 m_StartingPosition;
    Ref<IslandPlayer> m_PreviouslyHeldPlayer;
    float m_StartingPositionTolerance = 0.2f;
    float m_PlayerCarrySpeed = 2.5f;
    float m_ResettingTimeout = 5;
    Vector3 m_RescuePosition;
    float m_ResetTimer = 0;
    Ref<Hub::SoundDefinition> m_PickupDropSFX, m_SavedSFX, m_LoopSFX;
    Hub::AudioManager::SoundHandle m_LoopHandle;
    Ref<NavAgent> m_Agent;
    Ref<Animator> m_Animator;
    Ref<PlayerInteractable> m_Interactable;
    Ref<MapGame_ZQV_SpotlightDodge> m_Game;

    LUM_TYPE(MapGame_ZQV_Dog)
};

/// A spanner: carried to a fuse box, it switches that box's lights off.
class MapGame_ZQV_Spanner : public Behaviour {
public:
    int16_t m_ID = 0;
    Ref<IslandPlayer> Owner;

    void SetGame(Ref<MapGame_ZQV_SpotlightDodge> game) { m_Game = game; }
    void SetOwner(Ref<IslandPlayer> player) { Owner = player; }
    void ClearOwner();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnInteract(Ref<IslandPlayer> player);

    /// Along the carrier's right, up and forward.
    Vector3 m_CarryOffset{0.35f, 0.8f, 0.3f};
    Ref<PlayerInteractable> m_Interactable;
    Ref<MapGame_ZQV_SpotlightDodge> m_Game;

    LUM_TYPE(MapGame_ZQV_Spanner)
};

/// The kennel: a player who walks in carrying a dog has rescued it.
class MapGame_ZQV_Kennel : public Behaviour, public TriggerListener {
public:
    void StartGame() { m_isActive = true; }
    void EndGame() { m_isActive = false; }
    Vector3 GetRescuePosition() const;

private:
    void OnOverlapBegin(Ref<Collider> other) override;

    bool m_isActive = false;

    LUM_TYPE(MapGame_ZQV_Kennel)
};

/// One gate of the yard, opened and closed by the server.
struct SpotlightGate {
    enum class GateType { Front, Back };
    GateType m_Type = GateType::Front;
    Ref<Animator> m_Animator;
    Ref<SceneObject> m_OpeningIndicator, m_ClosingIndicator;

    LUM_RECORD(SpotlightGate)
};

/// Opens and closes the gates as the server says, after a warning.
class MapGame_GateManager : public Behaviour {
public:
    void StartGame() { m_hasStarted = true; }
    void EndGame();
    void UpdateGates(const std::vector<bool>& states);
    const std::vector<SpotlightGate>& GetGates() const { return m_GateList; }
    /// Of `GetGates`, those open by the last message.
    std::vector<int> OpenGates() const { return m_CurrentlyAnimated; }

private:
    void OnStart() override;
    void OnFrame() override;
    void Move(int gate, bool open);
    Ref<SceneObject> AnimatorObject(int gate) const;

    std::vector<SpotlightGate> m_GateList;
    float m_StateChangeDelay = 3;
    Ref<Hub::SoundDefinition> m_FrontOpenSFX, m_FrontCloseSFX, m_BackOpenSFX, m_BackCloseSFX,
        m_GatesChangingSFX;
    std::vector<int> m_CurrentlyAnimated, m_ToOpen, m_ToClose;
    bool m_DelayingUntilStateChange = false;
    float m_StateChangeTimer = 0;
    bool m_hasStarted = false;
    int m_NumFrontGates = 0, m_NumBackGates = 0;

    LUM_TYPE(MapGame_GateManager)
};

/// A light that sweeps back and forth along its path and stuns the local player it catches.
class MapGame_ZQV_Spotlight : public Behaviour, public TriggerListener {
public:
    void SetManager(Ref<MapGame_ZQV_SpotlightManager> manager) { m_Manager = manager; }
    void Activate();
    void Deactivate();
    void ForceDeactivate();
    bool IsActive() const { return m_isActive; }
    bool IsMoving() const { return m_isMoving; }
    int GeneratorID() const { return m_GeneratorID; }
    float DifficultyThreshold() const { return m_DifficultyThreshold; }

    /// The point of a path of four or more points at a progress from 0 to 1: cubic segments of
    /// points 3i to 3i + 3; points past the last whole segment are not used.
    static Vector3 BezierPoint(const std::vector<Vector3>& points, float progress);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnOverlapBegin(Ref<Collider> other) override;
    void MoveStraight(float seconds);
    void MoveAlongCurve(float seconds);
    void Hide();
    Routine Activation_Routine();
    bool ShownHere() const;

    std::vector<Vector3> m_PathPoints;
    float m_Speed = 4;
    float m_DifficultyThreshold = 0;
    float m_DestinationTolerance = 0.1f;
    float m_ActivationTime = 1.5f;
    int m_GeneratorID = 1;
    float m_SpeedFactor = 0.04f;
    float m_LastStepSize = 0;
    float m_Progress = 0;
    int m_CurrentDestination = 1;
    bool m_isTravelingInReverse = false;
    bool m_isActive = false;
    bool m_isMoving = false;
    Ref<MapGame_ZQV_SpotlightManager> m_Manager;

    LUM_TYPE(MapGame_ZQV_Spotlight)
};

/// Lights the spotlights that the server's difficulty and seed pick, the same on every client.
class MapGame_ZQV_SpotlightManager : public Behaviour {
public:
    void StartGame();
    void EndGame();
    void SabotageSpotlights(int generatorId);
    bool IsGeneratorActive(int generatorId) const;
    void OnSpotlightsUpdated(const SpotlightUpdateSpotlightsModel& model);
    Ref<MapGame_ZQV_SpotlightDodge> GetMapGame() const { return m_MapGame; }
    const std::vector<Ref<MapGame_ZQV_Spotlight>>& GetActiveSpotlights() const {
        return m_ActiveSpotlights;
    }

    /// The candidates' positions in the order drawn from a seed: each draw is a position in what
    /// is left, and the last is always 0.
    static std::vector<int> Draw(int candidates, int32_t seed);

private:
    void OnStart() override;
    void OnDestroy() override;

    std::vector<Ref<MapGame_ZQV_Spotlight>> m_Spotlights;
    std::vector<Ref<MapGame_ZQV_Spotlight>> m_ActiveSpotlights;
    std::map<int, bool> m_Generators;
    bool m_hasStarted = false;
    Ref<MapGame_ZQV_SpotlightDodge> m_MapGame;
    Ref<Hub::SoundDefinition> m_LightsSabotagedSFX, m_LightsOnSFX;

    LUM_TYPE(MapGame_ZQV_SpotlightManager)
};

/// A fuse box: a player with a spanner taps it to put its group of lights out.
class MapGame_ZQV_SpotlightDeactivator : public Behaviour {
public:
    void StartGame();
    int GeneratorID() const { return m_GeneratorID; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnInteract(Ref<IslandPlayer> player);

    int m_GeneratorID = 1;
    Ref<PlayerInteractable> m_Interactable;
    bool m_isActive = false;
    Ref<MapGame_ZQV_SpotlightDodge> m_MapGame;
    Ref<Hub::SoundDefinition> m_WorkingSFX;

    LUM_TYPE(MapGame_ZQV_SpotlightDeactivator)
};

/// A generator's lamp on the HUD.
struct SpotlightLightIndicator {
    int GeneratorID = 1;
    Ref<SceneObject> OnImage, OffImage, SparkingImage;

    LUM_RECORD(SpotlightLightIndicator)
};

/// The spotlight dodge's HUD: the clock, the scores and a lamp per generator.
class MapGame_UI_SpotlightDodge : public MapGame_UI_Base {
public:
    void StartGame() override;
    void EndGame() override;

private:
    void OnFrame() override;

    Ref<MapGame_ZQV_SpotlightDodge> m_MapGame;
    std::vector<SpotlightLightIndicator> m_LightIndicators;

    LUM_TYPE(MapGame_UI_SpotlightDodge)
};

/// The spotlight dodge: carry the server's dogs to the kennel past the sweeping lights. Every dog
/// rescued scores for its rescuer and for the room, whose score pays everyone.
class MapGame_ZQV_SpotlightDodge : public MapGameBase, public IMapGameHandler {
public:
    static inline int SpotlightsDisabled = 0;
    static inline int TimesSpotted = 0;

    MapGameType GameType() const override { return MapGameType::ZQVU_SPOTLIGHTDODGE; }
    float Performance() const override;

    void Start_Enroll(const BeginEnrollModel& model) override;
    void Start_Game(const BeginMapGameModel& model) override;
    void End_Game(const EndMapGameModel& model) override;

    void PickupDog(Ref<MapGame_ZQV_Dog> dog);
    void RescueZoneEntered();
    void PickupSpanner(Ref<MapGame_ZQV_Spanner> spanner);
    void GeneratorUsed(Ref<MapGame_ZQV_SpotlightDeactivator> box);
    void SpotlightHit();
    void UpdateDifficulty(float difficulty);

    float PlayerMoveSpeed() const { return m_PlayerMoveSpeed; }
    Ref<MapGame_ZQV_Dog> GetDogByPlayerID(uint32_t ownerId) const;
    Ref<MapGame_ZQV_SpotlightManager> GetSpotlightManager() const { return m_SpotlightManager; }
    const std::vector<Ref<MapGame_ZQV_Dog>>& GetDogs() const { return m_Dogs; }
    const std::vector<Ref<MapGame_ZQV_Spanner>>& GetSpanners() const { return m_Spanners; }
    int GetPlayerScore() const { return m_PlayerScore; }
    int GetRoomScore() const { return m_RoomScore; }

protected:
    void OnStart() override;
    void OnDestroy() override;
    void CleanupMapGame() override;
    void Release(const std::vector<Ref<IslandPlayer>>& players);
    void EndStartCinematic(Ref<TimelinePlayer> director) override;
    void Announce(const std::string& message) override;
    void HideAnnouncement() override;
    int GetTokensEarnt() const override;
    int GetExperienceEarnt() const override;

private:
    void Handle_SpawnDog(const SpotlightCarryableModel& model);
    void Handle_SpawnSpanner(const SpotlightCarryableModel& model);
    void Handle_PickupDog(const SpotlightObjectIdentifierModel& model);
    void Handle_Hit(const UintModel& model);
    void Handle_Rescue(const UintModel& model);
    void Handle_PickupSpanner(const SpotlightObjectIdentifierModel& model);
    void Handle_UseGenerator(const SpotlightUseGeneratorModel& model);
    void Handle_Gates(const SpotlightGateStateModel& model);
    /// Whether this client plays the running game, and so keeps its dogs and scores.
    bool Playing() const;
    void CreateDog(const SpotlightCarryableModel& model);
    void ApplyRescue(uint32_t ownerId);
    void ApplyHit(uint32_t ownerId);
    void ApplySpannerPickup(int16_t spannerId, uint32_t ownerId);
    void ApplyGeneratorUse(Ref<MapGame_ZQV_SpotlightDeactivator> box, uint32_t ownerId);
    Ref<MapGame_ZQV_Spanner> SpannerOf(uint32_t ownerId) const;
    void ShowScores();
    void ClearDogsAndSpanners();

    Ref<MapGame_ZQV_SpotlightManager> m_SpotlightManager;
    Ref<MapGame_GateManager> m_GateManager;
    Ref<MapGame_ZQV_Kennel> m_DogRescueZone;
    Ref<MapGame_PlayerOOBVolume> m_OOBVolume;
    float m_CinematicDuration = 6;
    float m_PlayDuration = 300;
    Ref<Text> m_SpeechBubble;
    Ref<MapGame_UI_SpotlightDodge> m_UI;
    float m_PlayerMoveSpeed = 3;
    Ref<Template> m_DogTemplate, m_SpannerTemplate;
    Ref<SceneObject> m_DogParent, m_SpannerParent, m_PlayerSpawnPoint;
    float m_SpotlightStunDuration = 1.5f;
    std::vector<Ref<MapGame_ZQV_SpotlightDeactivator>> m_FuseBoxes;
    float m_DefaultPlayerMoveSpeed = 2;
    int m_TokensPerDogRescued = 3;
    int m_XPPerDogRescued = 6;
    int m_ExpectedRescuedDogsPerPlayer = 3;
    Ref<Text> m_PlayerScoreText, m_RoomScoreText;

    std::vector<Ref<MapGame_ZQV_Dog>> m_Dogs;
    std::vector<Ref<MapGame_ZQV_Spanner>> m_Spanners;
    std::map<uint32_t, int> m_PlayerScores;
    int m_PlayerScore = 0;
    int m_RoomScore = 0;
    std::vector<SpotlightCarryableModel> m_BufferedDogSpawns;

    LUM_TYPE(MapGame_ZQV_SpotlightDodge)
};

}
