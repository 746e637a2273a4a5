/*
 * Declares the quiz screen and the icon that marks a question's progress. The screen creates,
 * selects and destroys the icons, while an icon changes nothing but its own sprite and margin.
 */
#pragma once

#include "engine/render/sprite.h"
#include "world/map_games/map_game_ui_base.h"
#include "world/map_games/trivia/trivia_question.h"

namespace Engine {
class Image;
}

namespace World {

class MapGame_BK_Trivia;

/// One question's mark on the trivia HUD: waiting, being answered, right or wrong.
class BRKW_UI_AnswerIcon : public Behaviour {
public:
    void SetSelectedIcon();
    void ResetSize();
    void SetQuestionAnswered(bool wasCorrect);

private:
    void OnCreate() override;

    Ref<RectTransform> m_Margin;
    Ref<Image> m_Image;
    Ref<Sprite> m_CorrectSprite, m_IncorrectSprite, m_AnsweringSprite, m_NotAnsweredSprite;
    // The margin read at creation, which ResetSize puts back after SetSelectedIcon has set it to
    // zero.
    float m_InitialSize = 0;

    LUM_TYPE(BRKW_UI_AnswerIcon)
};

/// The trivia HUD: the question, its four answers, the countdown, the reveal and a mark per
/// question.
class MapGame_UI_Trivia : public MapGame_UI_Base {
public:
    void StartPreGame() override;
    void StartGame() override;
    void DisplayQuestion(float seconds, int questionNumber, const TriviaQuestion& question);
    void ResolveQuestion(bool wasCorrect);

    const std::vector<Ref<BRKW_UI_AnswerIcon>>& GetAnswerIcons() const { return m_AnswerIconList; }

private:
    void OnFrame() override;
    void CleanupIconList();

    Ref<Text> m_QuestionTimer, m_QuestionText, m_CorrectAnswerText;
    std::vector<Ref<Text>> m_AnswerOptionTextList;
    Ref<SceneObject> m_CorrectAnswerDisplay, m_AnswerOptionDisplay;
    Ref<Image> m_CorrectAnswerOptionImage;
    std::vector<Ref<Sprite>> m_AnswerOptionSpriteList;
    // Serves as a pattern: StartGame copies its object for each question and marks the copies.
    Ref<BRKW_UI_AnswerIcon> m_AnswerIconTemplate;
    Ref<SceneObject> m_AnswerIconParent;

    // An icon's position is its question's index, counted from zero. StartGame empties and refills
    // the list.
    std::vector<Ref<BRKW_UI_AnswerIcon>> m_AnswerIconList;
    Ref<MapGame_BK_Trivia> m_MapGame;
    // Set by DisplayQuestion so that ResolveQuestion marks the same icon.
    int m_CurrentQuestionIndex = 0;

    LUM_TYPE(MapGame_UI_Trivia)
};

}
