/*
 * Runs a round of the letter grid from menu to result. Loading shows the menu and reads the word
 * list; starting clears the last round, builds the board and opens play. Each unpaused frame then
 * watches the primary button, resolves the traced word on release and takes the frame's time off
 * the clock. A round ends when the clock drops below zero, with a medal for the score, or when it
 * is given up, with none. Score, time and word go through setters that keep the display in step
 * with the stored value.
 */
#include "minigames/word_puzzles/letter_grid/letter_grid_manager.h"

#include "avatar/mesh/blank_avatar_mesh.h"
#include "engine/audio/audio_source.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/content/content_folder.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/host/interface/minigame_common_gui.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/word_puzzles/timer.h"

LUM_DESCRIBE(WordPuzzles::LetterGridManager, Minigames::MiniGameBase,
             Fields(NUM_COLUMNS, NUM_ROWS, MAX_SELECTABLE_ROW, m_LetterWidth, m_LetterHeight,
                    m_StartingOffsetX, m_StartingOffsetY, m_PaddingX, m_PaddingY, m_ConnectorOffset,
                    m_TimeLimit, m_ScoreInfo, m_MinimumScoreableWordLength, m_DoublePointsLetters,
                    m_PossibleCharacters, m_DictionaryPath, m_GreatScoreThreshold,
                    m_PlayerAnimGoodTrigger, m_PlayerAnimGreatTrigger, m_WordDisplay, m_TimeDisplay,
                    m_TimeSlider, m_ScoreDisplay, m_PlayScreen, m_StartMenuScreen, m_EndGameScreen,
                    m_LetterParent, m_EffectParent, m_PlayerParent, m_LetterTemplate,
                    m_ConnectorTemplate, m_ScoreEffectTemplate, m_TraceSound, m_GoodSound,
                    m_GreatSound, m_MissSound),
             Watched(m_CurrentScore, m_TimeRemaining), Methods(EndGame, PauseGame))

