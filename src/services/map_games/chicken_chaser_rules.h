#pragma once

#include "network/wire/map_games/chicken_chaser_messages.h"
#include "services/map_games/game_data.h"
#include "services/map_games/map_game_rules.h"

namespace Services {

struct ChickenChaserSettings {
    /// Seconds of play, the start cinematic's included.
    float m_GameTime = 125;
    /// How near a player comes before a chicken runs.
    float m_FleeRadius = 3;
    /// Units a second, as fast as the clients walk them.
    float m_ChickenSpeed = 2;
    /// Seconds between two chickens of one coop.
    float m_ComingOutDelay = 0.8f;

    static ChickenChaserSettings Read(const MapGameDataFile& file);
};

/// The chicken chase: waves of chickens come out of the coops and run from the players, who herd
/// them into the pen. The server moves every chicken and decides who rescued it.
class ChickenChaserRules final : public MapGameRules {
public:
    ChickenChaserRules();
    ChickenChaserRules(ChickenChaserSettings settings, MapDataModel map, WavesModel waves);

    MapGameType GetType() const override { return MapGameType::ZQVU_CHICKENCHASER; }
    void StartGame(MapGameRound& round) override;
    Bytes GetStartSettings(MapGameRound& round, uint32_t receiverId) override;
    void Tick(MapGameRound& round, float seconds) override;
    void OnMessage(MapGameRound& round, uint32_t senderId, const IncomingMessage& message) override;
    void OnPlayerLeft(MapGameRound& round, uint32_t playerId) override;
    Bytes GetResults(MapGameRound& round) override;

    /// Seconds for which a player who came near a chicken shares in its rescue.
    static constexpr float CreditSeconds = 4;
    /// How long a chicken keeps running once nobody is near.
    static constexpr float FleeSeconds = 1;
    static constexpr float WanderChance = 0.33f;
    static constexpr float StepLength = 5;

private:
    struct Chicken {
        uint32_t id = 0;
        Vector2 position, destination;
        /// Game time at which it leaves its coop.
        float outAt = 0;
        bool rescued = false;
        Vector2 fleeing;
        float fleeUntil = -1;
        /// Game time at which each player was last near.
        std::map<uint32_t, float> nearBy;
    };

    void SpawnWave(MapGameRound& round, const WaveModel& wave);
    /// Whether its destination changed.
    bool Steer(Chicken& chicken, float now, Engine::RandomGenerator& random);
    void Move(Chicken& chicken, float seconds) const;
    Vector2 Keep(Vector2 point) const;
    static bool Inside(const VolumeModel& volume, Vector2 point, float margin = 0);

    ChickenChaserSettings m_Settings;
    MapDataModel m_Map;
    WavesModel m_Waves;

    std::vector<Chicken> m_Chickens;
    size_t m_NextWave = 0;
    uint32_t m_NextId = 0;
    std::map<uint32_t, Vector2> m_Players;
    std::map<uint32_t, int> m_Rescued;
    int m_RescuedCount = 0;
};

}
