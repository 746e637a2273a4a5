#pragma once

#include "network/wire/network_message.h"

namespace Network {

/// Sent when enrolment opens. The times are in seconds.
struct TriviaSettingsModel {
    int32_t m_TimeToAnswer = 0;
    int32_t m_TimeBetweenQuestions = 0;
    int32_t m_QuestionCount = 0;
    LUM_WIRE(m_TimeToAnswer, m_TimeBetweenQuestions, m_QuestionCount)
};

using TriviaStateModel = TriviaSettingsModel;

/// The first one rides in the start message.
struct TriviaQuestionModel {
    std::string m_Question;
    std::string m_AnswerOptionA;
    std::string m_AnswerOptionB;
    std::string m_AnswerOptionC;
    std::string m_AnswerOptionD;
    /// 0 to 3, for A to D.
    int32_t m_CorrectAnswer = 0;
    LUM_WIRE(m_Question, m_AnswerOptionA, m_AnswerOptionB, m_AnswerOptionC, m_AnswerOptionD,
             m_CorrectAnswer)
};

struct TriviaNextQuestionModel {
    int32_t m_Index = 0;
    TriviaQuestionModel m_Question;
    LUM_WIRE(m_Index, m_Question)
};

struct TriviaResultsModel {
    uint32_t m_PlayerId = 0;
    /// For each question, whether it was answered correctly.
    std::vector<bool> m_AnswerResults;
    LUM_WIRE(m_PlayerId, m_AnswerResults)

    static TriviaResultsModel Unanswered(uint32_t playerId, size_t questionCount) {
        return {playerId, std::vector<bool>(questionCount)};
    }
    /// How many answers were correct.
    int GetAnswerResult() const {
        return static_cast<int>(std::count(m_AnswerResults.begin(), m_AnswerResults.end(), true));
    }
};

struct TriviaEndModel {
    std::vector<TriviaResultsModel> m_Results;
    LUM_WIRE(m_Results)
};

namespace NetworkMessages_Trivia {

inline constexpr NetworkMessage<TriviaNextQuestionModel> TRIVIA_NEXT_QUESTION{400};
/// The answer that the player stands nearest to, sent whenever it changes.
inline constexpr NetworkMessage<IntModel> TRIVIA_ANSWER_QUESTION{401};
/// Whether the player's answer was correct.
inline constexpr NetworkMessage<BoolModel> TRIVIA_BETWEEN_QUESTION{402};

}

}
