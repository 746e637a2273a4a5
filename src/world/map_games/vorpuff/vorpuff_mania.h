#pragma once

#include "network/wire/map_games/vorpuff_mania_messages.h"
#include "world/map_games/map_game_base.h"
#include "world/map_games/map_game_ui_base.h"

namespace Engine {
class Text;
}

namespace World {

class MapGame_PlayerOOBVolume;
class MapGame_PlayerStartManager;
class MapGame_ZQVU_VorpuffMania;
class VorpuffManager;
class YarnManager;

/// A wave as the designers set it in the game's data file; the server composes the waves from
/// these, and the client counts them.
struct WaveInfo {
    int m_BaseVorpuffs = 5;
    float m_ExtraVorpuffsPerPlayer = 1.5f;
    int m_BaseInitialYarn = 5;
    float m_ExtraInitialYarn = 1.5f;
    int m_BaseYarnPerInterval = 5;
    float m_ExtraYarnPerInterval = 1.5f;
    float m_YarnSpawnInterval = 5;
    float m_TimeLimit = 30;
    int m_BaseMaxYarn = 2;
    float m_ExtraMaxYarnPerPlayer = 0.25f;
    MapGameAnnouncement m_Announcement;

    LUM_RECORD(WaveInfo)
};

/// The waves of a game.
struct VorpuffWavesObject {
    std::vector<WaveInfo> m_Waves;

    /// From the game's data file, which the server reads too.
    static VorpuffWavesObject FromDataFile();

    LUM_RECORD(VorpuffWavesObject)
};

/// A reward tier: what every player is paid when the room saved at least that share of the
/// creatures.
struct RewardData {
    float PercentageRescuedThreshold = 0;
    int TokenReward = 0;
    int XPReward = 0;

    LUM_RECORD(RewardData)
};

/// Vorpuff mania's side of the server's messages.
class Network_VorpuffManiaHandler : public Tracked, public IMapGameHandler {
public:
    static constexpr MapGameType GameType = MapGameType::ZQVU_VORPUFFMANIA;

    explicit Network_VorpuffManiaHandler(Ref<MapGame_ZQVU_VorpuffMania> mapGame);
    void ResetMessages();

    void Start_Enroll(const BeginEnrollModel& model) override;
    void Start_Game(const BeginMapGameModel& model) override {}
    void End_Game(const EndMapGameModel& model) override;

    static void Send_Throw_Yarn(const Network::YarnThrowModel& model);
    static void Send_Pickup_Yarn(const std::string& yarnId, uint32_t ownerId);
    static void Send_Update_Player(uint32_t ownerId, Vector2 position);

private:
    void OnNextWave(const Network::VorpuffNextWaveModel& model);
    void OnPounce(const Network::VorpuffPounceModel& model);
    void OnEnsnare(const Network::VorpuffHitModel& model);
    void OnRescue(const Network::VorpuffRescueModel& model);
    void OnMoves(const Network::VorpuffUpdateModel& model);
    void OnThrow(const Network::YarnThrowModel& model);
    void OnExtraYarn(const Network::ExtraYarnModel& model);
    void OnPickup(const Network::YarnPickupModel& model);

    Ref<MapGame_ZQVU_VorpuffMania> m_MapGame;
};

/// The HUD: the countdown to the next wave, the creatures left, the wave and the player's saves.
class UI_VorpuffMania : public MapGame_UI_Base {
public:
    void StartGame() override;
    void EndGame() override;

private:
    void OnFrame() override;

    Ref<Text> m_VorpuffsRemainingDisplay;
    Ref<SceneObject> m_WaveDisplay;
    Ref<Text> m_WaveNumberText;
    Ref<Text> m_WaveStartingSoonText;
    Ref<Text> m_PlayerSavesDisplay;
    /// The boxes behind the countdown and the cheer, shown and hidden with them; may be none.
    Ref<SceneObject> m_TimerBox, m_WaveStartingSoonBox;
    Ref<MapGame_ZQVU_VorpuffMania> m_MapGame;

    LUM_TYPE(UI_VorpuffMania)
};

/// Vorpuff mania: the players throw yarn at the creatures that leap into the play area in waves,
/// and every player is paid by the share that the room rescued, plus their own saves.
class MapGame_ZQVU_VorpuffMania : public MapGameBase {
public:
    /// Seconds between two reports of the local player's place.
    static constexpr float UPDATE_INTERVAL = 0.2f;

    MapGameType GameType() const override { return MapGameType::ZQVU_VORPUFFMANIA; }
    float Performance() const override;

    void SpawnNextWave(const Network::VorpuffNextWaveModel& model);
    void VorpuffPounce(const Network::VorpuffPounceModel& model);
    void HitPlayer(const Network::VorpuffHitModel& model);
    void ThrowYarn(const Network::YarnThrowModel& model);
    void RescueVorpuffs(const Network::VorpuffRescueModel& model);
    void UpdateVorpuffs(const Network::VorpuffUpdateModel& model);
    void SpawnYarn(const Network::ExtraYarnModel& model);
    void PickupYarn(const Network::YarnPickupModel& model);
    void ApplyEndGameSettings(const Network::VorpuffEndGameModel& results);
    void UnenrolPlayer() override;

    /// The tier for that share of creatures saved; a share that is not a number reaches none.
    static RewardData ChooseReward(const std::vector<RewardData>& tiers, float performance);

    Ref<YarnManager> GetYarnManager() const { return m_YarnManager; }
    Ref<VorpuffManager> GetVorpuffManager() const { return m_VorpuffManager; }
    float PlayerMoveSpeed() const { return m_PlayerMoveSpeed; }
    const VorpuffWavesObject& Waves() const { return m_WaveInfo; }
    bool IsLastWave() const { return m_CurrentWaveIndex >= int(m_WaveInfo.m_Waves.size()); }
    int CurrentWaveIndex() const { return m_CurrentWaveIndex; }
    int PlayerSaves() const { return m_LocalPlayerSaves; }

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void DoStartPregame() override;
    void DoStartGame() override;
    void CleanupMapGame() override;
    void BeginStartCinematic() override;
    void EndStartCinematic(Ref<TimelinePlayer> director) override;
    void Announce(const std::string& message) override;
    void HideAnnouncement() override;
    int GetTokensEarnt() const override;
    int GetExperienceEarnt() const override;

private:
    RewardData ChosenReward() const;

    VorpuffWavesObject m_WaveInfo;
    Ref<TimelinePlayer> m_StartCinematicLarge;
    Ref<YarnManager> m_YarnManager;
    Ref<VorpuffManager> m_VorpuffManager;
    Ref<MapGame_PlayerStartManager> m_PlayerStartPositions;
    Ref<MapGame_PlayerOOBVolume> m_OutOfBoundsVolume;
    Ref<UI_VorpuffMania> m_UI;
    Ref<Text> m_SpeechBubble;
    float m_PlayerMoveSpeed = 2;
    std::vector<RewardData> m_RewardDataList;
    float m_TokenRewardPerSave = 0.5f;
    float m_XPRewardPerSave = 1;

    std::unique_ptr<Network_VorpuffManiaHandler> m_NetworkHandler;
    int m_CurrentWaveIndex = 0;
    int m_LocalPlayerSaves = 0;
    float m_DefaultPlayerMoveSpeed = 2;
    float m_UpdateTimer = 0;

    LUM_TYPE(MapGame_ZQVU_VorpuffMania)
};

}
