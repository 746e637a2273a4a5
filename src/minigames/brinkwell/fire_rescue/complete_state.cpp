/*
 * Ends a level: it records the result, may play one story, shows the result and leads on to
 * quitting or another game. Startup saves the progress first and starts the rest after a delay.
 * The story steps form a chain in which each path ends in ShowResults. The newLevelPassed flag set
 * in Startup later helps decide which settings screen PlayAgain opens.
 */
#include "minigames/brinkwell/fire_rescue/complete_state.h"

#include "minigames/brinkwell/fire_rescue/active_game_state.h"
#include "minigames/framework/messages/result_messages.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE_ENUM(Brinkwell::FireRescue::SettingsMenuScreen, DIFFICULTY, LEVEL)
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueCompleteState,
             Brinkwell::FireRescue::FireRescueGameState)

namespace Brinkwell::FireRescue {

using namespace Dudu;

namespace {

/// A gold medal: more than two.
constexpr int GoldMedals = 2;

}

std::string CompletedAllLevelsStory(DifficultyOption difficulty) {
    switch (difficulty) {
    case DifficultyOption::EASY:
        return StoryNames::COMPLETED_ALL_LEVELS_BRONZE_START;
    case DifficultyOption::MEDIUM:
        return StoryNames::COMPLETED_ALL_LEVELS_SILVER_START;
    case DifficultyOption::HARD:
        return StoryNames::COMPLETED_ALL_LEVELS_GOLD_START;
    // Any other difficulty has no such story, and the caller tests for the empty name.
    default:
        return {};
    }
}

// The manager must sit on the same object, since the other methods use it without a test.
void FireRescueCompleteState::OnCreate() {
    gameManager = GetComponent<FireRescueGameManager>();
}

void FireRescueCompleteState::Startup() {
    FireRescueGameManager& manager = *gameManager;
    FireRescueSessionData& session = manager.sessionData;
    manager.isPlayingGame = false;
    manager.SetInteractionEnabled(false);
    const bool passed = session.IsResultPassed();
    // A failed level earns 0 medals. For a level without rewards, the session's medals stay as
    // they were.
    if (manager.levelData.hasResultRewards)
        session.medals =
            passed ? manager.gameData
                         ->GetLevelResultReward(manager.currentLevel, manager.currentDifficulty)
                         .medals
                   : 0;

    FireRescuePlayerData player = FireRescueUtils::GetPlayer();
    // The level just played must be recorded before currentLevel moves on below, or the result
    // would count for the next one.
    const FireRescueLevelEnd end =
        FireRescueUtils::RecordLevelEnd(player, *manager.gameData, manager.currentLevel,
                                        manager.currentDifficulty, passed, session.medals);
    // The flag is only ever raised here, so a level that brings nothing new does not clear an
    // earlier success.
    if (end.newLevelPassed)
        session.newLevelPassed = true;
    // Level and level data change together, so that both describe the same level.
    if (end.nextLevel) {
        manager.currentLevel = *end.nextLevel;
        manager.levelData = manager.gameData->GetLevel(*end.nextLevel);
    }
    // Saving comes before the delay because the later steps fetch the player afresh with
    // GetPlayer.
    FireRescueUtils::SavePlayer(player);

    manager.PlayMusic(manager.menuMusicAudioClip, 1, true);
    ComponentExtensions::DelayCallback(
        this, StoryDelay, {this, &FireRescueCompleteState::AttemptPlayLevelCompleteStoryScene});
}

// Leaving the state early cancels the waiting story step, which would otherwise run after the
// state has ended.
void FireRescueCompleteState::Shutdown() {
    ComponentExtensions::StopAllDelayCallbacks(this);
}

// With 12 enabled levels, the story plays when the count for this difficulty is 12, and only if it
// was not played before. The gold medal story is then passed over but not marked, so it can still
// play after a later level.
void FireRescueCompleteState::AttemptPlayLevelCompleteStoryScene() {
    FireRescueGameManager& manager = *gameManager;
    const int passed =
        FireRescueUtils::GetPlayer().GetLevelCompleteCount(0, manager.currentDifficulty);
    const std::string story = CompletedAllLevelsStory(manager.currentDifficulty);
    if (!story.empty() && passed == manager.gameData->GetEnabledLevelsCount() &&
        !FireRescueBrinkwellUtil::HasPlayedStory(story)) {
        // Marked before it starts, so a story that is broken off does not play again.
        FireRescueBrinkwellUtil::SetStoryPlayed(story);
        manager.PlayStoryScene(story, {this, &FireRescueCompleteState::ShowResults});
        return;
    }
    AttemptPlayGotGoldMedalStoryScene();
}

void FireRescueCompleteState::AttemptPlayGotGoldMedalStoryScene() {
    FireRescueGameManager& manager = *gameManager;
    // Three medals pass this test, two do not.
    if (manager.sessionData.medals > GoldMedals &&
        !FireRescueBrinkwellUtil::HasPlayedStory(StoryNames::GOT_GOLD_MEDAL)) {
        FireRescueBrinkwellUtil::SetStoryPlayed(StoryNames::GOT_GOLD_MEDAL);
        manager.PlayStoryScene(StoryNames::GOT_GOLD_MEDAL,
                               {this, &FireRescueCompleteState::ShowResults});
        return;
    }
    ShowResults();
}

void FireRescueCompleteState::ShowResults() {
    FireRescueGameManager& manager = *gameManager;
    const auto message = Instantiate<ResultMessage>(manager.sessionData.IsResultPassed()
                                                        ? manager.ResultPassedMessageTemplate
                                                        : manager.ResultFailedMessageTemplate,
                                                    manager.canvasTransform);
    message->AnimateIn();
    // Both buttons let the message animate out before they act. Quitting is bound to the manager
    // and holds its own reference, so it does not depend on this state.
    message->onMainMenuPressed = {
        this, [this, message] {
            message->AnimateOut({gameManager, [manager = gameManager] { manager->QuitGame(); }});
        }};
    message->onPlayAgainPressed = {
        this,
        [this, message] { message->AnimateOut({this, &FireRescueCompleteState::PlayAgain}); }};
}

// Opens the difficulty screen only if a new level was passed, all playable levels are done at this
// difficulty and another difficulty still has something to pass. In that case it also changes and
// saves the selection, so calling it is more than a question.
SettingsMenuScreen FireRescueCompleteState::ChoosePlayAgainScreen() {
    FireRescueGameManager& manager = *gameManager;
    FireRescuePlayerData player = FireRescueUtils::GetPlayer();
    if (!manager.sessionData.newLevelPassed ||
        player.GetLevelCompleteCount(0, manager.currentDifficulty) !=
            manager.gameData->GetPlayableLevelsCount())
        return SettingsMenuScreen::LEVEL;
    bool allLevelsPassed = false;
    const DifficultyOption next =
        FireRescueUtils::GetNextDifficultyOption(player, *manager.gameData, allLevelsPassed);
    if (allLevelsPassed)
        return SettingsMenuScreen::LEVEL;
    // The player's data and the manager receive the same values, so the saved choice matches the
    // running game.
    player.selectedDifficulty = manager.currentDifficulty = next;
    player.selectedLevelId = manager.currentLevel =
        FireRescueUtils::GetMaxPassedLevel(player, *manager.gameData, next);
    FireRescueUtils::SavePlayer(player);
    return SettingsMenuScreen::DIFFICULTY;
}

// The screen is chosen before the switch, because choosing may change the level and difficulty the
// next state finds in the manager.
void FireRescueCompleteState::PlayAgain() {
    const SettingsMenuScreen first = ChoosePlayAgainScreen();
    gameManager->SetState<FireRescueActiveGameState>(
        [first](FireRescueActiveGameState& state) { state.defaultScreen = first; });
}

}
