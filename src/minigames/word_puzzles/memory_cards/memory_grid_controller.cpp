/*
 * Runs the memory game: deals pairs of cards, shows them briefly, then checks each two cards the
 * player turns up. SetLevel stops what is running, replaces the cards and starts a routine for the
 * announcement and preview, after which the clock runs. Each second click starts its own routine
 * to compare the pair, and the one that finds all groups complete moves on to the next level or
 * ends the game. Running out of time ends it too, and whichever comes first hands in the result.
 */
#include "minigames/word_puzzles/memory_cards/memory_grid_controller.h"

#include "engine/render/sprite.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/widgets/button.h"
#include "hub/audio/audio_manager.h"
#include "hub/audio/sound_definition.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/host/mini_game_manager.h"
#include "world/tutorial/tutorial_flags.h"

LUM_DESCRIBE_RECORD(WordPuzzles::MemoryLevel, Fields(m_GridX, m_GridY, m_StartTime))
LUM_DESCRIBE(WordPuzzles::MemorySettings, Engine::DataAsset,
             Fields(m_Levels, m_CardFlipSpeed, m_CardStayTime))
LUM_DESCRIBE(WordPuzzles::MemoryGridController, Minigames::MiniGameBase,
             Fields(m_Settings, m_GridPanel, m_GridLayout, m_CardTemplate, m_GroupSprites,
                    m_CardFlipSound, m_MatchSound, m_FailMatchSound),
             Watched(m_CurrentLevel, m_FoundGroups, m_TimeRemaining, m_IsGameActive),
             Methods(RestartGame))

