/*
 * Drives one run of the code-breaking game from setup to result. Startup resets the session,
 * builds the puzzle and plays an intro, which holds the game paused until BeginPlay unless the
 * tutorial was finished before. After that the tray's events raise the counters, while OnFrame
 * runs the hint clock and moves to the complete state once isCompleted is set. The session on the
 * game manager is what the two states share: the first writes counters and result, the second
 * turns them into a MissionRun.
 */
#include "minigames/missions/codebreak/codebreak_states.h"

#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/back_key.h"
#include "minigames/framework/effects/black_fader.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/missions/codebreak/codebreak_board.h"
#include "minigames/missions/codebreak/codebreak_hud.h"
#include "minigames/missions/codebreak/codebreak_tray.h"
#include "minigames/missions/hub/story_resolvers.h"
#include "minigames/missions/hub/vantrix_minigame.h"

LUM_DESCRIBE(Dudu::Codebreak::CodebreakManagerActiveState, Dudu::Codebreak::CodebreakGameState,
             Fields(codeEntryArea, codeInputMenu, hud, gameManager))
LUM_DESCRIBE(Dudu::Codebreak::CodebreakGameCompleteState, Dudu::Codebreak::CodebreakGameState,
             Fields(gameManager))

namespace Dudu::Codebreak {

namespace {

namespace VantrixPlayerUtil = Vantrix::VantrixPlayerUtil;

/// The hint never places the last letters; the player does.
constexpr int LettersLeftToThePlayer = 4;
constexpr float CoverOpenDelay = 0.5f;
constexpr float InstructionsDelay = 1;
constexpr float FaderDelay = 0.1f;
constexpr float FaderSeconds = 1;

constexpr std::string_view TutorialNode = "Tutorial Start";
constexpr std::string_view MistakeNode = "Code Enter In Mistake Start";

// Rounds to the nearest whole number, with ties going to the even one by default: 2 of 3 gives 67,
// and 1 of 8 is 12.5 and gives 12. A total of 0 gives 0 instead of a division by zero.
int Percent(int filled, int total) {
    return total == 0 ? 0 : int(std::nearbyint(double(filled) / total * 100));
}

}

void CodebreakManagerActiveState::OnCreate() {
    gameManager = GetComponent<CodebreakGameManager>();
}

void CodebreakManagerActiveState::Startup() {
    codeEntryArea = FindComponent<CodeEntryArea>();
    codeInputMenu = FindComponent<CodeInputMenu>();
    hud = FindComponent<CodebreakHud>();
    // Must come before BuildPuzzle, which writes this run's totals into the same session.
    Session().Reset();
    gameManager->attemptedLabels.clear();
    // A restart from the whole code's view begins again at the tray.
    hud->ShowTrayView();
    // The lines below depend on this: it sets mistakesTotal, which the mistakes counter shows, and
    // fills the board, which is then asked whether it can scroll.
    BuildPuzzle();
    hud->progressInfo->SetCurrentValue(0);
    hud->mistakesInfo->SetCurrentValue(Session().mistakesTotal);
    hud->SetShowExpand(codeEntryArea->CanScroll());
    hud->ClearMessages();
    gameManager->RemoveStoryScenes();
    // Shutdown removes both handlers; if they stayed, a restart could count one letter twice.
    codeInputMenu->onCorrectAnswerEntered.Add(this,
                                              &CodebreakManagerActiveState::OnCorrectAnswerEntered);
    codeInputMenu->onWrongAnswerEntered.Add(this,
                                            &CodebreakManagerActiveState::OnWrongAnswerEntered);
    PlayIntro();
    // Made after the intro has paused the game, so that the fade is not held with it.
    const auto fader =
        Instantiate<BlackFader>(gameManager->BlackFaderTemplate, gameManager->canvasTransform);
    fader->FadeOut(FaderDelay, FaderSeconds, {fader, [fader] { Destroy(fader->GetObject()); }});
    VantrixPlayerUtil::SavePlayer(VantrixPlayerUtil::GetPlayer());
    gameManager->PlayGameMusic();
    gameManager->StartGameAction();
    Minigames::MiniGameManager::LogMinigameStart();
}

void CodebreakManagerActiveState::BuildPuzzle() {
    const CodebreakLevelData& level = Level();
    const EncryptedPhrase puzzle =
        CodebreakGameUtil::Encypt(level.label, level.encryptOption, level.seed);
    const auto resources = CodebreakGameResourceManager::Instance();
    // The resource manager may be absent, in which case an empty colour list is passed on.
    const auto colors = CodebreakGameUtil::GetColorsForCodes(
        puzzle.uniqueCodes, resources ? resources->codeColors : std::vector<Color>{},
        level.colorsUsed);
    std::vector<std::string> trayLetters =
        CodebreakGameUtil::GetExtraChars(puzzle.uniqueChars, level.extraChars);
    codeEntryArea->SetWords(puzzle.phraseWords, puzzle.encryptedValues, colors, level.symbolType);
    if (level.placedChars > 0) {
        for (const std::string& letter : CodebreakGameUtil::GetRandomStrings(
                 puzzle.uniqueChars, level.placedChars, level.placedCharsIncludeVowels)) {
            // A letter given at the start is completed on the board and taken out of the tray, so
            // the player is not offered one that is already done.
            codeEntryArea->SetLetterComplete(letter);
            if (const auto found = std::ranges::find(trayLetters, letter);
                found != trayLetters.end())
                trayLetters.erase(found);
        }
    }
    CodebreakSessionData& session = Session();
    session.hintWaitTime = gameManager->gameData->clueWaitTime;
    session.mistakesTotal = level.mistakesTotal;
    session.hintsTotal = level.hintsTotal;
    // Letters given at the start do not count towards progress: with 12 unique letters and 3
    // placed, 9 are left to fill, and the first one shows 11 percent.
    session.letterFillTotal = int(puzzle.uniqueChars.size()) - level.placedChars;
    codeInputMenu->SetLabels(trayLetters);
    codeInputMenu->Startup();
    // The cover is opened from the slide's callback, so it is not started alongside the slide.
    codeInputMenu->SlideIn({this, [this] { codeInputMenu->PlayOpenCover(CoverOpenDelay); }});
}

// Each intro that pauses the game ends here. Until isStarted is set, OnFrame does nothing: no
// pause key, no hint and no move to the complete state.
void CodebreakManagerActiveState::BeginPlay() {
    gameManager->Resume();
    Session().isStarted = true;
}

void CodebreakManagerActiveState::PlayIntro() {
    Vantrix::PlayerGameData& player = VantrixPlayerUtil::GetPlayer();
    const CodebreakLevelData& level = Level();
    // A player who has finished the training gets no intro; nothing was paused, so setting the
    // flag is enough and BeginPlay is not needed.
    if (level.isTutorial && player.GetTrainingComplete(Vantrix::GameType::CODE_BREAK)) {
        Session().isStarted = true;
        return;
    }
    gameManager->Pause();
    if (level.isTutorial) {
        // Tray and board are switched off as well as paused while the instructions show. Both come
        // back before the story scene, whose lesson waits for the player to drag a letter.
        codeInputMenu->SetInteractionEnabled(false);
        codeEntryArea->SetInteractionEnabled(false);
        gameManager->ShowInstructions(InstructionsDelay,
                                      {this, [this] {
                                           codeInputMenu->SetInteractionEnabled(true);
                                           codeEntryArea->SetInteractionEnabled(true);
                                           auto& player = VantrixPlayerUtil::GetPlayer();
                                           // Recorded and saved before the scene plays, so a
                                           // player who leaves halfway through is still counted as
                                           // having seen it.
                                           player.SetStoryPlayed(StoryNames::TUTORIAL);
                                           VantrixPlayerUtil::SavePlayer(player);
                                           gameManager->PlayStoryScene(
                                               std::string(TutorialNode),
                                               {this, &CodebreakManagerActiveState::BeginPlay});
                                       }});
        return;
    }
    if (level.HasClue()) {
        // The clue's number selects which intro node is played.
        const int num = gameManager->appData->GetClueInfo(level.clueName).num;
        gameManager->PlayMissionStoryScene(
            Decisions::Story::Vantrix::Missions::StoryNodeName::ClueIntroStart(num),
            {this, &CodebreakManagerActiveState::BeginPlay});
        return;
    }
    gameManager->ShowObjectivesMessage(0, {this, &CodebreakManagerActiveState::BeginPlay});
}

void CodebreakManagerActiveState::Shutdown() {
    // The tray may already be gone when the state ends, and then there is nothing to unsubscribe
    // from.
    if (codeInputMenu) {
        codeInputMenu->onCorrectAnswerEntered.Remove(
            this, &CodebreakManagerActiveState::OnCorrectAnswerEntered);
        codeInputMenu->onWrongAnswerEntered.Remove(
            this, &CodebreakManagerActiveState::OnWrongAnswerEntered);
    }
}

void CodebreakManagerActiveState::OnFrame() {
    CodebreakSessionData& session = Session();
    if (!session.isStarted)
        return;
    if (Dudu::BackKey::WasPauseKeyPressed())
        gameManager->ShowOptionsMenu();
    // Tested ahead of the hint clock, so no letter is placed once the run is over, and the return
    // keeps the rest of the frame from running after the state change.
    if (session.isCompleted) {
        gameManager->SetState<CodebreakGameCompleteState>();
        return;
    }
    // The clock stands still while a letter is dragged, so a hint does not come due in the middle
    // of a move.
    if (!codeInputMenu->isDragging)
        session.hintPassedTime += Time::Delta();
    // The clock is reset only when a letter is really placed, so a hint that finds none is tried
    // again on the next frame.
    if (session.hintPassedTime > session.hintWaitTime)
        PlaceRandomCharacter();
}

void CodebreakManagerActiveState::ShowProgress() {
    hud->progressInfo->SetCurrentValue(
        Percent(Session().filledLetterCount, Session().letterFillTotal));
}

void CodebreakManagerActiveState::PlaceRandomCharacter() {
    // A count of 5 lets the hint go on and a count of 4 stops it. The last letter therefore comes
    // through OnCorrectAnswerEntered, which is where a finished code is detected.
    if (codeEntryArea->ContainsLabelsCount(codeInputMenu->AvailableSlotLabels()) <=
        LettersLeftToThePlayer)
        return;
    const std::vector<std::string> remaining = codeEntryArea->RemainingLetters();
    const std::string letter = RandomUtil::GetValue(remaining);
    // A letter on its way home has left its slot; the hint waits for another frame then.
    for (const Ref<CodeInputSlot>& slot : codeInputMenu->slots) {
        const Ref<CodeInputLabel> label = slot->CurrentLabel();
        // Passes over empty slots, other letters and a letter in the player's hand. If no slot
        // fits, the next frame draws a letter afresh.
        if (!label || label->GetLabelText() != letter || label->isDragging)
            continue;
        Session().hintPassedTime = 0;
        // The hint raises the same counter as the player's own letters, which keeps the comparison
        // with letterFillTotal exact.
        ++Session().filledLetterCount;
        label->SetPlaced();
        ShowProgress();
        return;
    }
}

void CodebreakManagerActiveState::OnCorrectAnswerEntered() {
    CodebreakSessionData& session = Session();
    // A correct letter restarts the full wait for the next hint.
    session.hintPassedTime = 0;
    ++session.filledLetterCount;
    ShowProgress();
    if (session.filledLetterCount != session.letterFillTotal)
        return;
    hud->progressInfo->SetCurrentValue(100);
    // isCompleted stays false here, so the state is kept until the banner has gone.
    session.isActive = false;
    session.resultType = CodebreakSessionResultType::PASSED;
    ShowAccessGrantedMessage();
}

void CodebreakManagerActiveState::ShowAccessGrantedMessage() {
    codeInputMenu->PlayCloseCover(0);
    // The banner's exit sets isCompleted, and OnFrame then makes the change of state; setting it
    // sooner would cut the banner off.
    hud->ShowAccessGrantedMessage(0, {this, [this] {
                                          Session().isCompleted = true;
                                          Minigames::MiniGameManager::LogMinigameComplete();
                                      }});
    Instantiate(gameManager->ScreenFlashTemplate, gameManager->canvasTransform);
}

void CodebreakManagerActiveState::OnWrongAnswerEntered() {
    auto& player = VantrixPlayerUtil::GetPlayer();
    // Only the first mistake in a tutorial plays this scene, and the mistake still counts below.
    if (Level().isTutorial && !player.HasPlayedStory(StoryNames::CODE_ENTER_MISTAKE)) {
        gameManager->Pause();
        player.SetStoryPlayed(StoryNames::CODE_ENTER_MISTAKE);
        gameManager->PlayStoryScene(std::string(MistakeNode),
                                    {gameManager, &CodebreakGameManager::Resume});
        VantrixPlayerUtil::SavePlayer(player);
    }
    CodebreakSessionData& session = Session();
    ++session.mistakes;
    // Held at 0 so that the counter never shows a negative number. With 3 allowed, the second
    // mistake leaves 1 and brings the last-chance banner, and the third leaves 0 and fails the
    // run.
    const int remaining = std::max(session.mistakesTotal - session.mistakes, 0);
    hud->mistakesInfo->SetCurrentValue(remaining);
    hud->mistakesInfo->PlayPulse();
    if (remaining == 1) {
        hud->ShowLastChanceMessage(0);
    } else if (remaining == 0) {
        session.isActive = false;
        // A failure has no banner to wait for, so the run is marked complete at once.
        session.isCompleted = true;
        session.resultType = CodebreakSessionResultType::FAILED;
    }
}

void CodebreakGameCompleteState::OnCreate() {
    gameManager = GetComponent<CodebreakGameManager>();
}

Vantrix::MissionRun CodebreakGameCompleteState::RunOf(const CodebreakGameManager& manager) {
    const CodebreakSessionData& session = manager.sessionData;
    Vantrix::MissionRun run{.levelId = manager.levelData.id,
                            .areaId = manager.areaData.id,
                            .areaHasResultRewards = manager.areaData.hasResultRewards,
                            .isTutorial = manager.levelData.isTutorial,
                            .clueName = manager.levelData.clueName,
                            .score = session.LetterFillProgress(),
                            .stars = session.stars};
    for (const CodebreakLevelResultRewardData& tier : manager.levelData.resultRewards)
        run.thresholds.push_back({tier.progress, tier.stars});
    // A session with neither result is passed on as NONE, not taken for a failure.
    run.result = session.resultType == CodebreakSessionResultType::PASSED
                     ? Vantrix::MissionResultType::PASSED
                 : session.resultType == CodebreakSessionResultType::FAILED
                     ? Vantrix::MissionResultType::FAILED
                     : Vantrix::MissionResultType::NONE;
    // The cast drops the fraction: a progress of 0.625 reads 62%.
    run.resultRows.emplace_back("Completion",
                                fmt::format("{}%", int(session.LetterFillProgress() * 100)));
    return run;
}

void CodebreakGameCompleteState::Startup() {
    if (const auto tray = FindComponent<CodeInputMenu>())
        tray->SlideOut();
    // Held in a member so that it outlives this call; emplace also replaces one left from an
    // earlier run.
    m_Completion.emplace(Vantrix::CodebreakCompletion, gameManager, Ref<Behaviour>(this));
    Vantrix::MissionRun run = RunOf(*gameManager);
    m_Completion->Startup(run);
    // The stars are read back only after the completion has started with the run, and are then
    // kept in the session.
    gameManager->sessionData.stars = m_Completion->GetStars();
}

}
