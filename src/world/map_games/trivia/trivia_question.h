#pragma once

#include "engine/engine.h"

namespace Network {
struct TriviaQuestionModel;
}

namespace World {

enum class TriviaAnswerIndex { A, B, C, D, NONE };

/// A question with four answers, one of them right, and what the player gave.
class TriviaQuestion {
public:
    static constexpr int AnswerCount = 4;

    TriviaQuestion() = default;
    TriviaQuestion(std::string question, std::string a, std::string b, std::string c, std::string d,
                   TriviaAnswerIndex correctAnswer);
    /// A correct answer outside A to D becomes `NONE`.
    static TriviaQuestion FromModel(const Network::TriviaQuestionModel& model);

    const std::string& Question() const { return m_Question; }
    TriviaAnswerIndex CorrectAnswer() const { return m_CorrectAnswer; }
    /// None for `NONE`.
    std::optional<std::string> GetAnswerOption(TriviaAnswerIndex index) const;
    void SetGivenAnswer(TriviaAnswerIndex index);
    void ResetAnswer() { m_IsAnswered = false; }
    bool IsAnswered() const { return m_IsAnswered; }
    bool IsCorrectlyAnswered() const;

    std::string m_Question;
    std::string m_AnswerOptionA, m_AnswerOptionB, m_AnswerOptionC, m_AnswerOptionD;
    TriviaAnswerIndex m_CorrectAnswer = TriviaAnswerIndex::A;
    TriviaAnswerIndex m_GivenAnswer = TriviaAnswerIndex::NONE;
    bool m_IsAnswered = false;

    LUM_RECORD(TriviaQuestion)
};

/// A list of questions kept with the game. In the map game it only says how many questions a round
/// can have: the game server asks its own.
class BRKW_TriviaQuestionList : public DataAsset {
public:
    int NumQuestions() const { return int(m_QuestionList.size()); }
    /// None outside the list.
    const TriviaQuestion* GetQuestionByIndex(int index) const;
    bool HasBeenAsked(int index) const;
    void ResetAskedQuestions() { m_AskedQuestions.clear(); }
    /// One not yet asked, by chance, which is then marked as asked; none once all have been.
    const TriviaQuestion* GetRandomQuestion();
    /// Replaces the list with the questions of the text file at `m_TextFilePath`.
    void LoadFromFile();
    /// Five lines a question: the question, the right answer, three wrong ones. The right answer
    /// swaps places with a letter drawn by chance.
    static std::vector<TriviaQuestion> ReadQuestions(std::string_view text);

private:
    std::vector<TriviaQuestion> m_QuestionList;
    std::string m_TextFilePath = "Data/Trivia/TriviaQuestions.txt";
    std::vector<int> m_AskedQuestions;

    LUM_TYPE(BRKW_TriviaQuestionList)
};

}
