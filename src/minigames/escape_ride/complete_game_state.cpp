/*
 * Closes a ride: it scores the result, updates and saves the player's record, pays rewards, then
 * shows at most one story scene and the result panel. `Startup` does the bookkeeping at once and
 * leaves the rest to a delayed chain of story attempts, each of which either plays its scene or
 * passes on to the next. Both ways end in `ShowResults`, whose buttons quit, reload the failed
 * level or go to the settings. The chain reads its conditions from the session data and the saved
 * record, so `Startup` has to fill both first.
 */
#include "minigames/escape_ride/complete_game_state.h"

#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/escape_ride/active_game_state.h"
#include "minigames/escape_ride/game_camera.h"
#include "minigames/escape_ride/hud.h"
#include "minigames/escape_ride/level_result.h"
#include "minigames/escape_ride/settings_state.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/messages/result_messages.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/host/mini_game_manager.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontCompleteGameState,
             Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontGameState,
             Methods(AttemptPlayCompletedAllLevelsStoryScene, AttemptPlayLevelCompleteStoryScene,
                     AttemptPlayGotFullStarsStoryScene, AttemptBeatRecordStoryScene, ShowResults,
                     FadeInMusic))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

constexpr char FastCompleteTrophy[] = "ZQVU_FAST_COMPLETE";
constexpr char FastTricksTrophy[] = "ZQVU_FAST_TRICKS";
constexpr float StoryDelay = 2;
// The key under which the delay is started and, in `Shutdown`, cancelled.
constexpr char StoryDelayCallback[] = "story delay";
constexpr int Area = 0;

}

void EscapeQuelmontCompleteGameState::Startup() {
    EscapeQuelmontGameManager& manager = *gameManager;
    EscapeQuelmontGameSessionData& session = manager.sessionData;
    if (hud) {
        hud->ClearContents();
        hud->ClearMessages();
    }
    const float total = float(session.TotalScore());
    const bool hasPassed = session.IsResultPassed();
    if (hasPassed) {
        // Noted before `levelData` may move on to the next level further down.
        session.passedLevelId = manager.levelData.id;
        if (manager.levelData.hasResultRewards)
            session.stars = LevelResult::StarsFor(
                manager.gameData->GetLevelRewards(manager.currentLevel, manager.currentDifficulty),
                total);
    }
    EscapeQuelmontPlayerGameData record = EscapeQuelmontUtils::GetPlayer();
    // The record read above stays in memory through the trophies and is written once, after the
    // rewards.
    const LevelCompletion completion = LevelResult::Record(
        *manager.gameData, record, manager.levelData, manager.currentDifficulty, hasPassed, total);
    session.isBestScore = completion.isBestScore;
    // Kept for `OnPlayAgain`, which needs it long after this call has ended.
    wasFirstPass = completion.isFirstPass;
    if (completion.isFirstPass) {
        session.newLevelPassed = completion.newLevelPassed;
        if (completion.nextLevel) {
            // The manager moves on already here, so a later choice of level starts from the next
            // one. Level number and level data change together and must stay a pair.
            manager.currentLevel = *completion.nextLevel;
            manager.levelData = manager.gameData->GetLevel(manager.currentLevel);
        }
    }
    // Takes the record from memory, since the saved one doesn't hold this ride yet.
    RecordTrophies(record);
    PayRewards(completion.gainedStars);
    // Must come before the story chain, whose first step reads the saved record to count the
    // completed levels.
    EscapeQuelmontUtils::SavePlayer(record);
    ComponentExtensions::DelayCallback(
        Ref(this), StoryDelayCallback, StoryDelay,
        {this, &EscapeQuelmontCompleteGameState::AttemptPlayCompletedAllLevelsStoryScene});
}

void EscapeQuelmontCompleteGameState::RecordTrophies(const EscapeQuelmontPlayerGameData& record) {
    const EscapeQuelmontGameManager& manager = *gameManager;
    if (LevelResult::HasFastCompletedAll(*manager.gameData, record, manager.currentDifficulty))
        Hub::TrophyProgress::Add(FastCompleteTrophy, 1);
    // Back and front flips count together: 3 and 2 raise the trophy to 5, and a later ride with 4
    // leaves it there.
    const EscapeQuelmontTricksSessionData& tricks = manager.sessionData.tricks;
    // The best flip count of a single ride.
    Hub::TrophyProgress::RaiseTo(FastTricksTrophy, tricks.backFlips + tricks.frontFlips);
}

void EscapeQuelmontCompleteGameState::PayRewards(int gainedStars) {
    // Played outside the hub there is no reward table: nothing is paid and no flag is set, so the
    // rewards wait for a ride from the island.
    if (!Minigames::MiniGameManager::Instance()) {
        Log::Warning("[EscapeQuelmontCompleteGameState] No minigame manager to pay the rewards");
        return;
    }
    const Minigames::Payment payment = LevelResult::PayStars(
        gameManager->levelData.id, gainedStars, gameManager->sessionData.stars,
        Minigames::MiniGameManager::GetCurrentReward());
    // A payment of zero tokens isn't passed on at all.
    if (payment.tokens != 0)
        Minigames::MiniGameBase::Pay(payment);
}

// The story, at most one.

bool EscapeQuelmontCompleteGameState::TryStory(const char* node) {
    // False means the scene was seen before and the caller has to go on down the chain. True means
    // the results will follow from the scene's end, so the caller must return without showing
    // them.
    if (GorvaneUtil::HasPlayedStory(node))
        return false;
    // Marked before it plays, so a scene cut short counts as seen and doesn't come back.
    GorvaneUtil::SetStoryPlayed(node);
    gameManager->PlayStoryScene(node, {this, &EscapeQuelmontCompleteGameState::ShowResults});
    return true;
}

