#pragma once

#include "engine/engine.h"

namespace Engine {
class Text;
}

namespace WordPuzzles {

using namespace Lumtree;

/// One row of the scoring table. A word earns the sum of all rows that apply to its length.
struct LetterGridScoreInfoObject {
    int WordLength = 0;
    int Score = 0;
    float BonusTime = 0;
    bool GiveScoreIfLongerWord = false;

    bool ShouldGiveScore(int length) const {
        return GiveScoreIfLongerWord ? length >= WordLength : length == WordLength;
    }
    int GetScore(int length) const { return ShouldGiveScore(length) ? Score : 0; }
    float GetBonusTime(int length) const { return ShouldGiveScore(length) ? BonusTime : 0; }

    LUM_RECORD(LetterGridScoreInfoObject)
};

/// The points of a word, which rise from its last tile and fade.
class LetterGridScoreEffect : public Behaviour {
public:
    /// Ignored while the last one is still rising.
    void StartAnimate(std::string text, Vector2 position);
    bool IsAnimating() const { return m_IsAnimating; }

private:
    Routine Rise();

    Ref<Text> m_Text;
    Curve m_animationCurve;
    Curve m_fadeCurve;
    float m_RaiseHeight = 10;
    float m_RaiseTime = 1;

    bool m_IsAnimating = false;
    bool m_HasInitialised = false;
    float m_TimeRemaining = 0;
    Vector2 m_Position;
    Vector2 m_GoalPosition;
    Color m_OrigTextColor;
    Color m_FadeTextColor;

    LUM_TYPE(LetterGridScoreEffect)
};

}
