/*
 * Settles a finished run in two stages. Startup works out the medals, writes the run into the
 * saved record and checks the trophy at once; after a short delay a chain of steps picks at most
 * one story and goes on to the results. TryLevelCompleteStory comes first, falls through to
 * TryGoldMedalStory, and both lead to ShowResults, either directly or as the story's callback. The
 * steps share the manager's session data, so the medals have to be in it before the run is
 * recorded. The story steps load the saved records afresh instead of keeping them from Startup.
 */
#include "minigames/brinkwell/maze/complete_state.h"

#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/brinkwell/maze/hud.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/host/mini_game_manager.h"

LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationCompleteState,
             Brinkwell::MazeNavigation::MazeNavigationGameState)

namespace Brinkwell::MazeNavigation {
namespace {

// Results are written and counted under this same area, so the two must stay in step.
constexpr int Area = 0;

const char* CompletionStory(DifficultyOption difficulty) {
    switch (difficulty) {
    case DifficultyOption::HARD:
        return StoryNames::COMPLETED_ALL_LEVELS_GOLD_START;
    case DifficultyOption::MEDIUM:
        return StoryNames::COMPLETED_ALL_LEVELS_SILVER_START;
    default:
        return StoryNames::COMPLETED_ALL_LEVELS_BRONZE_START;
    }
}

}

int MazeNavigationCompleteState::MedalsFor(const MazeNavigationDataAsset& data,
                                           const MazeNavigationLevelData& level,
                                           DifficultyOption difficulty,
                                           const MazeNavigationSessionData& session) {
    // A failed run, or a level without reward entries, keeps whatever the session already holds;
    // it is not set to 0.
    if (!level.hasResultRewards || !session.IsResultPassed())
        return session.medals;
    // All or nothing, with the limit included: if the entry asks for 20 seconds and gives 3
    // medals, 20 left earns 3 and 19.9 earns 0.
    const MazeNavigationResultRewardData& reward = data.GetLevelResultReward(level.id, difficulty);
    return session.RemainingTime() >= reward.remainingTime ? reward.medals : 0;
}

bool MazeNavigationCompleteState::RecordResult(MazeNavigationPlayerData& player, int level,
                                               DifficultyOption difficulty,
                                               const MazeNavigationSessionData& session) {
    // A reference into the player's record, so the changes below reach the save that Startup
    // makes.
    Dudu::GamePlayerLevelResultData& result = player.GetOrAddLevelResult(Area, level, difficulty);
    // Read before the count goes up, as afterwards it could not be 0.
    const bool isFirstPlay = result.playCount == 0;
    ++result.playCount;
    const bool isFirstPass = !result.hasPassed && session.IsResultPassed();
    if (isFirstPass)
        result.hasPassed = true;
    // The score is a time, so the smaller one wins, and a stored 0 means that there is no time
    // yet.
    result.bestScore = isFirstPlay || result.bestScore == 0
                           ? session.passedTime
                           : std::min(result.bestScore, session.passedTime);
    // A poorer run does not take away medals from an earlier one.
    result.statusScore = std::max(result.statusScore, session.medals);
    return isFirstPass;
}

void MazeNavigationCompleteState::Startup() {
    MazeNavigationGameManager& manager = *gameManager;
    manager.SetInteractionEnabled(false);
    MazeNavigationSessionData& session = manager.sessionData;
    // Goes before RecordResult, which reads the medals from the session, and TryGoldMedalStory
    // reads them again later.
    session.medals =
        MedalsFor(*manager.gameData, manager.levelData, manager.currentDifficulty, session);

    MazeNavigationPlayerData player = MazeNavigationUtils::GetPlayer();
    if (RecordResult(player, manager.currentLevel, manager.currentDifficulty, session))
        session.newLevelPassed = true;
    // Saved before the delayed call is made, because TryLevelCompleteStory loads the player again
    // and has to find this run in it.
    MazeNavigationUtils::SavePlayer(player);

    CallLater(StoryDelay, {this, &MazeNavigationCompleteState::TryLevelCompleteStory});

    // The three difficulties are added up against the count of all enabled levels: with three of
    // those, one passed on each difficulty is enough.
    const int passedEverywhere = player.GetLevelCompleteCount(Area, DifficultyOption::EASY) +
                                 player.GetLevelCompleteCount(Area, DifficultyOption::MEDIUM) +
                                 player.GetLevelCompleteCount(Area, DifficultyOption::HARD);
    if (passedEverywhere >= manager.gameData->GetEnabledLevelsCount())
        Hub::TrophyProgress::Add(FinishEveryMazeTrophy, 1);
}

void MazeNavigationCompleteState::TryLevelCompleteStory() {
    MazeNavigationGameManager& manager = *gameManager;
    const MazeNavigationPlayerData player = MazeNavigationUtils::GetPlayer();
    const DifficultyOption difficulty = manager.currentDifficulty;
    if (player.GetLevelCompleteCount(Area, difficulty) ==
        manager.gameData->GetEnabledLevelsCount(difficulty)) {
        const char* node = CompletionStory(difficulty);
        BrinkwellPlayerGameData brand = MazeBrinkwellUtil::GetPlayer();
        const std::string key = MazeBrinkwellUtil::StoryKey(node);
        if (!brand.HasPlayedStory(key)) {
            // Marked and saved before the scene starts, so leaving the scene early does not bring
            // it back after the next run.
            brand.SetStoryPlayed(key);
            MazeBrinkwellUtil::SavePlayer(brand);
            manager.PlayStoryScene(node, {this, &MazeNavigationCompleteState::ShowResults});
            return;
        }
    }
    TryGoldMedalStory();
}

void MazeNavigationCompleteState::TryGoldMedalStory() {
    MazeNavigationGameManager& manager = *gameManager;
    BrinkwellPlayerGameData brand = MazeBrinkwellUtil::GetPlayer();
    const std::string key = MazeBrinkwellUtil::StoryKey(StoryNames::GOT_GOLD_MEDAL);
    // When the completion story has just played, this one is not reached and stays unmarked, so a
    // later run with three medals can still show it.
    if (manager.sessionData.medals > 2 && !brand.HasPlayedStory(key)) {
        brand.SetStoryPlayed(key);
        MazeBrinkwellUtil::SavePlayer(brand);
        manager.PlayStoryScene(StoryNames::GOT_GOLD_MEDAL,
                               {this, &MazeNavigationCompleteState::ShowResults});
        return;
    }
    ShowResults();
}

void MazeNavigationCompleteState::ShowResults() {
    MazeNavigationGameManager& manager = *gameManager;
    manager.PlayMusic(manager.menuMusicAudioClip);
    // The clock would stand behind the result's title; the next run's start brings it back.
    if (manager.hud)
        manager.hud->AnimateOut();
    const MazeNavigationSessionData& session = manager.sessionData;
    Minigames::MinigameOutputData output(Minigames::MiniGameManager::GetMinigameSaveID());
    output.SetOutputValue(TimeTaken, Dudu::GameUtil::GetTimeInWords(session.passedTime));
    // Whole seconds, rounded down: 61.9 is handed over as 61.
    output.SetScore(int(std::floor(session.passedTime)));
    // The medal handed over follows the difficulty alone; the medals earned by time stay in the
    // session and the record.
    if (session.IsResultPassed())
        output.SetMedal(Minigames::MinigameMedal(int(manager.currentDifficulty) + 1));
    else
        output.SetMessage(TryAgain);
    manager.EndGame(output);
}

// Drops the delayed story call too, which would otherwise start a story or end the game after the
// state has been left.
void MazeNavigationCompleteState::Shutdown() {
    StopAllRoutines();
    CancelCalls();
}

}