void EscapeQuelmontCompleteGameState::AttemptPlayCompletedAllLevelsStoryScene() {
    const EscapeQuelmontGameManager& manager = *gameManager;
    const EscapeQuelmontPlayerGameData record = EscapeQuelmontUtils::GetPlayer();
    // `TryStory` stands last because it marks and starts the scene; tested first, it would play
    // before the levels are all complete. The same order holds in the steps below.
    if (record.GetLevelCompleteCount(Area, manager.currentDifficulty) ==
            manager.gameData->GetEnabledLevelsCount() &&
        TryStory(StoryNames::COMPLETED_ALL_LEVELS))
        return;
    AttemptPlayLevelCompleteStoryScene();
}

void EscapeQuelmontCompleteGameState::AttemptPlayLevelCompleteStoryScene() {
    // An earlier step wins and the later ones wait for another ride. A first pass with three stars
    // and a best score plays this scene; the next three-star ride can play the one for full stars,
    // and a later best score the one for the record.
    if (gameManager->sessionData.IsResultPassed() && TryStory(StoryNames::LEVEL_COMPLETE))
        return;
    AttemptPlayGotFullStarsStoryScene();
}

void EscapeQuelmontCompleteGameState::AttemptPlayGotFullStarsStoryScene() {
    if (gameManager->sessionData.stars >= 3 && TryStory(StoryNames::GOT_FULL_STARS))
        return;
    AttemptBeatRecordStoryScene();
}

void EscapeQuelmontCompleteGameState::AttemptBeatRecordStoryScene() {
    if (gameManager->sessionData.isBestScore && TryStory(StoryNames::BEAT_LEVEL_RECORD))
        return;
    // The end of the chain when no scene has played.
    ShowResults();
}

// The results.

void EscapeQuelmontCompleteGameState::ShowResults() {
    EscapeQuelmontGameManager& manager = *gameManager;
    // The panel follows the ride just finished, since the session keeps its result even when the
    // manager has moved on to the next level.
    const Ref<Template> panel = manager.sessionData.IsResultPassed()
                                    ? manager.ResultPassedMessageTemplate
                                    : manager.ResultFailedMessageTemplate;
    resultMessage = Instantiate(panel, manager.canvasTransform)->GetComponent<ResultMessage>();
    // The clock and the readouts would stand behind the result's title; the next ride's start
    // brings them back.
    if (manager.hud)
        manager.hud->AnimateOut();
    if (AudioManager::IsAvailable() && manager.audioObject) {
        // The ride's music stops before the menu's starts, so the two don't sound together.
        AudioManager::Instance()->StopAll(manager.audioObject, AudioLayerType::MUSIC);
        music.Play(manager.audioObject, manager.menuMusicAudioClip, manager.musicVolume, true);
        FadeInMusic();
    }
    // Both handlers are set before the panel comes in, so a quick press finds them.
    resultMessage->onMainMenuPressed = {this, &EscapeQuelmontCompleteGameState::OnMainMenu};
    resultMessage->onPlayAgainPressed = {this, &EscapeQuelmontCompleteGameState::OnPlayAgain};
    resultMessage->AnimateIn();
}

void EscapeQuelmontCompleteGameState::FadeInMusic() {
    gameManager->FadeInMusic(music);
}

void EscapeQuelmontCompleteGameState::OnMainMenu() {
    // The callback belongs to the manager and holds its own reference, so quitting doesn't depend
    // on this state still being there.
    const Ref<EscapeQuelmontGameManager> manager = gameManager;
    resultMessage->AnimateOut({manager, [manager] { manager->QuitGame(); }});
}

void EscapeQuelmontCompleteGameState::OnPlayAgain() {
    // A failed ride goes straight back to its level, without the settings or any change of
    // difficulty.
    if (!gameManager->sessionData.IsResultPassed()) {
        resultMessage->AnimateOut({this, &EscapeQuelmontCompleteGameState::ReloadLevel});
        return;
    }
    resultMessage->AnimateOut(
        {this, [this] {
             EscapeQuelmontGameManager& manager = *gameManager;
             // With a locked difficulty the manager's level and difficulty stay as they are.
             if (!manager.isDifficultyLocked) {
                 EscapeQuelmontPlayerGameData record = EscapeQuelmontUtils::GetPlayer();
                 if (const auto next = LevelResult::NextDifficulty(
                         *manager.gameData, record, manager.currentDifficulty, wasFirstPass)) {
                     // The pair is difficulty, then level. It goes into both the saved record and
                     // the manager, so the settings that open next and later sessions agree on it.
                     record.selectedDifficulty = next->first;
                     record.selectedLevelId = next->second;
                     manager.currentDifficulty = next->first;
                     manager.currentLevel = next->second;
                     EscapeQuelmontUtils::SavePlayer(record);
                 }
             }
             manager.SetState<EscapeQuelmontGameSettingsState>();
         }});
}

void EscapeQuelmontCompleteGameState::ReloadLevel() {
    const Ref<EscapeQuelmontGameManager> manager = gameManager;
    // The state is gone once the ride starts again, so the manager hears of the load.
    manager->ReloadTrackBehindIris(
        {manager, [manager] { manager->SetState<EscapeQuelmontActiveGameState>(); }});
}

void EscapeQuelmontCompleteGameState::Shutdown() {
    // Leaving within the delay would otherwise start the story chain on a state that has ended.
    ComponentExtensions::StopDelayCallback(Ref(this), StoryDelayCallback);
    // A scene still playing would call `ShowResults` on this state when it ends.
    gameManager->ClearStoryScenes();
}

}
