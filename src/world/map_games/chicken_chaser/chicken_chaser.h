#pragma once

#include "engine/physics3d/collider.h"
#include "network/wire/map_games/chicken_chaser_messages.h"
#include "world/map_games/map_game_base.h"
#include "world/map_games/map_game_ui_base.h"

namespace Engine {
class Animator;
class MeshRenderer;
class Text;
}

namespace Hub {
class SoundDefinition;
}

namespace World {

class MapGame_PlayerOOBVolume;
class MapGame_PlayerStartManager;
class MapGame_ZQVU_ChickenChaser;
class MapGame_ZQVU_ChickenManager;
class MapGame_ChickenRescueZone;
class PointInRadius;

/// The chicken chase's side of the server's messages.
class Network_ChickenChaserHandler : public Tracked, public IMapGameHandler {
public:
    static constexpr MapGameType GameType = MapGameType::ZQVU_CHICKENCHASER;

    explicit Network_ChickenChaserHandler(Ref<MapGame_ZQVU_ChickenChaser> mapGame);
    void ClearMessages();

    void Start_Enroll(const BeginEnrollModel& model) override;
    void Start_Game(const BeginMapGameModel& model) override;
    void End_Game(const EndMapGameModel& model) override;
    static void Send_Update_PlayerPosition(const UpdatePlayerInfluenceModel& model);

private:
    void Handle_Next_Wave(const NextWaveModel& model);
    void Handle_Destinations(const UpdateChickenDestinationsModel& model);
    void Handle_Rescue(const RescueChickenModel& model);

    Ref<MapGame_ZQVU_ChickenChaser> m_MapGame;
};

/// A coop: its door opens for a while when a chicken comes out.
class MapGame_ZQVU_ChickenSpawner : public Behaviour {
public:
    void OpenDoor();
    bool IsOpen() const { return m_isOpen; }

private:
    Ref<PointInRadius> m_InitialSpawnPosition, m_SpawnDestination;
    Ref<Animator> m_Animator;
    float m_OpenDuration = 5;
    Ref<Hub::SoundDefinition> m_DoorOpenSFX, m_DoorCloseSFX;
    bool m_isOpen = false;

    LUM_TYPE(MapGame_ZQVU_ChickenSpawner)
};

/// The pen. Rescued chickens wander about inside it.
class MapGame_ChickenRescueZone : public Behaviour {
public:
    void StartGame();
    void EndGame();
    bool IsActive() const { return m_isActive; }
    Vector3 GetRandomPoint() const;

private:
    void OnStart() override;

    Ref<SceneObject> m_VisualIndicator;
    Ref<PointInRadius> m_RescueWanderRadius;
    bool m_isActive = false;
    Ref<MapGameBase> m_MapGame;

    LUM_TYPE(MapGame_ChickenRescueZone)
};

/// A place in the yard that nudges chickens one way.
class MapGame_ZQVU_ChickenInfluenceZone : public Behaviour, public TriggerListener {
public:
    Vector3 m_InfluenceVector;
    bool m_isStrongInfluence = false;

private:
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;

    LUM_TYPE(MapGame_ZQVU_ChickenInfluenceZone)
};

/// One chicken: it walks where the server sends it, flaps when players come near, and once
/// rescued wanders about the pen.
class MapGame_ZQVU_Chicken : public Behaviour, public TriggerListener {
public:
    static constexpr float Speed = 2;

    void Initialise(const ChickenAgentDataModel& model, Ref<MapGame_ZQVU_ChickenManager> manager);
    void SetDestination(Vector3 destination);
    void Rescue();
    uint32_t GetId() const { return m_Id; }
    bool IsRescued() const { return IsRescued_; }
    bool IsOut() const { return m_ActiveTimer <= 0; }
    Vector3 GetDestination() const { return m_CurrentDestination; }
    std::vector<Ref<MapGame_ZQVU_ChickenInfluenceZone>>& InfluenceZones() {
        return m_InfluenceZoneList;
    }

private:
    void OnFrame() override;
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;
    void DrawIdleInterval();
    void ShowFleeEffect(bool shown);

    uint32_t m_Id = 0;
    Vector3 m_CurrentDestination;
    float m_ActiveTimer = 0;
    int m_SpawnIndex = 0;
    bool IsRescued_ = false;
    float m_DestinationTolerance = 0.1f;
    std::vector<Ref<IslandPlayer>> m_InfluencingPlayers;
    std::vector<Ref<MapGame_ZQVU_ChickenInfluenceZone>> m_InfluenceZoneList;
    float m_MinPeriodBetweenIdleSFX = 5, m_MaxPeriodBetweenIdleSFX = 12;
    float m_IdleSFXTimer = 0;
    Ref<Hub::SoundDefinition> m_IdleSFX, m_FleeSFX, m_RescuedSFX, m_PickupDropSFX;
    Ref<SceneObject> m_FleeEffect;
    Ref<Animator> m_Animator;
    Ref<MeshRenderer> m_Renderer;
    Ref<MapGame_ZQVU_ChickenManager> m_Manager;

