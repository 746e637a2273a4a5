#pragma once

#include "engine/engine.h"
#include "world/map_games/trivia/trivia_question.h"

namespace Engine {
class Text;
}

namespace WordPuzzles {

using namespace Lumtree;

/// The welcome of the quiz window.
class TriviaIntroPanel : public Behaviour {
    LUM_TYPE(TriviaIntroPanel)
};

/// One question and its four answers.
class TriviaQuestionPanel : public Behaviour {
public:
    Ref<Text> m_QuestionText;
    Ref<Text> m_AnswerAText;
    Ref<Text> m_AnswerBText;
    Ref<Text> m_AnswerCText;
    Ref<Text> m_AnswerDText;

    void ShowQuestion(const World::TriviaQuestion& question);

    LUM_TYPE(TriviaQuestionPanel)
};

/// Says for each question whether it was answered right.
class TriviaFinishPanel : public Behaviour {
public:
    Ref<Text> m_ResultText;
    Ref<Text> m_ResultDetailsText;

    /// "1. Correct\n2. Incorrect\n" and so on.
    static std::string DescribeResult(const std::vector<World::TriviaQuestion>& questions);
    void ShowResult(const std::vector<World::TriviaQuestion>& questions);

    LUM_TYPE(TriviaFinishPanel)
};

/// A quiz in a window: a welcome, the questions one by one, and how each went. It keeps no score
/// and saves nothing.
class TriviaMinigame : public Behaviour {
public:
    Ref<TriviaIntroPanel> m_IntroPanel;
    Ref<TriviaQuestionPanel> m_QuestionPanel;
    Ref<TriviaFinishPanel> m_FinishPanel;
    std::vector<World::TriviaQuestion> m_Questions;
    /// The window's close button, which Escape presses while nothing stands in front of it.
    Ref<SceneObject> m_CloseButton;
    int m_CurrentQuestionIndex = 0;

    void OpenGameWindow();
    void PlayGame();
    /// 0 to 3 for A to D.
    void AnswerQuestion(int a_AnswerIndex);
    void NextQuestion();
    void FinishGame();
    void CloseGameWindow();

protected:
    /// Escape, a phone's back key, closes the window as its close button does, unless something
    /// in front of the window, such as a notice over it, answers the key.
    void OnFrame() override;

private:
    void ShowPanels(bool intro, bool question, bool finish);

    LUM_TYPE(TriviaMinigame)
};

}
