/*
 * Runs a quiz round by the game clock: a question stands open, is judged, and after a pause gives
 * way to the next. Tick moves between these two phases through `m_Judged` and `m_AskedAt`, while
 * OnMessage only notes answers for Judge to compare. StartGame must come first, as it draws the
 * questions and makes room for the verdicts GetResults sends.
 */
#include "services/map_games/trivia_rules.h"

namespace Services {

using namespace NetworkMessages_Trivia;

namespace {

constexpr int TriviaAnswerOptions = 4;

TriviaSettingsModel ReadSettings(const MapGameDataFile& file) {
    TriviaSettingsModel settings{file.Require("m_TimeToAnswer").AsInt(),
                                 file.Require("m_TimeBetweenQuestions").AsInt(),
                                 file.Require("m_QuestionCount").AsInt()};
    // A pause of 0 is allowed. At least one question is needed, because GetStartSettings takes the
    // first.
    if (settings.m_TimeToAnswer <= 0 || settings.m_TimeBetweenQuestions < 0 ||
        settings.m_QuestionCount <= 0)
        throw std::runtime_error(fmt::format("{}: the times and the count must be above 0",
                                             MapGameDataFile::PathOf(file.m_Type)));
    return settings;
}

}

TriviaRules::TriviaRules()
    : TriviaRules(ReadSettings(MapGameDataFile::Get(MapGameType::BRKW_TRIVIA)),
                  TriviaQuestions::Get()) {}

TriviaRules::TriviaRules(TriviaSettingsModel settings, TriviaQuestions questions)
    : m_Settings(settings), m_Questions(std::move(questions)) {
    // Looks at the member, since the parameter of the same type has been moved from.
    if (m_Questions.m_Questions.empty())
        throw std::runtime_error("Trivia has no questions");
}

void TriviaRules::StartGame(MapGameRound& round) {
    m_Round.clear();
    for (int asked = 0; asked < m_Settings.m_QuestionCount; ++asked)
        m_Round.push_back(m_Questions.GetRandomQuestion(m_Round, round.GetRandom()));
    m_Index = 0;
    m_Judged = false;
    m_AskedAt = 0;
    m_Answers.clear();
    m_Verdicts.clear();
    // Verdicts start as false, so a question that was not judged counts as wrong.
    for (const uint32_t player : round.GetParticipants())
        m_Verdicts[player] = std::vector<bool>(m_Round.size());
}

// Carries the first question; AskNext sends only the later ones.
Bytes TriviaRules::GetStartSettings(MapGameRound& round, uint32_t receiverId) {
    return ToWire(m_Round.front());
}

// With 10 seconds to answer and a pause of 3, Judge runs at 10 and AskNext at 13. With no pause
// both run in one tick.
void TriviaRules::Tick(MapGameRound& round, float seconds) {
    const float sinceAsked = round.GetGameTime() - m_AskedAt;
    if (!m_Judged && sinceAsked >= float(m_Settings.m_TimeToAnswer))
        Judge(round);
    if (m_Judged &&
        sinceAsked >= float(m_Settings.m_TimeToAnswer + m_Settings.m_TimeBetweenQuestions))
        AskNext(round);
}

void TriviaRules::Judge(MapGameRound& round) {
    m_Judged = true;
    const int correct = m_Round.at(m_Index).m_CorrectAnswer;
    for (const uint32_t player : round.GetParticipants()) {
        const auto answer = m_Answers.find(player);
        const bool right = answer != m_Answers.end() && answer->second == correct;
        // Relies on the row StartGame made for the player; `at` throws if there is none.
        m_Verdicts[player].at(m_Index) = right;
        round.SendTo(player, TRIVIA_BETWEEN_QUESTION.ToClient(right));
    }
}

void TriviaRules::AskNext(MapGameRound& round) {
    if (m_Index + 1 >= int(m_Round.size()))
        return round.EndGame();
    ++m_Index;
    m_Judged = false;
    m_AskedAt = round.GetGameTime();
    round.SendToParticipants(TRIVIA_NEXT_QUESTION.ToClient({m_Index, m_Round.at(m_Index)}));
}

// An answer sent during the pause leaves the verdict alone and stands for the next question unless
// replaced.
void TriviaRules::OnMessage(MapGameRound& round, uint32_t senderId,
                            const IncomingMessage& message) {
    if (message.Tag != TRIVIA_ANSWER_QUESTION.Tag)
        return;
    const int answer = message.GetModel<IntModel>();
    if (answer >= 0 && answer < TriviaAnswerOptions)
        m_Answers[senderId] = answer;
}

Bytes TriviaRules::GetResults(MapGameRound& round) {
    TriviaEndModel end;
    for (const uint32_t player : round.GetParticipants())
        end.m_Results.push_back({player, m_Verdicts[player]});
    return ToWire(end);
}

}