    LUM_TYPE(MapGame_ZQVU_Chicken)
};

/// Makes, moves and clears the chickens of a game, and counts them.
class MapGame_ZQVU_ChickenManager : public Behaviour {
public:
    void SpawnWave(const NextWaveModel& wave);
    void UpdateDestinations(const UpdateChickenDestinationsModel& model);
    /// Whether a chicken of that id was there to rescue.
    bool RescueChicken(uint32_t id);
    /// Clears the counts and the chickens.
    void EndGame();

    /// The coop of that index, or none.
    Ref<MapGame_ZQVU_ChickenSpawner> GetSpawner(int index) const;
    Ref<MapGame_ChickenRescueZone> GetRescueZone() const { return m_RescueZone; }
    const std::vector<Ref<MapGame_ZQVU_Chicken>>& GetChickens() const { return m_ChickenList; }
    int TotalChickens() const { return m_TotalChickens; }
    int ChickensRescued() const { return m_NumChickensRescued; }
    int ChickensRemaining() const { return m_NumChickensRescued; }

private:
    Ref<Template> m_ChickenTemplate;
    std::vector<Ref<MapGame_ZQVU_ChickenSpawner>> m_Spawners;
    Ref<MapGame_ChickenRescueZone> m_RescueZone;
    std::vector<Ref<MapGame_ZQVU_Chicken>> m_ChickenList;
    int m_ChickensSpawned = 0;
    int m_TotalChickens = 5;
    int m_NumChickensRescued = 0;

    LUM_TYPE(MapGame_ZQVU_ChickenManager)
};

/// The chicken chase's HUD: the clock and the chickens in the pen.
class MapGame_UI_ChickenChaser : public MapGame_UI_Base {
public:
    void StartGame() override;
    void EndGame() override;

private:
    void OnFrame() override;

    Ref<MapGame_ZQVU_ChickenChaser> m_MapGame;
    Ref<Text> m_ChickensSavedText;

    LUM_TYPE(MapGame_UI_ChickenChaser)
};

/// A row of the reward table: what a game pays when at least that share of its chickens is in.
struct ChickenRewardData {
    float PercentageRescuedThreshold = 0;
    int TokenReward = 0;
    int XPReward = 0;

    LUM_RECORD(ChickenRewardData)
};

/// The chicken chase: the players herd the chickens that the server runs into the pen, and are
/// paid by the share of them rescued.
class MapGame_ZQVU_ChickenChaser : public MapGameBase {
public:
    /// Seconds between two reports of the local player's place.
    static constexpr float UPDATE_INTERVAL = 0.2f;

    MapGameType GameType() const override { return MapGameType::ZQVU_CHICKENCHASER; }
    float Performance() const override;

    void SetGameTime(float seconds);
    void ApplyResults(const ChickenChaserEndModel& results);
    void ChickenRescued(const RescueChickenModel& model);
    /// Ends the game for an onlooker too, whose chickens are cleared as well.
    void FinishGame();

    Ref<MapGame_ZQVU_ChickenManager> GetChickenManager() const { return m_ChickenManager; }
    /// The table's row for this share of chickens rescued.
    static ChickenRewardData ChooseReward(const std::vector<ChickenRewardData>& table,
                                          float fraction);

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void DoStartPregame() override;
    void DoStartGame() override;
    void CleanupMapGame() override;
    void EndStartCinematic(Ref<TimelinePlayer> director) override;
    void Announce(const std::string& message) override;
    void HideAnnouncement() override;
    int GetTokensEarnt() const override;
    int GetExperienceEarnt() const override;

private:
    ChickenRewardData ChosenReward() const;
    void ShowBubble(const Ref<Text>& text, const std::string& message);

    Ref<MapGame_ZQVU_ChickenManager> m_ChickenManager;
    Ref<MapGame_PlayerOOBVolume> m_OOBVolume;
    Ref<MapGame_PlayerStartManager> m_PlayerStarts;
    Ref<MapGame_ChickenRescueZone> m_RescueZone;
    Ref<MapGame_UI_ChickenChaser> m_UI;
    Ref<Text> m_SpeechBubble, m_AlternativeAnnouncement;
    float m_PlayerMoveSpeed = 3;
    float m_DefaultPlayerMoveSpeed = 2;
    std::vector<ChickenRewardData> m_RewardDataList;

    float m_UpdateTimer = 0;
    std::unique_ptr<Network_ChickenChaserHandler> m_NetworkHandler;

    LUM_TYPE(MapGame_ZQVU_ChickenChaser)
};

}
