#pragma once

#include "network/wire/map_games/vorpuff_mania_messages.h"
#include "services/map_games/map_game_rules.h"

namespace Services {

/// One wave of Vorpuffs as the data file gives it; the counts grow with the players beyond the
/// first.
struct VorpuffWave {
    int32_t m_BaseVorpuffs = 5;
    float m_ExtraVorpuffsPerPlayer = 1.5f;
    int32_t m_BaseInitialYarn = 5;
    float m_ExtraInitialYarn = 1.5f;
    int32_t m_BaseYarnPerInterval = 5;
    float m_ExtraYarnPerInterval = 1.5f;
    /// Seconds between two drops of extra yarn.
    float m_YarnSpawnInterval = 5;
    /// Seconds before the next wave comes, or the game ends after the last.
    float m_TimeLimit = 30;
    /// Extra yarn falls only while fewer balls than this lie free.
    int32_t m_BaseMaxYarn = 2;
    float m_ExtraMaxYarnPerPlayer = 0.25f;
};

/// The play area and the numbers that the scene and the rules must agree on.
struct VorpuffManiaSettings {
    /// The start cinematics, for up to 9 players and for 10 or more: the first wave comes after.
    float m_CinematicDuration = 4;
    float m_LargeCinematicDuration = 6;
    /// The rectangle on the ground where creatures and yarn land, by centre and whole size.
    Vector2 m_PlayAreaCentre;
    Vector2 m_PlayAreaSize{16, 16};
    /// A creature pounces at a player nearer than this.
    float m_PounceRange = 4;
    /// A player still this near the end of a pounce when it lands is latched onto.
    float m_LatchRadius = 1.5f;
    /// Seconds a creature stays latched before it hops off by itself.
    float m_LatchSeconds = 6;
    /// Seconds between two pounces of one creature.
    float m_PounceCooldown = 4;
    /// Seconds a player who was let go cannot be pounced on.
    float m_SafeSeconds = 2.5f;
    /// A creature walks toward a player nearer than this, and wanders otherwise.
    float m_ChaseRange = 10;
    /// Creatures this near where a yarn lands are rescued.
    float m_RescueRadius = 2.5f;
    float m_MaxThrowDistance = 30;
    /// Units a second over the ground.
    float m_ThrowSpeed = 10;
    float m_MinThrowDuration = 1;
    /// Seconds from a cleared wave to the next, or to the end.
    float m_WavePause = 4;
    std::vector<VorpuffWave> m_Waves;

    static VorpuffManiaSettings Read(const MapGameDataFile& file);
};

/// Vorpuff mania: waves of Vorpuffs leap into the play area, walk at the players and pounce on
/// them; the players throw yarn, which rescues the creatures near where it lands. The server
/// moves every creature, grants every pick-up and throw and decides who was rescued.
class VorpuffManiaRules final : public MapGameRules {
public:
    /// A creature neither walks nor pounces this long after its wave arrives: it is leaping in.
    static constexpr float SpawnSeconds = 1.5f;
    /// A pounce's crouch and leap.
    static constexpr float PounceSeconds = 1.5f;
    /// Units a second, as the clients walk them.
    static constexpr float WalkSpeed = 1;

    VorpuffManiaRules();
    explicit VorpuffManiaRules(VorpuffManiaSettings settings);

    MapGameType GetType() const override { return MapGameType::ZQVU_VORPUFFMANIA; }
    void StartGame(MapGameRound& round) override;
    Bytes GetStartSettings(MapGameRound& round, uint32_t receiverId) override;
    void Tick(MapGameRound& round, float seconds) override;
    void OnMessage(MapGameRound& round, uint32_t senderId, const IncomingMessage& message) override;
    void OnPlayerLeft(MapGameRound& round, uint32_t playerId) override;
    Bytes GetResults(MapGameRound& round) override;

    /// A wave's count for so many players.
    static int CountFor(int base, float extraPerPlayer, size_t players);
    /// Seconds that a yarn thrown so far is in the air.
    float FlightSeconds(float distance) const;

private:
    enum class Doing { Landing, Standing, Walking, Pouncing, Latched, Rescued };

    struct Creature {
        std::string id;
        Vector2 position, destination;
        Doing doing = Doing::Landing;
        float busyUntil = 0;
        float nextPounce = 0;
        float nextThink = 0;
        /// The player a pounce is aimed at, or that it holds on to.
        uint32_t player = 0;
    };

    struct Ball {
        std::string id;
        Vector2 position;
        uint32_t holder = 0;
        uint32_t thrower = 0;
        bool flying = false;
        bool gone = false;
        float landsAt = 0;
    };

    struct Stats {
        int saves = 0;
        int throws = 0;
        int hits = 0;
        int timesHit = 0;
        float safeUntil = 0;
    };

    void SpawnWave(MapGameRound& round);
    std::vector<YarnAgentModel> DropYarn(MapGameRound& round, int count);
    void DropExtraYarn(MapGameRound& round);
    void LandYarn(MapGameRound& round);
    void RunCreatures(MapGameRound& round, float seconds);
    void Think(MapGameRound& round, Creature& creature, VorpuffUpdateModel& walks);
    void Pounce(MapGameRound& round, Creature& creature, Vector2 to, uint32_t player);
    void LetGo(MapGameRound& round, Creature& creature);
    void PickUp(MapGameRound& round, uint32_t senderId, const YarnPickupModel& asked);
    void Throw(MapGameRound& round, uint32_t senderId, const YarnThrowModel& asked);
    /// Where that player is now, if they have said.
    std::optional<Vector2> PlaceOf(uint32_t player) const;
    Vector2 Keep(Vector2 point) const;
    Vector2 RandomPoint(Engine::RandomGenerator& random) const;
    bool IsLatchedOn(uint32_t player) const;
    bool AllRescued() const;
    const VorpuffWave& CurrentWave() const { return m_Settings.m_Waves[m_WavesSent - 1]; }

    VorpuffManiaSettings m_Settings;
    std::vector<Creature> m_Creatures;
    std::vector<Ball> m_Yarn;
    std::map<uint32_t, Vector2> m_Places;
    std::map<uint32_t, Stats> m_Stats;
    size_t m_Players = 1;
    size_t m_WavesSent = 0;
    float m_NextWaveAt = 0;
    float m_NextYarnAt = 0;
    float m_EndAt = 0;
    bool m_Cleared = false;
    uint32_t m_NextCreature = 0, m_NextYarn = 0;
};

}
