#pragma once

#include "services/map_games/map_game_rules.h"
#include "services/realtime/realtime_options.h"
#include "services/rooms/map_game_host.h"

namespace Services {

/// Runs one room's map games: those of its island, one at a time. Enrolment opens `EnrolLead`
/// seconds before a scheduled start (at once, with the time that is left, in a room made later);
/// the round plays by its game's rules; the end's results screen lasts `EndedSeconds`.
class MapGameRoomHost final : public MapGameHost, private MapGameRound {
public:
    static constexpr double EnrolLead = 80;
    /// A little past the clients' 30 seconds, so that every one of them goes back to no game.
    static constexpr float EndedSeconds = 31;
    /// The pregame of a game that a developer opens.
    static constexpr float DeveloperLead = 20;

    MapGameRoomHost(Room& room, const RealtimeOptions& options);
    ~MapGameRoomHost() override;

    void Tick(float seconds) override;
    void OnMessage(uint32_t senderId, const IncomingMessage& message) override;
    void OnPlayerLeft(uint32_t playerId) override;
    MapGameStateModel GetState() const override;

private:
    double Now() const;
    float TimeToStart() const;
    void LookAtSchedule();
    void OpenEnrolment(MapGameType type, float timeToStart);
    void StartPlay();
    void EndPlay();
    void BecomeInactive();
    void SendClock();
    void Enrol(uint32_t playerId);
    void Unenrol(uint32_t playerId);
    void OpenForDeveloper(uint32_t senderId, const IncomingMessage& message);

    // The round, as the rules see it.
    const std::vector<uint32_t>& GetParticipants() const override { return m_Participants; }
    float GetGameTime() const override { return m_Clock; }
    Engine::RandomGenerator& GetRandom() override { return m_Random; }
    MapGameType GetType() const override { return m_Type; }
    void SendTo(uint32_t playerId, ByteSpan frame) override;
    void SendToParticipants(ByteSpan frame) override;
    void RelayToParticipants(uint32_t senderId, ByteSpan frame) override;
    void SendToAll(ByteSpan frame) override;
    void SendToOthers(uint32_t senderId, ByteSpan frame) override;
    void EndGame() override;

    Room& m_Room;
    RealtimeOptions m_Options;
    std::vector<MapGameType> m_IslandGames;
    std::map<MapGameType, std::unique_ptr<MapGameRules>> m_Rules;

    MapGameState m_State = MapGameState::INACTIVE;
    MapGameType m_Type = MapGameType::INVALID;
    MapGameRules* m_Current = nullptr;
    /// Seconds into play, or into the end.
    float m_Clock = 0;
    /// Unix seconds: the pregame follows the calendar's clock, however the ticks fall.
    double m_StartsAt = 0;
    float m_SinceClockSent = 0;
    std::vector<uint32_t> m_Participants;
    /// Unix seconds of the scheduled start last opened, so that it opens once.
    double m_LastScheduledStart = 0;
    bool m_EndAsked = false;
    Engine::RandomGenerator m_Random;
};

std::unique_ptr<MapGameHost> MakeMapGameHost(Room& room, const RealtimeOptions& options);

}