namespace WordPuzzles {
namespace {

using Minigames::MinigameMedal;

constexpr float CardGap = 10;
constexpr float AnnounceSeconds = 2;
constexpr float PreviewSeconds = 1;
constexpr int MaxScore = 200;
constexpr const char* NoMismatchTrophy = "TLMR_MEMORY_CARD";

/// The seconds that must be left for each medal, the best first.
constexpr std::pair<int, MinigameMedal> MedalSeconds[] = {
    {50, MinigameMedal::GOLD}, {30, MinigameMedal::SILVER}, {1, MinigameMedal::BRONZE}};

// Limits are inclusive whole seconds: 50 is gold, 49 silver, 29 bronze, and 0 or less no medal.
MinigameMedal MedalFor(int secondsLeft) {
    for (const auto& [seconds, medal] : MedalSeconds) {
        if (secondsLeft >= seconds)
            return medal;
    }
    return MinigameMedal::NONE;
}

}

bool MemoryGridController::UseCommonGUI() const {
    return !World::TutorialFlags::TutorialActive;
}

void MemoryGridController::DoStartGame() {
    // Must be zeroed here because SetLevel adds to the clock. The time left from the first level
    // thus carries over to the second.
    m_TimeRemaining = 0;
    m_hasFailedACheck = false;
    SetLevel(0);
}

void MemoryGridController::StopLevel() {
    m_IsGameActive = false;
    // Forgets a card waiting for its partner, so the next level cannot pair a new card with a
    // destroyed one.
    m_SelectedCard = {};
    // Also cancels pair checks that are still waiting, which would otherwise flip or count cards
    // of the old level.
    StopAllRoutines();
}

void MemoryGridController::SetLevel(int index) {
    StopLevel();
    if (index < 0 || index >= std::ssize(m_Settings->m_Levels)) {
        Log::Error("[ERROR] Trying to load a level setting that does not exist [{}] add an array "
                   "entry for this index in the MemorySettings file.",
                   index);
        return;
    }
    for (const Ref<MemoryCard>& card : std::exchange(m_Grid, {}))
        Destroy(card->GetObject());
    m_HasEnded = false;
    // Counts from 1, while the index into the settings counts from 0.
    m_CurrentLevel = index + 1;
    m_FoundGroups = 0;
    GroupFoundEvent(0);

    const MemoryLevel& level = m_Settings->m_Levels[index];
    m_TimeRemaining += level.m_StartTime;
    UpdateTimerString();
    // The cards must be dealt before StartLevel runs, since it flips whatever is in the grid.
    PopulateGrid(level.m_GridX, level.m_GridY);
    NextLevelEvent(m_CurrentLevel);
    StartRoutine(StartLevel());
}

void MemoryGridController::PopulateGrid(int columns, int rows) {
    const int cards = columns * rows;
    if (cards % 2 != 0) {
        Log::Error("[ERROR] The grid size is not divisible by 2! Please fix the grid size to have "
                   "equal matching cards.");
        return;
    }
    // Each pair needs a sprite of its own: 12 cards take 6.
    if (std::ssize(m_GroupSprites) < cards / 2) {
        Log::Error("[ERROR] Not enough card front sprites for the total amount of groups. Add more "
                   "sprites!");
        return;
    }
    m_GridX = columns;
    m_GridY = rows;
    m_TotalGroups = cards / 2;
    // Needs the column and row counts stored just above.
    FitCells();

    std::vector<int> bag;
    // Halving the index puts each group in twice: four cards give 0, 0, 1, 1 before the shuffle.
    for (int i = 0; i < cards; ++i)
        bag.push_back(i / 2);
    Random::Shuffle(bag);
    for (int i = 0; i < cards; ++i) {
        const auto card = Instantiate<MemoryCard>(m_CardTemplate, m_GridPanel->GetObject());
        card->GetObject()->SetName(fmt::format("Card {}", i));
        card->Initialize(GetGridPosition(i), m_GroupSprites[bag[i]], m_Settings->m_CardFlipSpeed,
                         bag[i]);
        card->GetButton()->OnClick.Add(this, [this, card] { OnCardClicked(card); });
        m_Grid.push_back(card);
    }
}

void MemoryGridController::FitCells() {
    // There is a gap on both sides of each column, one more than there are columns. A panel 450
    // wide with 4 columns leaves 450 - 50 = 400, so 100 a card. The smaller of width and height is
    // used for both, which keeps the cards square and inside the panel.
    const float width = (m_GridPanel->GetWidth() - (m_GridX + 1) * CardGap) / m_GridX;
    const float height = (m_GridPanel->GetHeight() - (m_GridY + 1) * CardGap) / m_GridY;
    Log::Info("{} {}", width, height);
    const float side = std::min(width, height);
    m_GridLayout->SetCellSize({side, side});
    m_GridLayout->SetColumns(m_GridX);
}

Routine MemoryGridController::StartLevel() {
    co_await Seconds(AnnounceSeconds);
    LevelStartedEvent(m_CurrentLevel);
    for (const Ref<MemoryCard>& card : m_Grid)
        card->FlipUp();
    co_await Seconds(PreviewSeconds);
    for (const Ref<MemoryCard>& card : m_Grid)
        card->FlipDown();
    // The clock starts only now, as the cards begin to turn back down.
    m_IsGameActive = true;
}

void MemoryGridController::OnCardClicked(Ref<MemoryCard> card) {
    // Matched cards stay face up, so this keeps them out of play. It also stops a card from being
    // paired with itself.
    if (m_HasEnded || card->IsFlipped() || card->IsFlipping())
        return;
    Hub::AudioManager::Play(m_CardFlipSound);
    card->FlipUp();
    if (m_SelectedCard)
        StartRoutine(CheckPair(std::exchange(m_SelectedCard, {}), card));
    else
        m_SelectedCard = card;
}

Routine MemoryGridController::CheckPair(Ref<MemoryCard> first, Ref<MemoryCard> second) {
    // The second card has only just begun to turn, so the result waits until both faces can be
    // seen.
    co_await WaitUntil([&] { return !first->IsFlipping() && !second->IsFlipping(); });
    const bool isMatch = first->GetGroup() == second->GetGroup();
    // A mistake counts once it is shown, even when the clock or a restart cuts the wait short.
    if (!isMatch)
        m_hasFailedACheck = true;
    if (isMatch) {
        first->PlayFoundParticle();
        second->PlayFoundParticle();
        GroupFoundEvent(++m_FoundGroups);
    }
    Hub::AudioManager::Play(isMatch ? m_MatchSound : m_FailMatchSound);

    co_await Seconds(m_Settings->m_CardStayTime);
    if (!isMatch) {
        first->FlipDown();
        second->FlipDown();
    } else if (m_FoundGroups == m_TotalGroups) {
        // Has to stay the last step, because it stops all routines, including this one.
        OnLevelCleared();
    }
}

void MemoryGridController::OnLevelCleared() {
    // Level 1 leads to the second level, which has index 1. The tutorial ends after a single
    // level.
    if (World::TutorialFlags::TutorialActive || m_CurrentLevel != 1)
        EndGame();
    else
        SetLevel(1);
}

void MemoryGridController::OnFrame() {
    if (!m_IsGameActive)
        return;
    // Formats the time before subtracting, so the text is not made from the negative value that
    // ends the game.
    UpdateTimerString();
    m_TimeRemaining -= Time::Delta();
    if (m_TimeRemaining < 0)
        EndGame();
}

void MemoryGridController::UpdateTimerString() {
    // Rounds down to whole seconds: 75.9 becomes 01:15.
    const int seconds = Math::FloorToInt(m_TimeRemaining);
    m_TimerString = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void MemoryGridController::EndGame() {
    // The clock and a completed grid can both lead here. Only the first call gets through until
    // SetLevel clears the flag.
    if (std::exchange(m_HasEnded, true))
        return;
    StopLevel();
    if (!m_hasFailedACheck)
        Hub::TrophyProgress::Add(NoMismatchTrophy);
    // Rounding down turns a clock just below zero into -1, which scores 0 and wins no medal.
    // Otherwise each whole second left is a point, up to 200.
    const int seconds = Math::FloorToInt(m_TimeRemaining);
    MiniGameBase::EndGame(
        Minigames::MinigameOutputData(Minigames::MiniGameManager::GetMinigameSaveID(),
                                      std::clamp(seconds, 0, MaxScore), MedalFor(seconds)));
}

}
