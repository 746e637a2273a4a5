/*
 * Ends a round of the character builder. Startup files the finished play, moves the manager on if
 * the outcome names a next level, and then puts up the passed or failed message. From there
 * control waits on the message's buttons: leaving asks for confirmation first, while level select
 * and play again run once the message has animated out. The manager's session data still describes
 * the round just played, and the later steps rely on it.
 */
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/vornash/character_builder/active_state.h"
#include "minigames/vornash/character_builder/progress.h"
#include "minigames/vornash/character_builder/result_messages.h"

LUM_DESCRIBE(Vornash::How2Make::How2MakeCompleteState, Vornash::How2Make::How2MakeGameState)

namespace Vornash::How2Make {

void How2MakeCompleteState::Startup() {
    const How2MakeLevelData played = gameManager->levelData;
    const PlayRecordOutcome outcome =
        How2MakeProgress::RecordPlay(*gameManager->gameData, played, gameManager->currentLevel,
                                     gameManager->currentDifficulty, gameManager->sessionData);
    // With no next level named, the manager stays on the level just played.
    if (outcome.nextLevel)
        gameManager->SetLevel(0, *outcome.nextLevel);
    ShowResults();
}

void How2MakeCompleteState::Shutdown() {}

void How2MakeCompleteState::ShowResults() {
    // Its shade would cover them, and its own buttons go on or leave.
    gameManager->SetHudButtonsActive(false);
    const bool passed = gameManager->sessionData.IsResultPassed();
    const auto message =
        Instantiate<How2MakeResultMessage>(passed ? gameManager->ResultPassedMessageTemplate
                                                  : gameManager->ResultFailedMessageTemplate,
                                           gameManager->canvasTransform);
    // The handlers are stored on the message but run later, so each captures its own reference
    // instead of this function's local.
    const Ref<How2MakeResultMessage> shown = message;
    message->onMainMenuPressed = {this, [this, shown] { OnMainMenu(shown); }};
    message->onLevelSelectPressed = {
        this, [this, shown] { shown->AnimateOut({this, &How2MakeCompleteState::OnLevelSelect}); }};
    message->onPlayAgainPressed = {
        this, [this, shown] { shown->AnimateOut({this, &How2MakeCompleteState::OnPlayAgain}); }};
    message->AnimateIn();
}

void How2MakeCompleteState::OnMainMenu(Ref<How2MakeResultMessage> shown) {
    const auto question =
        gameManager->ShowAcceptMessage(Dudu::GlobalSharedStrings::LEAVE_GAME_ACCEPT_MESSAGE);
    const Ref<How2MakeGameManager> manager = gameManager;
    // Bound to the manager and capturing nothing of this state. The result message may be gone by
    // the time the player confirms, and then the game quits without the closing animation.
    question->onOk = {manager, [manager, shown] {
                          if (shown)
                              shown->AnimateOut({manager, &How2MakeGameManager::QuitGame});
                          else
                              manager->QuitGame();
                      }};
}

void How2MakeCompleteState::OnLevelSelect() {
    gameManager->AddSettingOption(CHARACTER_SELECT_MENU);
    // These flags are cleared before the state change, so the active state finds them already set
    // when it starts.
    gameManager->isPlayingLevel = false;
    gameManager->isLevelSelected = false;
    gameManager->SetState<How2MakeActiveGameState>();
}

void How2MakeCompleteState::OnPlayAgain() {
    const Ref<How2MakeGameManager> manager = gameManager;
    // Startup may have moved the manager to the next level, so its current level can't say what
    // was just played. The session's character can, and GetLevel throws if that character has no
    // level at this difficulty.
    const How2MakeLevelData& level =
        manager->gameData->GetLevel(manager->sessionData.characterType, manager->currentDifficulty);
    // GetPlayer returns a copy, so the selection isn't stored until SavePlayer.
    How2MakePlayerData saved = How2MakeUtils::GetPlayer();
    saved.selectedLevelId = level.id;
    How2MakeUtils::SavePlayer(saved);
    manager->SetLevel(0, level.id);
    manager->RestartLevel();
}

}
