/*
 * Runs a quiz window through its welcome, question and result panels. PlayGame clears old answers
 * and shows the first question; AnswerQuestion stores each answer in `m_Questions` and moves on
 * through NextQuestion, which ends in FinishGame. `m_CurrentQuestionIndex` ties these steps
 * together, and the results are read from the same questions that hold the answers.
 */
#include "minigames/word_puzzles/trivia/trivia_minigame.h"

#include "engine/ui/text/text.h"
#include "ui/screens/back_key.h"

LUM_DESCRIBE(WordPuzzles::TriviaIntroPanel, Engine::Behaviour)
LUM_DESCRIBE(WordPuzzles::TriviaQuestionPanel, Engine::Behaviour,
             Fields(m_QuestionText, m_AnswerAText, m_AnswerBText, m_AnswerCText, m_AnswerDText))
LUM_DESCRIBE(WordPuzzles::TriviaFinishPanel, Engine::Behaviour,
             Fields(m_ResultText, m_ResultDetailsText))
LUM_DESCRIBE(WordPuzzles::TriviaMinigame, Engine::Behaviour,
             Fields(m_IntroPanel, m_QuestionPanel, m_FinishPanel, m_Questions, m_CloseButton),
             Watched(m_CurrentQuestionIndex),
             Methods(OpenGameWindow, PlayGame, AnswerQuestion, NextQuestion, FinishGame,
                     CloseGameWindow))

namespace WordPuzzles {

using World::TriviaAnswerIndex;

void TriviaQuestionPanel::ShowQuestion(const World::TriviaQuestion& question) {
    m_QuestionText->SetText(question.m_Question);
    m_AnswerAText->SetText(question.m_AnswerOptionA);
    m_AnswerBText->SetText(question.m_AnswerOptionB);
    m_AnswerCText->SetText(question.m_AnswerOptionC);
    m_AnswerDText->SetText(question.m_AnswerOptionD);
}

// Lines are numbered from 1 in the order asked. An empty list gives an empty text.
std::string TriviaFinishPanel::DescribeResult(const std::vector<World::TriviaQuestion>& questions) {
    std::string details;
    for (size_t i = 0; i < questions.size(); ++i) {
        details += fmt::format("{}. {}\n", i + 1,
                               questions[i].IsCorrectlyAnswered() ? "Correct" : "Incorrect");
    }
    return details;
}

void TriviaFinishPanel::ShowResult(const std::vector<World::TriviaQuestion>& questions) {
    m_ResultDetailsText->SetText(DescribeResult(questions));
}

void TriviaMinigame::ShowPanels(bool intro, bool question, bool finish) {
    m_IntroPanel->GetObject()->SetActive(intro);
    m_QuestionPanel->GetObject()->SetActive(question);
    m_FinishPanel->GetObject()->SetActive(finish);
}

void TriviaMinigame::OpenGameWindow() {
    GetObject()->SetActive(true);
    ShowPanels(true, false, false);
}

void TriviaMinigame::PlayGame() {
    // Checked before the panels change, so the welcome stays up and `m_Questions[0]` below is sure
    // to exist.
    if (m_Questions.empty()) {
        Log::Error("[TriviaMinigame] There are no questions to ask");
        return;
    }
    ShowPanels(false, true, false);
    m_CurrentQuestionIndex = 0;
    // Answers stay in the questions after a round, so without this a replay would begin with the
    // old ones.
    for (World::TriviaQuestion& question : m_Questions)
        question.ResetAnswer();
    m_QuestionPanel->ShowQuestion(m_Questions[0]);
}

void TriviaMinigame::AnswerQuestion(int a_AnswerIndex) {
    // After the last answer the index equals the number of questions, 3 for three of them, so a
    // further answer is ignored rather than written past the end.
    if (m_CurrentQuestionIndex < 0 || m_CurrentQuestionIndex >= std::ssize(m_Questions))
        return;
    if (a_AnswerIndex < 0 || a_AnswerIndex >= World::TriviaQuestion::AnswerCount) {
        Log::Error("[TriviaMinigame] There is no answer {}", a_AnswerIndex);
        return;
    }
    m_Questions[m_CurrentQuestionIndex].SetGivenAnswer(TriviaAnswerIndex(a_AnswerIndex));
    NextQuestion();
}

// Called on its own, this passes over the current question without storing an answer for it.
void TriviaMinigame::NextQuestion() {
    ++m_CurrentQuestionIndex;
    if (m_CurrentQuestionIndex >= std::ssize(m_Questions))
        FinishGame();
    else
        m_QuestionPanel->ShowQuestion(m_Questions[m_CurrentQuestionIndex]);
}

// The welcome needs no change here, as PlayGame has already hidden it.
void TriviaMinigame::FinishGame() {
    m_QuestionPanel->GetObject()->SetActive(false);
    m_FinishPanel->GetObject()->SetActive(true);
    m_FinishPanel->ShowResult(m_Questions);
}

void TriviaMinigame::OnFrame() {
    // The null check has to precede the dereference. A window with no close button set does not
    // react to the key.
    if (!Ui::BackKey::IsKeyFree() || !m_CloseButton || !Ui::BackKey::IsTappable(*m_CloseButton))
        return;
    Ui::BackKey::TakeKey();
    CloseGameWindow();
}

// Given answers are kept; they are cleared when PlayGame next starts a round.
void TriviaMinigame::CloseGameWindow() {
    ShowPanels(false, false, false);
    GetObject()->SetActive(false);
}

}
