/*
 * Builds trivia questions from a network model or a text file and checks the answer a player
 * gives. LoadFromFile passes the file's text to ReadQuestions, after which the list hands
 * questions out by index or by chance. Indexes already drawn are kept in m_AskedQuestions, so the
 * random draw does not repeat one until ResetAskedQuestions clears them.
 */
#include "world/map_games/trivia/trivia_question.h"

#include "engine/base/files.h"
#include "engine/content/content_folder.h"
#include "network/wire/map_games/trivia_messages.h"

LUM_DESCRIBE_ENUM(World::TriviaAnswerIndex, A, B, C, D, NONE)
LUM_DESCRIBE_RECORD(World::TriviaQuestion,
                    Fields(m_Question, m_AnswerOptionA, m_AnswerOptionB, m_AnswerOptionC,
                           m_AnswerOptionD, m_CorrectAnswer))
LUM_DESCRIBE(World::BRKW_TriviaQuestionList, Engine::DataAsset,
             Fields(m_QuestionList, m_TextFilePath))

namespace World {

TriviaQuestion::TriviaQuestion(std::string question, std::string a, std::string b, std::string c,
                               std::string d, TriviaAnswerIndex correctAnswer)
    : m_Question(std::move(question)), m_AnswerOptionA(std::move(a)), m_AnswerOptionB(std::move(b)),
      m_AnswerOptionC(std::move(c)), m_AnswerOptionD(std::move(d)), m_CorrectAnswer(correctAnswer) {
}

TriviaQuestion TriviaQuestion::FromModel(const Network::TriviaQuestionModel& model) {
    // Checked before the cast: 0 to 3 become A to D, while -1 or 4 gives NONE.
    const bool known = model.m_CorrectAnswer >= 0 && model.m_CorrectAnswer < AnswerCount;
    return {model.m_Question,
            model.m_AnswerOptionA,
            model.m_AnswerOptionB,
            model.m_AnswerOptionC,
            model.m_AnswerOptionD,
            known ? TriviaAnswerIndex(model.m_CorrectAnswer) : TriviaAnswerIndex::NONE};
}

std::optional<std::string> TriviaQuestion::GetAnswerOption(TriviaAnswerIndex index) const {
    switch (index) {
    case TriviaAnswerIndex::A:
        return m_AnswerOptionA;
    case TriviaAnswerIndex::B:
        return m_AnswerOptionB;
    case TriviaAnswerIndex::C:
        return m_AnswerOptionC;
    case TriviaAnswerIndex::D:
        return m_AnswerOptionD;
    case TriviaAnswerIndex::NONE:
        break;
    }
    return std::nullopt;
}

void TriviaQuestion::SetGivenAnswer(TriviaAnswerIndex index) {
    m_IsAnswered = true;
    m_GivenAnswer = index;
}

bool TriviaQuestion::IsCorrectlyAnswered() const {
    // The flag has to be tested too, since ResetAnswer clears only m_IsAnswered and leaves the old
    // m_GivenAnswer behind.
    return m_IsAnswered && m_GivenAnswer == m_CorrectAnswer;
}

const TriviaQuestion* BRKW_TriviaQuestionList::GetQuestionByIndex(int index) const {
    return index >= 0 && index < NumQuestions() ? &m_QuestionList[size_t(index)] : nullptr;
}

bool BRKW_TriviaQuestionList::HasBeenAsked(int index) const {
    return std::ranges::count(m_AskedQuestions, index) > 0;
}

const TriviaQuestion* BRKW_TriviaQuestionList::GetRandomQuestion() {
    // Drawing until a new one comes would never end once all have been asked.
    if (int(m_AskedQuestions.size()) >= NumQuestions())
        return nullptr;
    int index = 0;
    // Relies on Range leaving out its upper bound, because the index goes straight into
    // m_QuestionList.
    do
        index = Random::Range(0, NumQuestions());
    while (HasBeenAsked(index));
    m_AskedQuestions.push_back(index);
    // Points into m_QuestionList, so it holds only until LoadFromFile replaces the list.
    return &m_QuestionList[size_t(index)];
}

void BRKW_TriviaQuestionList::LoadFromFile() {
    const std::optional<std::filesystem::path> file = ContentFolder::FindFile(m_TextFilePath);
    const std::optional<std::string> text = file ? Files::ReadAll(*file) : std::nullopt;
    if (!text) {
        Log::Error("[BRKW_TriviaQuestionList] There is no question file {}", m_TextFilePath);
        // A failed read leaves the earlier list as it was.
        return;
    }
    m_QuestionList = ReadQuestions(*text);
}

std::vector<TriviaQuestion> BRKW_TriviaQuestionList::ReadQuestions(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        // A last line without a newline runs to the end of the text, and a newline at the very end
        // adds no empty line.
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    std::vector<TriviaQuestion> questions;
    // Blank lines count too, so a stray one shifts the questions after it. With 12 lines the
    // blocks start at 0, 5 and 10, and the last has one answer and three empty ones.
    for (size_t first = 0; first < lines.size(); first += 1 + TriviaQuestion::AnswerCount) {
        std::array<std::string, TriviaQuestion::AnswerCount> answers;
        for (size_t answer = 0; answer < answers.size(); ++answer) {
            if (first + 1 + answer < lines.size())
                answers[answer] = lines[first + 1 + answer];
        }
        const int right = Random::Range(0, TriviaQuestion::AnswerCount);
        // With right = 2 the order R, W1, W2, W3 becomes W2, W1, R, W3 and the correct letter is
        // C; with right = 0 nothing moves.
        std::swap(answers[0], answers[size_t(right)]);
        questions.emplace_back(lines[first], answers[0], answers[1], answers[2], answers[3],
                               TriviaAnswerIndex(right));
    }
    return questions;
}

}
