/*
 * Closes a finished round. Startup works out the medals, writes them with the time into the saved
 * player and settles trophies and pay at once; after a short delay a chain of story attempts runs,
 * ending in ShowResults. The chain and the result screen's handlers read the round back from
 * gameManager's session data and from the saved player, so Startup has to fill both before the
 * delayed call fires. OnNext and OnReplay then hand control back to the game manager.
 */
#include "minigames/brinkwell/constellation/complete_state.h"
#include "minigames/brinkwell/base/brinkwell_base.h"

#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/brinkwell/constellation/active_game_state.h"
#include "minigames/brinkwell/constellation/controller.h"
#include "minigames/brinkwell/constellation/hud.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/host/mini_game_manager.h"

LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationCompleteState,
             Brinkwell::ConstellationNavigation::ConstellationNavigationGameState)

namespace Brinkwell::ConstellationNavigation {
namespace {

using Minigames::MiniGameManager;
using Minigames::MinigameMedal;

constexpr float StoryDelay = 0.5f;
constexpr char CompleteTrophy[] = "BRKV_CONS_COMPLETE";
constexpr char NoStarMapTrophy[] = "BRKV_NO_STARMAP";
constexpr char TimeTakenRow[] = "Time taken";
constexpr char TryAgain[] = "Try Again";
// The medals must exceed this for the gold story, so 3 is the first count that plays it.
constexpr int GoldMedals = 2;

}

// A level without result rewards, or an attempt that did not pass, ends at 0 before a reward row
// is looked up. The par time is inclusive: with a completionTime of 60, a time of 60 earns the
// row's medals and 60.1 earns 0.
int ConstellationNavigationCompleteState::MedalsFor(
    const ConstellationNavigationDataAsset& data, const ConstellationNavigationLevelData& level,
    DifficultyOption difficulty, const ConstellationNavigationSessionData& session) {
    if (!level.hasResultRewards || !session.IsResultPassed())
        return 0;
    const ConstellationNavigationResultRewardData& reward =
        data.GetLevelResultReward(level.id, difficulty);
    return session.passedTime <= reward.completionTime ? reward.medals : 0;
}

bool ConstellationNavigationCompleteState::RecordResult(
    ConstellationNavigationPlayerData& player, const ConstellationNavigationDataAsset& data,
    int level, DifficultyOption difficulty, const ConstellationNavigationSessionData& session) {
    // Asked before the row is added, since afterwards the level would no longer count as new.
    // Adding it first also means that GetLevelResult has a row to hand back by reference.
    const bool isNew = !player.HasLevelResult(Area, level, difficulty);
    if (isNew)
        player.AddLevelResult({.area = Area, .level = level, .difficulty = difficulty});
    Dudu::GamePlayerLevelResultData& result = player.GetLevelResult(Area, level, difficulty);
    const bool isFirstPass = !result.hasPassed && session.IsResultPassed();
    result.playCount += 1;
    if (isFirstPass) {
        // The step is capped at the highest id: if that is 4, passing level 4 gives 4 again.
        // hasPassed is set only after this test, so a first pass of the last level keeps that
        // level selected. A next level that is already passed leaves the selection alone.
        const int next = std::min(level + 1, data.GetMaxLevelId());
        if (!player.HasPassedLevel(Area, next, difficulty))
            player.selectedLevelId = next;
        result.hasPassed = true;
    }
    // A stored 0 means that no time is held yet; std::min would otherwise keep the 0 for good.
    if (isNew || result.bestScore == 0)
        result.bestScore = session.passedTime;
    else
        result.bestScore = std::min(result.bestScore, session.passedTime);
    result.statusScore = std::max(session.medals, result.statusScore);
    return isFirstPass;
}

// The number is the difficulty's enum value plus one, so value 2 gives 3, which Startup tests for
// the star map trophy. The session's medals matter only as zero or not zero; their count does not
// change the result.
int ConstellationNavigationCompleteState::MedalOf(
    DifficultyOption difficulty, const ConstellationNavigationSessionData& session) {
    if (!session.IsResultPassed() || session.medals == 0 || difficulty == DifficultyOption::NONE)
        return 0;
    return int(difficulty) + 1;
}

// Adds up the completed levels of each difficulty and compares the sum with three times the level
// count: 5 levels need 15 passes.
bool ConstellationNavigationCompleteState::HasPassedEverything(
    const ConstellationNavigationPlayerData& player, const ConstellationNavigationDataAsset& data) {
    int passed = 0;
    for (const DifficultyOption difficulty : Dudu::Difficulties)
        passed += player.GetLevelCompleteCount(Area, difficulty);
    return passed >= 3 * data.GetLevelCount();
}

void ConstellationNavigationCompleteState::Startup() {
    ConstellationNavigationGameManager& manager = *gameManager;
    ConstellationNavigationSessionData& session = manager.sessionData;
    manager.SetInteractionEnabled(false);
    if (const Ref<ConstellationNavigationConstellationController> controller =
            manager.GetInteractionController())
        controller->RemoveState();
    // Stored before the other steps because they read it: RecordResult keeps it as the status
    // score, MedalOf tests it for zero, and the gold story checks it after the delay.
    session.medals =
        MedalsFor(*manager.gameData, manager.levelData, manager.currentDifficulty, session);
    ConstellationNavigationPlayerData player = ConstellationNavigationUtils::GetPlayer();
    const bool isFirstPass = RecordResult(player, *manager.gameData, manager.currentLevel,
                                          manager.currentDifficulty, session);
    // The flag is only raised here, never lowered; OnNext reads it to decide whether to offer the
    // next difficulty.
    if (isFirstPass)
        session.newLevelPassed = true;
    // Saved before the story steps run, as they load the player afresh and count this round's pass
    // from what was saved.
    ConstellationNavigationUtils::SavePlayer(player);
    CallLater(StoryDelay,
              {this, &ConstellationNavigationCompleteState::AttemptPlayLevelCompleteStoryScene});
    const int medal = MedalOf(manager.currentDifficulty, session);
    MiniGameManager::LogMinigameComplete();
    // A pass slower than the par time is recorded above but brings neither trophies nor pay.
    if (session.IsResultPassed() && session.medals != 0) {
        if (HasPassedEverything(player, *manager.gameData))
            Hub::TrophyProgress::Add(CompleteTrophy, 1);
        Pay(isFirstPass, medal);
        if (medal == 3 && manager.timesShownStarMap <= 0)
            Hub::TrophyProgress::Add(NoStarMapTrophy, 1);
    }
    // Cleared only after the trophy test has read it, so that the next round starts its count at
    // zero.
    manager.timesShownStarMap = 0;
}

// The medal is logged even when the payment comes to no tokens.
void ConstellationNavigationCompleteState::Pay(bool isFirstPass, int medal) {
    const Minigames::Payment payment =
        MiniGameManager::GetCurrentReward().ForStars(medal, !isFirstPass);
    MiniGameManager::LogMinigameMedal(MinigameMedal(medal));
    if (payment.tokens != 0)
        Minigames::MiniGameBase::Pay(payment);
}

// The story is marked and saved as played before the scene starts, so a scene that is cut short
// does not come up again.
void ConstellationNavigationCompleteState::PlayOnce(const char* nodeName) {
    BrinkwellPlayerGameData brand = ConstellationBrinkwellUtil::GetPlayer();
    brand.SetStoryPlayed(ConstellationBrinkwellUtil::StoryKey(nodeName));
    ConstellationBrinkwellUtil::SavePlayer(brand);
    gameManager->PlayStoryScene(nodeName,
                                {this, &ConstellationNavigationCompleteState::ShowResults});
}

void ConstellationNavigationCompleteState::AttemptPlayLevelCompleteStoryScene() {
    ConstellationNavigationGameManager& manager = *gameManager;
    const ConstellationNavigationPlayerData player = ConstellationNavigationUtils::GetPlayer();
    const DifficultyOption difficulty = manager.currentDifficulty;
    // An exact match with the enabled levels, at the current difficulty only. A difficulty other
    // than hard or medium takes the bronze scene.
    if (player.GetLevelCompleteCount(Area, difficulty) ==
        manager.gameData->GetEnabledLevelsCount()) {
        const char* node = difficulty == DifficultyOption::HARD
                               ? StoryNames::COMPLETED_ALL_LEVELS_GOLD_START
                           : difficulty == DifficultyOption::MEDIUM
                               ? StoryNames::COMPLETED_ALL_LEVELS_SILVER_START
                               : StoryNames::COMPLETED_ALL_LEVELS_BRONZE_START;
        // Returning here keeps it to one story a round. The gold medal story is then not marked as
        // played, so a later round can still show it.
        if (!ConstellationBrinkwellUtil::HasPlayedStory(node)) {
            PlayOnce(node);
            return;
        }
    }
    AttemptPlayGotGoldMedalStoryScene();
}

void ConstellationNavigationCompleteState::AttemptPlayGotGoldMedalStoryScene() {
    if (gameManager->sessionData.medals > GoldMedals &&
        !ConstellationBrinkwellUtil::HasPlayedStory(StoryNames::GOT_GOLD_MEDAL)) {
        PlayOnce(StoryNames::GOT_GOLD_MEDAL);
        return;
    }
    ShowResults();
}

void ConstellationNavigationCompleteState::ShowResults() {
    ConstellationNavigationGameManager& manager = *gameManager;
    const ConstellationNavigationSessionData& session = manager.sessionData;
    manager.PlayMusic(manager.menuMusicAudioClip, true);
    musicAudioChannel = manager.music.channel;
    // The clock would stand behind the result's title, a moment short of the time the result
    // gives; the next round's start brings the HUD back.
    if (manager.hud)
        manager.hud->SetAnimatedOut();
    Minigames::MinigameOutputData output(MiniGameManager::GetMinigameSaveID());
    // The row is read by the player: tenths of a second, in the words the maze's result uses.
    output.SetOutputValue(TimeTakenRow, Dudu::GameUtil::GetTimeInWords(session.passedTime));
    const int medal = MedalOf(manager.currentDifficulty, session);
    if (medal == 0)
        output.SetMessage(TryAgain);
    output.SetMedal(MinigameMedal(medal));
    MiniGameManager::ShowPostGameUI(output, {this, &ConstellationNavigationCompleteState::OnReplay},
                                    {this, &ConstellationNavigationCompleteState::OnNext},
                                    {gameManager, &ConstellationNavigationGameManager::QuitGame});
}

void ConstellationNavigationCompleteState::OnNext() {
    // The lambda holds its own reference to the manager, so it does not reach through this state
    // while the manager switches to the next one.
    const Ref<ConstellationNavigationGameManager> manager = gameManager;
    manager->SetState<ConstellationNavigationActiveGameState>(
        [manager](ConstellationNavigationActiveGameState& state) {
            using Screen = ConstellationNavigationActiveGameState::SettingsMenuScreen;
            state.defaultScreen = Screen::LEVEL;
            const ConstellationNavigationDataAsset& data = *manager->gameData;
            const ConstellationNavigationPlayerData record =
                ConstellationNavigationUtils::GetPlayer();
            // Unless a first pass has just brought the completed count level with the enabled
            // levels, the player stays on the level menu and nothing is saved.
            if (!manager->sessionData.newLevelPassed ||
                record.GetLevelCompleteCount(Area, manager->currentDifficulty) !=
                    data.GetEnabledLevelsCount())
                return;
            state.defaultScreen = Screen::DIFFICULTY;
            bool allLevelsPassed = false;
            const DifficultyOption next =
                ConstellationNavigationUtils::GetNextDifficultyOption(data, allLevelsPassed);
            // With no difficulty left to go on to, the difficulty menu still opens, but the saved
            // selection stays as it was.
            if (allLevelsPassed)
                return;
            ConstellationNavigationPlayerData player = record;
            player.selectedDifficulty = next;
            player.selectedLevelId = 0;
            // The manager's current values change together with the saved ones, so the menu and
            // the next round agree on the difficulty and on level 0.
            manager->currentDifficulty = next;
            manager->currentLevel = 0;
            ConstellationNavigationUtils::SavePlayer(player);
        });
}

void ConstellationNavigationCompleteState::OnReplay() {
    gameManager->RestartGame();
}

void ConstellationNavigationCompleteState::Shutdown() {
    // Leaving within StoryDelay would otherwise let the pending call start a story or the result
    // screen over the next state.
    StopAllRoutines();
    CancelCalls();
}

}
