#pragma once

#include "network/wire/map_games/holey_swiss_cheese_messages.h"
#include "services/map_games/map_game_rules.h"

namespace Services {

/// The falling cheese's numbers, from its data file.
struct FallingCheeseArena {
    float m_CinematicDuration = 12.36667f;
    float m_Duration = 120;
    /// The players start on a ring of this radius around the spawn point.
    float m_PlayerSpawnRadius = 1.5f;

    static FallingCheeseArena Read(const MapGameDataFile& file);
};

/// The falling cheese: every client drops the same slices from one seed; the server hands it out,
/// passes on who was crushed, and ends the round when time is up or nobody is left standing.
class FallingCheeseRules final : public MapGameRules {
public:
    FallingCheeseRules();
    explicit FallingCheeseRules(FallingCheeseArena settings);

    MapGameType GetType() const override { return MapGameType::PLST_CHEESE; }
    void StartGame(MapGameRound& round) override;
    Bytes GetStartSettings(MapGameRound& round, uint32_t receiverId) override;
    void OnPlayStarted(MapGameRound& round) override;
    void Tick(MapGameRound& round, float seconds) override;
    void OnMessage(MapGameRound& round, uint32_t senderId, const IncomingMessage& message) override;
    void OnPlayerLeft(MapGameRound& round, uint32_t playerId) override;

private:
    void EndIfNobodyStands(MapGameRound& round);

    FallingCheeseArena m_Settings;
    HoleySwissCheeseSettings m_Start;
    std::set<uint32_t> m_Crushed;
};

}
