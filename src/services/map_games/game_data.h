#pragma once

#include "engine/base/random.h"
#include "network/wire/map_games/map_game_data_file.h"
#include "network/wire/map_games/trivia_messages.h"

// What the map games' rules read from `Data/` in the content folder. Each file is read when it is
// first asked for; one that is missing or unsound throws `std::runtime_error`.

namespace Services {

struct WaveModel {
    int32_t m_BaseChickenCount = 0;
    int32_t m_ExtraChickensPerPlayer = 0;
    /// Seconds into the game.
    float m_WaveStartTime = 0;
    /// The coops that the chickens come out of, in turn.
    std::vector<int32_t> m_SpawnerIndex;
    std::string m_Announcement;
    LUM_WIRE(m_BaseChickenCount, m_ExtraChickensPerPlayer, m_WaveStartTime, m_SpawnerIndex,
             m_Announcement)
};

struct WavesModel {
    std::vector<WaveModel> m_Waves;
    LUM_WIRE(m_Waves)
};

namespace SpawnWaves {
const WavesModel& Get();
}

/// A rectangle on the ground, by its centre and its whole size.
struct VolumeModel {
    Engine::Vector2 m_Position;
    Engine::Vector2 m_Scale;
};

/// The yard of the chicken chaser.
struct MapDataModel {
    VolumeModel m_MapBounds;
    VolumeModel m_RescueBounds;
    std::vector<VolumeModel> m_Blockers;
    /// Of the coops.
    std::vector<Engine::Vector2> m_SpawnPositions;
    LUM_WIRE(m_SpawnPositions)

    static const MapDataModel& Get();
};

struct TriviaQuestions {
    std::vector<Network::TriviaQuestionModel> m_Questions;

    static const TriviaQuestions& Get();

    /// Draws again while the question is one to skip, but no more than twenty times.
    const Network::TriviaQuestionModel&
    GetRandomQuestion(std::span<const Network::TriviaQuestionModel> toSkip,
                      Engine::RandomGenerator& random) const;
};

}
