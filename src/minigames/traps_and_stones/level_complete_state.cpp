/*
 * Closes a played level: it files the result, works out the medal, pays tokens and shows the
 * post-game screen, whose buttons lead back into the active game state. Startup does the
 * bookkeeping, then shows the results at once or after a story. ShowResults may therefore run
 * later, and reads what Startup left in the session and in m_TokensWon. Startup may already have
 * moved the manager on to the next level, so Replay and Next work from the id kept in
 * m_PlayedLevel.
 */
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/traps_and_stones/active_game_state.h"
#include "minigames/traps_and_stones/story_resolver.h"

LUM_DESCRIBE(TrapsAndStones::VavavARevozsLevelCompleteState, TrapsAndStones::VavavARevozsGameState)

namespace TrapsAndStones {
namespace {

using Minigames::MiniGameManager;
using Minigames::MinigameMedal;

// Results are filed by area, level and difficulty; this state reads and writes them under this one
// area.
constexpr int CompleteArea = 0;
constexpr int LastLevelNumber = 10;
constexpr float CompleteStoryDelay = 0.5f;
constexpr char Trophy[] = "PLST_TRAPS_AND_STONE";
constexpr const char* FirstPassStory = StoryNames::PASSED_FIRST_LEVEL;
// The tries that the player had left, as the heart beside the pits counts them.
constexpr char TriesLeftRow[] = "Tries left";
constexpr char TryAgain[] = "Try Again";

// The medal follows the difficulty; the count matters only as zero or not. A difficulty of value 1
// gives the medal of value 2, whether medals is 1 or 3.
MinigameMedal MedalOf(DifficultyOption difficulty, int medals, bool isPassed) {
    if (!isPassed || medals == 0 || difficulty == DifficultyOption::NONE)
        return MinigameMedal::NONE;
    return MinigameMedal(int(difficulty) + 1);
}

}

void VavavARevozsLevelCompleteState::Startup() {
    VavavARevozsGameManager& manager = *gameManager;
    VavavARevozsSessionData& session = manager.sessionData;
    const bool isPassed = session.IsResultPassed();
    // A copy, so that id, num and the flags stay those of the level just played even after another
    // level is selected below.
    const VavavARevozsLevelData played = manager.levelData;
    VavavARevozsPlayerData player = VavavARevozsUtils::GetPlayer();
    PellastroPlayerGameData brand = PellastroUtil::GetPlayer();

    // Cleared first, so that a failed level or one without rewards ends with 0 and not with an
    // earlier count.
    session.medals = 0;
    if (isPassed && played.hasResultRewards)
        session.medals =
            manager.gameData->GetLevelResultReward(manager.currentLevel, manager.currentDifficulty)
                .medals;
    // A tutorial is no level of the player's: its play must not count against the level that
    // happens to be selected.
    bool isFirstResult = false;
    if (!played.isTutorial) {
        m_PlayedLevel = played.id;
        // Must be asked before the record is added below, which would turn the answer to false. It
        // marks the first result, passed or not, and Payout uses it to tell a repeat.
        isFirstResult =
            !player.HasLevelResult(CompleteArea, manager.currentLevel, manager.currentDifficulty);
        if (isFirstResult)
            player.AddLevelResult({.area = CompleteArea,
                                   .level = manager.currentLevel,
                                   .difficulty = manager.currentDifficulty});
        Dudu::GamePlayerLevelResultData& result =
            player.GetLevelResult(CompleteArea, manager.currentLevel, manager.currentDifficulty);
        result.playCount += 1;
        // Runs on the first pass only. With a maximum of 10, passing level 3 selects 4, unless 4
        // is already passed, in which case the selection stays. Passing level 10 gives min(11, 10)
        // = 10, so the selection stays on the last level.
        if (!result.hasPassed && isPassed) {
            const int next = std::min(manager.currentLevel + 1,
                                      manager.gameData->GetMaxLevel(manager.currentDifficulty));
            if (!player.HasPassedLevel(CompleteArea, next, manager.currentDifficulty)) {
                player.selectedLevelId = next;
                manager.currentLevel = next;
                manager.SelectCurrentLevel();
            }
            // `result` may have moved if the record grew; look it up again.
            player.GetLevelResult(CompleteArea, played.id, manager.currentDifficulty).hasPassed =
                true;
            session.newLevelPassed = true;
        }
        // Looked up by played.id, because currentLevel may have moved on by now. The record was
        // added under currentLevel, so both must name the same level when this state starts.
        Dudu::GamePlayerLevelResultData& kept =
            player.GetLevelResult(CompleteArea, played.id, manager.currentDifficulty);
        // Keeps the best score: a stored 3 survives a replay that earns 1.
        kept.statusScore = std::max(session.medals, kept.statusScore);
        VavavARevozsUtils::SavePlayer(player);
    }
    const MinigameMedal medal = MedalOf(manager.currentDifficulty, session.medals, isPassed);
    CheckTrophy(player);
    MiniGameManager::LogMinigameComplete();
    if (isPassed && session.medals != 0)
        Payout(isFirstResult, medal);
    // Ending one level is enough to set this; neither a pass nor a tutorial level is asked for.
    if (!PellastroUtil::IsTutorialComplete(brand, GameType::TRAPS_N_STONES)) {
        PellastroUtil::SetTutorialComplete(brand, GameType::TRAPS_N_STONES);
        PellastroUtil::SavePlayer(brand);
    }
    const std::string key = PellastroUtil::StoryKey(FirstPassStory);
    if (played.num == LastLevelNumber || brand.HasPlayedStory(key)) {
        ShowResults();
        return;
    }
    // Saved before the delay starts, so a player who leaves during the wait or the story has it
    // counted as played.
    brand.SetStoryPlayed(key);
    PellastroUtil::SavePlayer(brand);
    // The results wait for the story: ShowResults is handed over as its completion call. Shutdown
    // cancels the delay if the state ends first.
    Dudu::ComponentExtensions::DelayCallback(
        this, CompleteStoryDelay,
        {this,
         [this] { gameManager->PlayStoryScene(FirstPassStory, {this, &Self::ShowResults}); }});
}

// Works on the record passed in, which already holds a pass made by the current result, so the
// level that completes the set counts at once.
void VavavARevozsLevelCompleteState::CheckTrophy(const VavavARevozsPlayerData& player) const {
    // Every enabled level that is no tutorial, passed at each of the three difficulties.
    const VavavARevozsDataAsset& data = *gameManager->gameData;
    bool isComplete = false;
    for (const DifficultyOption difficulty : Dudu::Difficulties) {
        const std::vector<VavavARevozsLevelData> levels = data.GetEnabledLevels(difficulty);
        // The check for an empty list is needed because all_of is true for an empty range; a
        // difficulty without levels would otherwise count as complete.
        isComplete =
            !levels.empty() && std::ranges::all_of(levels, [&](const VavavARevozsLevelData& level) {
                return player.HasPassedLevel(CompleteArea, level.id, difficulty);
            });
        if (!isComplete)
            break;
    }
    if (isComplete)
        Hub::TrophyProgress::Add(Trophy, 1);
}

// The medal's numeric value goes in as the star count, and the second argument is true for a
// repeat. The medal is logged even when the payment comes to 0 tokens.
void VavavARevozsLevelCompleteState::Payout(bool isFirstResult, MinigameMedal medal) {
    const Minigames::Payment payment =
        MiniGameManager::GetCurrentReward().ForStars(int(medal), !isFirstResult);
    MiniGameManager::LogMinigameMedal(medal);
    if (payment.tokens != 0)
        Minigames::MiniGameBase::Pay(payment);
    m_TokensWon = payment.tokens;
}

void VavavARevozsLevelCompleteState::ShowResults() {
    VavavARevozsGameManager& manager = *gameManager;
    const VavavARevozsSessionData& session = manager.sessionData;
    manager.PlayMenuMusic();
    Minigames::MinigameOutputData output(MiniGameManager::GetMinigameSaveID());
    output.SetOutputValue(TriesLeftRow, session.AttemptRemain());
    if (m_TokensWon > 0)
        output.SetOutputValue(Minigames::MinigameOutputData::TOKENS_WON_KEY, m_TokensWon);
    // Worked out again from the session, since this may run as the story's completion call, long
    // after Startup's local value is gone. It matches the paid medal as long as the session and
    // the difficulty are left alone in between.
    const MinigameMedal medal =
        MedalOf(manager.currentDifficulty, session.medals, session.IsResultPassed());
    output.SetMedal(medal);
    if (medal == MinigameMedal::NONE)
        output.SetMessage(TryAgain);
    MiniGameManager::ShowPostGameUI(output, {this, &Self::OnReplay}, {this, &Self::OnPlay},
                                    {gameManager, &VavavARevozsGameManager::QuitGame});
}

// Startup sets m_PlayedLevel for levels that are no tutorial; while it is negative, the current
// selection stays as it is.
void VavavARevozsLevelCompleteState::OnReplay() {
    // A first pass has selected the next level; Replay's menus offer the one just played.
    if (m_PlayedLevel >= 0) {
        gameManager->currentLevel = m_PlayedLevel;
        gameManager->SelectCurrentLevel();
    }
    gameManager->SetState<VavavARevozsActiveGameState>([](VavavARevozsActiveGameState& state) {
        state.defaultScreen = VavavARevozsActiveGameState::SettingsMenuScreen::DIFFICULTY;
    });
}

// Selects and saves the level after the played one at the current difficulty: with a maximum of
// 10, 4 leads to 5 and 10 stays 10. If nothing was recorded or the played level is not passed, it
// changes nothing.
void VavavARevozsLevelCompleteState::OfferLevelAfter(VavavARevozsGameManager& manager, int played) {
    const DifficultyOption difficulty = manager.currentDifficulty;
    VavavARevozsPlayerData record = VavavARevozsUtils::GetPlayer();
    if (played < 0 || !record.HasPassedLevel(CompleteArea, played, difficulty))
        return;
    // A level played again after its first pass selects nothing new: Next still goes on.
    manager.currentLevel = std::min(played + 1, manager.gameData->GetMaxLevel(difficulty));
    manager.SelectCurrentLevel();
    record.selectedLevelId = manager.currentLevel;
    VavavARevozsUtils::SavePlayer(record);
}

void VavavARevozsLevelCompleteState::OnPlay() {
    const Ref<VavavARevozsGameManager> manager = gameManager;
    const bool newLevelPassed = manager->sessionData.newLevelPassed;
    const int played = m_PlayedLevel;
    // The call captures copies and not `this`, so it does not depend on this state outliving the
    // switch. For the same reason OfferLevelAfter, which it calls, has to be static.
    manager->SetState<VavavARevozsActiveGameState>(
        [manager, newLevelPassed, played](VavavARevozsActiveGameState& state) {
            using Screen = VavavARevozsActiveGameState::SettingsMenuScreen;
            const VavavARevozsDataAsset& data = *manager->gameData;
            // Holds for the early returns below; only a move to another difficulty replaces it.
            state.defaultScreen = Screen::LEVEL;
            const DifficultyOption current = manager->currentDifficulty;
            // Only once the difficulty's last level is passed, not the one before it.
            const VavavARevozsPlayerData record = VavavARevozsUtils::GetPlayer();
            // With a maximum of 10, a first pass of level 9 normally ends here and offers 10. A
            // first pass of level 10 goes on to look for the next difficulty.
            if (!newLevelPassed ||
                !record.HasPassedLevel(CompleteArea, data.GetMaxLevel(current), current)) {
                OfferLevelAfter(*manager, played);
                return;
            }
            bool allLevelsPassed = false;
            const DifficultyOption next =
                VavavARevozsUtils::GetNextDifficultyOption(data, allLevelsPassed);
            if (allLevelsPassed)
                return;
            VavavARevozsPlayerData player = VavavARevozsUtils::GetPlayer();
            player.selectedDifficulty = next;
            player.selectedLevelId = VavavARevozsUtils::GetMaxPassedLevel(data, next);
            // Difficulty and level are both set before SelectCurrentLevel, which takes no
            // arguments; calling it between the two would pair the new difficulty with the old
            // level.
            manager->currentDifficulty = next;
            manager->currentLevel = player.selectedLevelId;
            manager->SelectCurrentLevel();
            VavavARevozsUtils::SavePlayer(player);
            state.defaultScreen = Screen::DIFFICULTY;
        });
}

void VavavARevozsLevelCompleteState::Shutdown() {
    // Without this, a story still waiting for its delay could start after the state has ended.
    Dudu::ComponentExtensions::StopAllDelayCallbacks(this);
    gameManager->ClearStoryScenes();
    gameManager->ClearSceneContent();
}

}
