/*
 * Shows the quiz on screen and tracks progress with a row of icons, one per question. StartGame
 * builds the row and has to run before DisplayQuestion for there to be an icon to highlight. From
 * then on DisplayQuestion fills in a question, and ResolveQuestion reveals its answer and marks
 * the icon that DisplayQuestion selected. The correct answer is written to its display while that
 * is still hidden, so the reveal only has to switch displays.
 */
#include "world/map_games/trivia/trivia_hud.h"

#include "engine/scene/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "world/map_games/map_game_manager.h"
#include "world/map_games/trivia/trivia_game.h"

LUM_DESCRIBE(World::BRKW_UI_AnswerIcon, Engine::Behaviour,
             Fields(m_Margin, m_Image, m_CorrectSprite, m_IncorrectSprite, m_AnsweringSprite,
                    m_NotAnsweredSprite))
LUM_DESCRIBE(World::MapGame_UI_Trivia, World::MapGame_UI_Base,
             Fields(m_QuestionTimer, m_QuestionText, m_CorrectAnswerText, m_AnswerOptionTextList,
                    m_CorrectAnswerDisplay, m_AnswerOptionDisplay, m_CorrectAnswerOptionImage,
                    m_AnswerOptionSpriteList, m_AnswerIconTemplate, m_AnswerIconParent))

namespace World {

void BRKW_UI_AnswerIcon::OnCreate() {
    if (m_Margin)
        m_InitialSize = m_Margin->GetOffsetMin().x;
    if (m_Image)
        m_Image->SetSprite(m_NotAnsweredSprite);
}

void BRKW_UI_AnswerIcon::SetSelectedIcon() {
    // Dropping a positive margin makes the current question's icon larger than the others.
    if (m_Margin)
        m_Margin->SetOffsets(Vector2::Zero, Vector2::Zero);
    if (m_Image)
        m_Image->SetSprite(m_AnsweringSprite);
}

void BRKW_UI_AnswerIcon::ResetSize() {
    // The upper offsets are the lower ones negated, which insets all sides equally: a size of 8
    // gives (8, 8) and (-8, -8).
    if (m_Margin)
        m_Margin->SetOffsets({m_InitialSize, m_InitialSize}, {-m_InitialSize, -m_InitialSize});
}

void BRKW_UI_AnswerIcon::SetQuestionAnswered(bool wasCorrect) {
    if (m_Image)
        m_Image->SetSprite(wasCorrect ? m_CorrectSprite : m_IncorrectSprite);
}

void MapGame_UI_Trivia::StartPreGame() {
    MapGame_UI_Base::StartPreGame();
}

void MapGame_UI_Trivia::StartGame() {
    // Icons of an earlier round must go first. New ones would otherwise be added behind them, and
    // question 0 would point at an old icon.
    CleanupIconList();
    m_isPlaying = true;
    m_isPregame = false;
    ShowUIIfEnrolled();
    const Ref<MapGameManager> manager = MapGameManager::Instance();
    m_MapGame = manager ? manager->GetCurrentMapGame().As<MapGame_BK_Trivia>() : nullptr;
    // If any of these is missing the row stays empty, and the range checks further down then find
    // no icon to mark.
    if (!m_MapGame || !m_AnswerIconTemplate || !m_AnswerIconParent)
        return;
    for (int index = 0; index < m_MapGame->NumberOfQuestions(); ++index) {
        const Ref<SceneObject> icon =
            Instantiate(m_AnswerIconTemplate->GetObject(), m_AnswerIconParent);
        // Switched on explicitly, so the template itself can stay inactive in the scene.
        icon->SetActive(true);
        m_AnswerIconList.push_back(icon->GetComponent<BRKW_UI_AnswerIcon>());
    }
}

void MapGame_UI_Trivia::CleanupIconList() {
    for (const Ref<BRKW_UI_AnswerIcon>& icon : m_AnswerIconList) {
        if (icon)
            Destroy(icon->GetObject());
    }
    m_AnswerIconList.clear();
}

void MapGame_UI_Trivia::OnFrame() {
    MapGame_UI_Base::OnFrame();
    // The next question comes when the server sends it, so the countdown may run past zero; the
    // clamp keeps a negative time off the screen.
    if (m_isPlaying && m_QuestionTimer)
        m_QuestionTimer->SetText(FormatTime(std::max(m_CurrentTime, 0.0f)));
}

void MapGame_UI_Trivia::DisplayQuestion(float seconds, int questionNumber,
                                        const TriviaQuestion& question) {
    if (m_QuestionText)
        m_QuestionText->SetText(question.Question());
    // The position in the list is cast to TriviaAnswerIndex, so the text fields must be listed in
    // that enum's order.
    for (size_t index = 0; index < m_AnswerOptionTextList.size(); ++index) {
        const std::optional<std::string> option =
            question.GetAnswerOption(TriviaAnswerIndex(index));
        if (m_AnswerOptionTextList[index] && option)
            m_AnswerOptionTextList[index]->SetText(*option);
    }
    if (m_CorrectAnswerText)
        m_CorrectAnswerText->SetText(
            question.GetAnswerOption(question.CorrectAnswer()).value_or(""));
    SetTimer(seconds);
    m_CurrentQuestionIndex = questionNumber;
    // Resetting the whole row shrinks the previous question's icon but leaves its right or wrong
    // sprite in place.
    for (const Ref<BRKW_UI_AnswerIcon>& icon : m_AnswerIconList) {
        if (icon)
            icon->ResetSize();
    }
    if (questionNumber >= 0 && questionNumber < int(m_AnswerIconList.size()))
        m_AnswerIconList[size_t(questionNumber)]->SetSelectedIcon();
    const auto letter = size_t(question.CorrectAnswer());
    // NONE has no letter and so no sprite. The size test covers a sprite list shorter than the set
    // of answers.
    if (m_CorrectAnswerOptionImage && question.CorrectAnswer() != TriviaAnswerIndex::NONE &&
        letter < m_AnswerOptionSpriteList.size())
        m_CorrectAnswerOptionImage->SetSprite(m_AnswerOptionSpriteList[letter]);
    if (m_CorrectAnswerDisplay)
        m_CorrectAnswerDisplay->SetActive(false);
    if (m_AnswerOptionDisplay)
        m_AnswerOptionDisplay->SetActive(true);
}

void MapGame_UI_Trivia::ResolveQuestion(bool wasCorrect) {
    if (m_CurrentQuestionIndex >= 0 && m_CurrentQuestionIndex < int(m_AnswerIconList.size()))
        m_AnswerIconList[size_t(m_CurrentQuestionIndex)]->SetQuestionAnswered(wasCorrect);
    if (m_CorrectAnswerDisplay)
        m_CorrectAnswerDisplay->SetActive(true);
    if (m_AnswerOptionDisplay)
        m_AnswerOptionDisplay->SetActive(false);
}

}
