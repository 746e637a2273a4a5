#pragma once

#include "services/map_games/game_data.h"
#include "services/map_games/map_game_rules.h"

namespace Services {

/// The quiz: each question stands for the answer time, then every participant hears whether the
/// answer they last stood by was right, and after a pause the next question comes.
class TriviaRules final : public MapGameRules {
public:
    /// Reads its times and questions from the game's data file.
    TriviaRules();
    TriviaRules(TriviaSettingsModel settings, TriviaQuestions questions);

    MapGameType GetType() const override { return MapGameType::BRKW_TRIVIA; }
    Bytes GetEnrolSettings() const override { return ToWire(m_Settings); }
    void StartGame(MapGameRound& round) override;
    Bytes GetStartSettings(MapGameRound& round, uint32_t receiverId) override;
    void Tick(MapGameRound& round, float seconds) override;
    void OnMessage(MapGameRound& round, uint32_t senderId, const IncomingMessage& message) override;
    Bytes GetResults(MapGameRound& round) override;

    const std::vector<TriviaQuestionModel>& GetRoundQuestions() const { return m_Round; }

private:
    void Judge(MapGameRound& round);
    void AskNext(MapGameRound& round);

    TriviaSettingsModel m_Settings;
    TriviaQuestions m_Questions;

    std::vector<TriviaQuestionModel> m_Round;
    int m_Index = 0;
    bool m_Judged = false;
    /// Game time at which the current question was asked.
    float m_AskedAt = 0;
    /// Each player's answer last sent, kept from one question to the next.
    std::map<uint32_t, int> m_Answers;
    std::map<uint32_t, std::vector<bool>> m_Verdicts;
};

}
