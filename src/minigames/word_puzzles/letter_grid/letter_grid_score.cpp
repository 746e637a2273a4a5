/*
 * Floats the points of a word upwards while they fade. StartAnimate sets the text, the path and
 * the countdown, and the Rise routine then moves and recolours the text each frame until the time
 * is up. The animating flag, set by the one and cleared by the other, keeps two runs from sharing
 * these fields.
 */
#include "minigames/word_puzzles/letter_grid/letter_grid_score.h"

#include "engine/ui/text/text.h"

LUM_DESCRIBE_RECORD(WordPuzzles::LetterGridScoreInfoObject,
                    Fields(WordLength, Score, BonusTime, GiveScoreIfLongerWord))
LUM_DESCRIBE(WordPuzzles::LetterGridScoreEffect, Engine::Behaviour,
             Fields(m_Text, m_animationCurve, m_fadeCurve, m_RaiseHeight, m_RaiseTime))

namespace WordPuzzles {

void LetterGridScoreEffect::StartAnimate(std::string text, Vector2 position) {
    if (m_IsAnimating)
        return;
    // The colour is read only once, since each run leaves the text faded and a later read would
    // take that for the original.
    if (!std::exchange(m_HasInitialised, true)) {
        m_OrigTextColor = m_Text->GetColor();
        m_FadeTextColor = m_OrigTextColor.WithAlpha(0);
    }
    m_Text->SetText(std::move(text));
    m_TimeRemaining = m_RaiseTime;
    m_Position = position;
    m_GoalPosition = position + Vector2(0, m_RaiseHeight);
    m_IsAnimating = true;
    StartRoutine(Rise());
}

Routine LetterGridScoreEffect::Rise() {
    while (true) {
        m_TimeRemaining -= Time::Delta();
        // With a rise time of 1 second and 0.25 left, progress is 0.75. Clamping makes an
        // overshooting last frame land on exactly 1.
        const float progress = Math::Clamp01(1 - m_TimeRemaining / m_RaiseTime);
        GetRect()->SetAnchoredPosition(Vector2::LerpUnclamped(m_Position, m_GoalPosition,
                                                              m_animationCurve.Evaluate(progress)));
        m_Text->SetColor(
            Color::Lerp(m_OrigTextColor, m_FadeTextColor, m_fadeCurve.Evaluate(progress)));
        // Tested after drawing, so the final position and colour are shown too.
        if (m_TimeRemaining <= 0)
            break;
        co_await EndOfFrame();
    }
    m_IsAnimating = false;
}

}
