#pragma once

#include "network/wire/map_games/spotlight_dodge_messages.h"
#include "services/map_games/map_game_rules.h"

namespace Services {

/// The spotlight dodge's arena, as the yard's scene is laid out.
struct SpotlightDodgeArena {
    /// Seconds of the start cinematic; play runs `m_PlayDuration` seconds after it.
    float m_CinematicDuration = 6;
    float m_PlayDuration = 300;
    /// From the players' spawn point, the dogs' parent and the spanners' parent.
    std::vector<Vector2> m_PlayerSpawnPositions, m_DogSpawnPositions, m_SpannerSpawnPositions;
    /// How many dogs wait to be carried at most, and a new one's seconds after the last.
    int m_WaitingDogs = 3;
    float m_DogInterval = 4;
    int m_Spanners = 1;
    float m_SpannerInterval = 20;
    /// One type per gate in the order of the gate-state message: 0 front, 1 back.
    std::vector<int> m_GateTypes;
    float m_GateInterval = 20;
    float m_SpotlightInterval = 15;
    float m_DifficultyStep = 0.5f;
    int m_FuseBoxes = 2;

    /// Throws `std::runtime_error`, naming the file, when the file is unsound.
    static SpotlightDodgeArena Read(const MapGameDataFile& file);
};

/// Dogs to carry to the kennel under sweeping lights: the server places the dogs and spanners,
/// decides who gets a dog, opens and closes the gates, changes the lights, and passes on each
/// player's hits, rescues and fuse-box uses.
class SpotlightDodgeRules final : public MapGameRules {
public:
    SpotlightDodgeRules();
    explicit SpotlightDodgeRules(SpotlightDodgeArena arena);

    MapGameType GetType() const override { return MapGameType::ZQVU_SPOTLIGHTDODGE; }
    void StartGame(MapGameRound& round) override;
    Bytes GetStartSettings(MapGameRound& round, uint32_t receiverId) override;
    void Tick(MapGameRound& round, float seconds) override;
    void OnMessage(MapGameRound& round, uint32_t senderId, const IncomingMessage& message) override;
    void OnPlayerLeft(MapGameRound& round, uint32_t playerId) override;

    /// The gates open at a difficulty: the front and back gates each lose one per whole step,
    /// down to one of their kind.
    static std::vector<bool> ChooseGates(const std::vector<int>& gateTypes, float difficulty,
                                         Engine::RandomGenerator& random);

private:
    struct Dog {
        int16_t id = 0;
        int spot = 0;
        std::optional<uint32_t> holder;
        bool rescued = false;
    };
    struct Spanner {
        int16_t id = 0;
        int spot = 0;
        std::optional<uint32_t> holder;
    };

    void SpawnDog(MapGameRound& round);
    void SpawnSpanner(MapGameRound& round);
    void ChangeGates(MapGameRound& round);
    void ChangeSpotlights(MapGameRound& round);
    Dog* DogOf(uint32_t playerId);
    Spanner* SpannerOf(uint32_t playerId);
    void FreeWhatIsHeld(uint32_t playerId);
    template <class Thing>
    static int FreeSpot(const std::vector<Thing>& things, size_t spots,
                        Engine::RandomGenerator& random);

    SpotlightDodgeArena m_Arena;
    std::vector<Dog> m_Dogs;
    std::vector<Spanner> m_Spanners;
    int16_t m_NextId = 0;
    bool m_Playing = false;
    float m_LastDog = 0, m_LastSpanner = 0, m_LastGates = 0, m_LastSpotlights = 0;
    float m_Difficulty = 0;
};

}
