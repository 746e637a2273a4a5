#pragma once

#include "network/wire/map_games/scavenger_hunt_messages.h"
#include "services/map_games/map_game_rules.h"

namespace Services {

/// The gem hunt's numbers, from its data file.
struct GemHuntSettings {
    float m_CountdownTime = 3;
    /// Of play after the countdown.
    float m_GameDuration = 120;
    int m_GemCount = 30;
    int m_ExtraGemsPerPlayer = 4;
    /// Below this many free gems the field grows by one gem each interval...
    int m_MinFreeGems = 20;
    /// ...up to this many gems in all.
    int m_MaxGems = 150;
    float m_GemSpawnInterval = 1.5f;
    /// A crashed player comes back within this distance of the centre.
    float m_RespawnRadius = 7;

    static GemHuntSettings Read(const MapGameDataFile& file);
};

/// The gem hunt: every client draws the same field from a seed, and the server settles who owns
/// each gem, where a crashed player comes back, and passes the players' running on ten times a
/// second.
class GemHuntRules final : public MapGameRules {
public:
    GemHuntRules();
    explicit GemHuntRules(GemHuntSettings settings);

    MapGameType GetType() const override { return MapGameType::SKRL_SCAVENGER; }
    void StartGame(MapGameRound& round) override;
    void OnPlayStarted(MapGameRound& round) override;
    void Tick(MapGameRound& round, float seconds) override;
    void OnMessage(MapGameRound& round, uint32_t senderId, const IncomingMessage& message) override;
    void OnPlayerLeft(MapGameRound& round, uint32_t playerId) override;
    Bytes GetResults(MapGameRound& round) override;

    /// The owner of each gem by its id; 0 for a free gem.
    const std::vector<uint32_t>& GetGemOwners() const { return m_Owners; }

private:
    void ClaimGem(MapGameRound& round, uint32_t senderId,
                  const ScavengerHuntSetGemOwnerModel& claim);
    void Crash(MapGameRound& round, uint32_t playerId);
    void Dash(MapGameRound& round, uint32_t senderId, const ScavengerHuntDashModel& dash);
    void DropGem(MapGameRound& round, uint32_t senderId, const IncomingMessage& message);
    void QueueMove(uint32_t senderId, const PlayerMovementFrameModel& move);
    void FreeGemsOf(uint32_t playerId);
    void SendMoves(MapGameRound& round);
    void GrowField(MapGameRound& round, float seconds);

    GemHuntSettings m_Settings;
    std::vector<uint32_t> m_Owners;
    /// The latest destination of each player since the last batch, in the order first heard.
    std::vector<PlayerMovementFrameModel> m_Moves;
    float m_SinceGemAdded = 0;
    int32_t m_PlacementSeed = 0;
};

}
