#pragma once

#include "network/wire/map_games/hot_dog_scramble_messages.h"
#include "services/map_games/map_game_rules.h"

namespace Services {

/// The hot dog scramble's numbers, from its data file. Positions on the wire are fractions of the
/// playfield, whose centre is `m_Origin` on the island's ground (x, z).
struct HotDogScrambleArena {
    Vector2 m_Origin;
    float m_CinematicDuration = 11.7f;
    float m_Duration = 120;
    /// Width (x) and depth (z).
    Vector2 m_PlayfieldBounds{10, 8};
    int m_HotdogsPerKind = 3;
    /// Units a second.
    float m_HotdogSpeed = 2.5f;
    /// Seconds a hot dog stands still between two runs, and units of one run; each from .x to .y.
    Vector2 m_RestTime{0.8f, 2.5f};
    Vector2 m_RunLength{1.5f, 4};

    static HotDogScrambleArena Read(const MapGameDataFile& file);
};

/// The hot dog scramble: two teams, ketchup for the first, third... player to enrol and mustard for
/// the others. The server runs the free hot dogs about, gives each one to the first of its team to
/// claim it, and counts deliveries.
class HotDogScrambleRules final : public MapGameRules {
public:
    HotDogScrambleRules();
    explicit HotDogScrambleRules(HotDogScrambleArena settings);

    MapGameType GetType() const override { return MapGameType::VRNA_HOTDOGSCRAMBLE; }
    void StartGame(MapGameRound& round) override;
    Bytes GetStartSettings(MapGameRound& round, uint32_t receiverId) override;
    void OnPlayStarted(MapGameRound& round) override;
    void Tick(MapGameRound& round, float seconds) override;
    void OnMessage(MapGameRound& round, uint32_t senderId, const IncomingMessage& message) override;
    void OnPlayerLeft(MapGameRound& round, uint32_t playerId) override;

    struct Hotdog {
        /// Odd ids are mustard.
        bool m_IsMustard = false;
        /// 0 while free.
        uint32_t m_Holder = 0;
        /// As a fraction of the playfield.
        Vector2 m_Position;
        bool m_Running = false;
        /// Until the run stops, or the rest ends.
        float m_Timer = 0;
    };
    const std::vector<Hotdog>& GetHotdogs() const { return m_Hotdogs; }
    int GetKetchupScore() const { return m_KetchupScore; }
    int GetMustardScore() const { return m_MustardScore; }

private:
    void Pickup(MapGameRound& round, uint32_t senderId,
                const HotDogScramblePickupHotdogModel& pickup);
    /// A daze or a crush: the others hear of it, and what the player carried falls there.
    void Fall(MapGameRound& round, uint32_t senderId, const IncomingMessage& message);
    void Deliver(MapGameRound& round, uint32_t senderId);
    void MoveHotdog(MapGameRound& round, int id, float seconds);
    Hotdog* HeldBy(uint32_t playerId);
    void Rest(MapGameRound& round, Hotdog& hotdog);
    float Between(MapGameRound& round, Vector2 range);
    Vector2 ToPlayfield(Vector3 position) const;

    HotDogScrambleArena m_Settings;
    Network::HotDogScrambleSettings m_Start;
    /// Each participant's team, as it was at the start.
    std::map<uint32_t, bool> m_IsMustard;
    std::vector<Hotdog> m_Hotdogs;
    int m_KetchupScore = 0;
    int m_MustardScore = 0;
};

}
