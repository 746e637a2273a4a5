#pragma once

#include "network/wire/map_games/frozen_fight_messages.h"
#include "services/map_games/map_game_rules.h"

namespace Services {

/// The arena's times, as the frozen fight's data file gives them.
struct FrozenFightTimes {
    /// The start cinematic: no snowball is thrown before it is over.
    float m_CinematicDuration = 13.50952f;
    /// The fight after the cinematic.
    float m_GameDuration = 300;
    /// How long before its throw a snowball is scheduled, so that every spot can wind up.
    float m_ThrowLead = 2;
    /// Seconds between the spots' own throws at the start of the fight and at its end.
    float m_FirstInterval = 2.5f;
    float m_LastInterval = 0.6f;
    /// Cells that a snowball rolls in a second.
    float m_TileMovementPerSecond = 1;

    static FrozenFightTimes Read(const MapGameDataFile& file);
};

/// The snowball fight: the spots around the grid throw ever faster, a player hit while snowed in
/// turns and throws from a spot of their choosing, and the time each lasted is the result.
class FrozenFightRules final : public MapGameRules {
public:
    /// Reads its times from the game's data file.
    FrozenFightRules();
    explicit FrozenFightRules(FrozenFightTimes times);

    MapGameType GetType() const override { return MapGameType::TLMR_FROZENFIGHT; }
    void StartGame(MapGameRound& round) override;
    Bytes GetStartSettings(MapGameRound& round, uint32_t receiverId) override;
    void Tick(MapGameRound& round, float seconds) override;
    void OnMessage(MapGameRound& round, uint32_t senderId, const IncomingMessage& message) override;
    void OnPlayerLeft(MapGameRound& round, uint32_t playerId) override;
    Bytes GetResults(MapGameRound& round) override;

    /// Cells along each side of the grid for so many players.
    static int GridSizeFor(size_t players);
    int GetGridSize() const { return m_GridSize; }

private:
    bool IsSpotFree(int spot, float throwTime) const;
    void Schedule(MapGameRound& round, Network::ScheduledSnowballModel snowball);
    void ScheduleFromSpots(MapGameRound& round);
    float Survived(float gameTime) const;
    bool AnyoneLeftStanding(const MapGameRound& round) const;

    FrozenFightTimes m_Times;
    int m_GridSize = 5;
    Network::FrozenFightSettings m_Settings;
    /// By spot: the end time of its latest snowball.
    std::vector<float> m_SpotBusyUntil;
    /// Game time of the next throw by the spots themselves.
    float m_NextThrow = 0;
    /// Seconds each turned player lasted, by owner id.
    std::map<uint32_t, float> m_Turned;
};

}
