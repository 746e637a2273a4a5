/*
 * Checks the data behind the map games: that waves, questions and rules load and agree with one
 * another.
 */
#include "services/map_games/game_data.h"
#include "services/map_games/map_game_rules.h"

using namespace Services;

TEST(GameData, EveryWaveNamesCoopsThatTheYardHas) {
    const auto coops = static_cast<int>(MapDataModel::Get().m_SpawnPositions.size());
    // Without this an empty list would pass, as the loop would check nothing.
    ASSERT_FALSE(SpawnWaves::Get().m_Waves.empty());
    for (const WaveModel& wave : SpawnWaves::Get().m_Waves) {
        EXPECT_FALSE(wave.m_SpawnerIndex.empty());
        EXPECT_THAT(wave.m_SpawnerIndex,
                    testing::Each(testing::AllOf(testing::Ge(0), testing::Lt(coops))));
    }
}

TEST(GameData, QuestionsAreDrawnFromTheWholeListAvoidingThoseAsked) {
    const auto& all = TriviaQuestions::Get().m_Questions;
    const TriviaQuestions two{{all.front(), all.back()}};
    Engine::RandomGenerator random(1);
    // A fair draw that ignored the asked question would pass all twenty rounds about once in a
    // million runs.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(two.GetRandomQuestion({&all.front(), 1}, random).m_Question,
                  all.back().m_Question);
    // With every question already asked there is none left to avoid, and a question must still
    // come back.
    EXPECT_FALSE(two.GetRandomQuestion(all, random).m_Question.empty()) << "it gives up skipping";
}

TEST(GameData, TheServerReadsEveryGameItCanRun) {
    for (const MapGameType type : {MapGameType::BRKW_TRIVIA, MapGameType::SKRL_SCAVENGER,
                                   MapGameType::VRNA_HOTDOGSCRAMBLE, MapGameType::PLST_CHEESE}) {
        const std::unique_ptr<MapGameRules> rules = MakeMapGameRules(type);
        // Stops here on null, before the next line would follow the pointer.
        ASSERT_TRUE(rules) << int(type);
        EXPECT_EQ(rules->GetType(), type);
    }
}