namespace WordPuzzles {

using Minigames::MiniGameManager;
using Minigames::MinigameMedal;
using Minigames::MinigameOutputData;

// Tests the highest threshold first, and each threshold is inclusive: 150 is gold, 149 and 100 are
// silver, 30 is bronze and 29 wins nothing.
MinigameMedal LetterGridManager::GetMedalFor(int score) {
    if (score >= LETTERGRID_GOLD)
        return MinigameMedal::GOLD;
    if (score >= LETTERGRID_SILVER)
        return MinigameMedal::SILVER;
    return score >= LETTERGRID_BRONZE ? MinigameMedal::BRONZE : MinigameMedal::NONE;
}

void LetterGridManager::DoLoadGame() {
    m_PlayScreen->SetActive(false);
    m_EndGameScreen->SetActive(false);
    m_StartMenuScreen->SetActive(true);
    ReadInDictionary();
}

void LetterGridManager::DoStartGame() {
    // Does nothing if loading has already filled the word list, and tries again if that read
    // failed.
    ReadInDictionary();
    // Has to come before the new tiles are spawned, since it destroys the board.
    ClearGameState();
    SpawnTemplates();
    ShowPlayer();
    m_StartMenuScreen->SetActive(false);
    m_EndGameScreen->SetActive(false);
    m_PlayScreen->SetActive(true);
    // A grid opened by itself has no common interface.
    if (const Ref<Minigames::MinigameCommonGUI> common = MiniGameManager::GetCommonGUI())
        common->DisablePauseButton();
    // Opens the gate that OnFrame, SelectLetter and EndGame check, once the board and the clock
    // are ready.
    m_gameState = GameState::PLAYING;
}

void LetterGridManager::DoEndGame() {
    m_gameState = GameState::FINISHED;
    // Changes only the display. The clock's own value may be slightly below zero by now.
    m_TimeDisplay->SetTime(0);
    m_PlayerMesh->GetObject()->SetActive(false);
    m_PlayScreen->SetActive(false);
}

void LetterGridManager::DoQuitGame() {
    Log::Info("Quitting LetterGrid Mini-game");
}

void LetterGridManager::DoTogglePause(bool paused) {
    // The traced tiles stay traced: the first release after the pause resolves them.
    if (paused)
        m_isSelecting = false;
}

void LetterGridManager::OnFrame() {
    // Returning here while paused stops the clock as well as the tracing.
    if (m_gameState != GameState::PLAYING || IsPaused())
        return;
    // Holding the button arms the trace, and the first frame without it resolves the word.
    // ResolveWordCompletion clears the flag, so one release resolves once.
    if (Input::IsHeld(MouseButton::Primary))
        m_isSelecting = true;
    else if (m_isSelecting)
        ResolveWordCompletion();

    // Comes after the word is resolved, so bonus time from a word released in the last frame still
    // counts before the clock is tested.
    SetTimeRemaining(m_TimeRemaining - Time::Delta());
    if (m_TimeRemaining < 0) {
        MiniGameBase::EndGame(MinigameOutputData(MiniGameManager::GetMinigameSaveID(),
                                                 m_CurrentScore, GetMedalFor(m_CurrentScore),
                                                 GetCustomResultData()));
    }
}

void LetterGridManager::EndGame() {
    // Keeps a round that has not started or is already over from handing in a result.
    if (m_gameState != GameState::PLAYING)
        return;
    MiniGameBase::EndGame(MinigameOutputData(MiniGameManager::GetMinigameSaveID(), m_CurrentScore,
                                             MinigameMedal::NONE));
}

void LetterGridManager::PauseGame() {
    // Without the common interface there is no pause menu to go on from.
    if (const Ref<Minigames::MinigameCommonGUI> common = MiniGameManager::GetCommonGUI())
        common->SetGamePaused(true);
}

ValueMap LetterGridManager::GetCustomResultData() const {
    return {{"Words Made", m_NumWordsMade}, {"Longest Word", m_LongestWord}};
}

void LetterGridManager::ReadInDictionary() {
    // A filled set is kept for later rounds. A failed read leaves it empty, so the next call reads
    // the file again.
    if (!m_Dictionary.empty())
        return;
    const auto file = ContentFolder::FindFile(m_DictionaryPath);
    const std::optional<std::string> lines = file ? Files::ReadAll(*file) : std::nullopt;
    if (!lines) {
        Log::Error("The letter grid cannot read its word list, {}", m_DictionaryPath);
        return;
    }
    // Splitting at either character handles both kinds of line ending, and the empty pieces this
    // can leave are dropped. Words with an apostrophe are left out. The rest are stored in lower
    // case, the form in which CheckForValidWord looks them up.
    for (const std::string& line : Strings::SplitAny(*lines, "\r\n")) {
        if (!line.empty() && line.find('\'') == std::string::npos)
            m_Dictionary.insert(Strings::ToLower(line));
    }
}

void LetterGridManager::ClearGameState() {
    // Deselects while the tiles still exist, before the board is destroyed.
    DeselectAllSelectedLetters();
    DestroyBoard();
    m_isSelecting = false;
    m_CurrentWord.clear();
    // Clears the text directly, because SetCurrentWord leaves the old word on display when given
    // an empty one.
    m_WordDisplay->SetText("");
    SetTimeRemaining(m_TimeLimit);
    SetCurrentScore(0);
    m_LongestWord = 0;
    m_NumWordsMade = 0;
}

void LetterGridManager::ShowPlayer() {
    // The avatar is fetched once and kept. DoEndGame only hides it, so later rounds just show it
    // again.
    if (m_PlayerMesh) {
        m_PlayerMesh->GetObject()->SetActive(true);
        return;
    }
    const Ref<SceneObject> player = GetPlayerCharacter();
    if (!player)
        return;
    player->SetParent(m_PlayerParent, false);
    player->SetLocalPosition({});
    m_PlayerMesh = player->GetComponent<Avatar::BlankAvatarMesh>();
}

void LetterGridManager::CountScoreTrophies() {
    // Both limits are exclusive: a score of 10 does not count, 11 does. The flags are not cleared
    // between rounds, so each trophy is added at most once in this manager's lifetime.
    if (m_CurrentScore > LETTERGRID_HIGHSCORE_1 && !m_hasAchievedFirstHighScore) {
        Hub::TrophyProgress::Add("LETTERGRID_HIGHSCORE_1");
        m_hasAchievedFirstHighScore = true;
    } else if (m_CurrentScore > LETTERGRID_HIGHSCORE_2 && !m_hasAchievedSecondHighScore) {
        Hub::TrophyProgress::Add("LETTERGRID_HIGHSCORE_2");
        m_hasAchievedSecondHighScore = true;
    }
}

void LetterGridManager::SetCurrentWord(std::string word) {
    m_CurrentWord = std::move(word);
    // The last word stays up for the player to read.
    if (!m_CurrentWord.empty())
        m_WordDisplay->SetText(m_CurrentWord);
}

void LetterGridManager::SetCurrentScore(int score) {
    m_CurrentScore = score;
    m_ScoreDisplay->SetText(std::to_string(score));
}

void LetterGridManager::SetTimeRemaining(float seconds) {
    m_TimeRemaining = seconds;
    m_TimeDisplay->SetTime(seconds);
    // The slider shows a share of the time limit: 30 seconds left of 120 gives 0.25. Bonus time
    // can take the share above 1.
    m_TimeSlider->SetValue(seconds / m_TimeLimit);
}

}
