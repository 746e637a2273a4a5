/*
 * Shows the final score by copying the manager's current score into a text when its OnGameEnd
 * event fires. The event's data is not used, so the manager must still hold the score then.
 */
#include "engine/ui/text/text.h"
#include "minigames/word_puzzles/letter_grid/letter_grid_manager.h"

namespace WordPuzzles {

/// Holds the score of the round that has just ended.
class LetterGridEndGameScreen : public Behaviour {
    void OnCreate() override { m_Manager->OnGameEnd.Add(this, &Self::OnGameEnd); }

    void OnGameEnd(const Minigames::MinigameOutputData&) {
        Log::Info("Updating end score screen");
        m_EndScore->SetText(std::to_string(m_Manager->GetCurrentScore()));
    }

    Ref<LetterGridManager> m_Manager;
    Ref<Text> m_EndScore;

    LUM_TYPE(LetterGridEndGameScreen)
};

}

LUM_DESCRIBE(WordPuzzles::LetterGridEndGameScreen, Engine::Behaviour, Fields(m_Manager, m_EndScore))
