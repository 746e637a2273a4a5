/*
 * Runs a round of the fruit game. The manager loads a level and enters the active state, which
 * builds the board, plays the opening and drains the juice; the complete state then awards the
 * medal and reports the score. Both states work on the manager's session data: a match that fills
 * the bar marks it passed, an empty bar marks it failed, and the active state's frame update sees
 * the completed flag and changes state. A restart goes through loading again with the same level.
 */
#include "minigames/dragon/fruit/game_manager.h"

#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/dragon/fruit/grid.h"
#include "minigames/dragon/fruit/hud.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/back_key.h"
#include "minigames/framework/effects/black_fader.h"
#include "minigames/framework/menus/options_menu.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/host/minigame_data.h"

LUM_DESCRIBE(FindingFruit::FindingFruitGameState, Engine::Behaviour)
LUM_DESCRIBE(FindingFruit::FindingFruitActiveState, FindingFruit::FindingFruitGameState,
             Watched(noMatchTime))
LUM_DESCRIBE(FindingFruit::FindingFruitCompleteState, FindingFruit::FindingFruitGameState)
LUM_DESCRIBE(FindingFruit::FindingFruitGameManager, Skarnel::SkarnelMiniGameBaseManager,
             Fields(ResultPassedMessageTemplate, ResultFailedMessageTemplate, menuMusicAudioClip,
                    gameMusicAudioClips, hud, fruitGrid, doors, currentLevel, gameData,
                    showTitleScreenOnStart),
             Watched(sessionData, levelData), Methods(ShowOptionsMenu, RestartGame))

namespace FindingFruit {
namespace {

namespace Extensions = Dudu::ComponentExtensions;
using Result = FindingFruitSessionResultType;

constexpr int TargetFrameRate = 60;
constexpr float ReopenDelay = 0.5f;
constexpr float DimmedAlpha = 0.15f;
constexpr char QuitButtonText[] = "QUIT";
constexpr float FadeOutDelay = 0.1f;
constexpr float FadeOutSeconds = 1;
constexpr float CellsDropDelay = 0.2f;
constexpr float SlowMatchSeconds = 10;
constexpr float JuicePerCell = 0.5f;
constexpr int DoubledFrom = 5;
constexpr float FastPass = 60;
constexpr char SaveKey[] = "FFRU";

// The states sit on the same object as the manager and cannot run anywhere else, since the result
// is used without a check.
FindingFruitGameManager& ManagerOf(const Component& state) {
    return *state.GetComponent<FindingFruitGameManager>();
}

}

float FindingFruitActiveState::JuiceFor(int count) {
    // Three cells give 1.5 seconds of juice and four give 2; five would give 2.5, which is doubled
    // to 5.
    const float juice = float(count) * JuicePerCell;
    return count >= DoubledFrom ? juice * 2 : juice;
}

void FindingFruitActiveState::Startup() {
    FindingFruitGameManager& manager = ManagerOf(*this);
    FindingFruitSessionData& session = manager.sessionData;
    const FindingFruitLevelData& level = manager.levelData;
    // Reset does not touch the current and total time, so both are set from the level straight
    // after it.
    session.Reset();
    session.currentTime = level.startTime;
    session.totalTime = level.totalTime;
    // The scene stays paused while the board is built and until AnimateInGrid resumes it.
    manager.Pause();
    FindingFruitHud& hud = *manager.hud;
    hud.ClearMessages();
    manager.RemoveStoryScenes();
    hud.hintButton->SetTime(level.hintRefillTime);
    // The hint stays off until GameStarted, so it cannot be used during the opening.
    hud.hintButton->isActive = false;
    FindingFruitGrid& grid = *manager.fruitGrid;
    // The board is created first, then the special fruit the level asks for are added to it.
    grid.Create(level.contentIds);
    for (int i = 0; i < level.specialStarCount; ++i)
        grid.CreateRandomStar();
    for (int i = 0; i < level.specialFlameCount; ++i)
        grid.CreateRandomFlame();
    for (int i = 0; i < level.specialBombCount; ++i)
        grid.CreateRandomBomb();
    manager.doors->SetClosed();
    // From here the board is locked, hidden and set to its starting pose before the black fader
    // clears, so the player does not see it being set up.
    grid.SetCellsInteractable(false);
    grid.SetVisible(false);
    grid.SetAnimatedOut();
    hud.SetAnimatedOut();
    hud.hintButton->ResetTime();
    hud.clock->SetVisible(false);
    hud.SetVisible(true);
    // A level that starts with 60 of 120 seconds opens with the bar half full. The clamp keeps a
    // start above the total at 1.
    hud.progressBar->targetValue = std::clamp(session.currentTime / session.totalTime, 0.f, 1.f);
    musicAudioChannel = manager.PlayMusic(manager.menuMusicAudioClip);
    Instantiate<Dudu::BlackFader>(manager.BlackFaderTemplate, manager.canvasTransform)
        ->FadeOut(FadeOutDelay, FadeOutSeconds);
    if (manager.showTitleScreenOnStart) {
        // Cleared on the manager, which outlives this state, so a restart goes straight to the
        // game.
        manager.showTitleScreenOnStart = false;
        manager.ShowTitleScreen({this, &FindingFruitActiveState::StartupGame});
    } else {
        StartupGame();
    }
    grid.onCellsMatched.Add(this, &FindingFruitActiveState::OnMatchCompleted);
    grid.onMatchCreated.Add(this, &FindingFruitActiveState::OnMatchCreated);
    manager.OnGameStart();
}

void FindingFruitActiveState::StartupGame() {
    FindingFruitGameManager& manager = ManagerOf(*this);
    FindingFruitGrid& grid = *manager.fruitGrid;
    // The grid's parent is moved when it has one, so that what lies beside the grid moves along
    // with it.
    const Ref<SceneObject> board =
        grid.GetObject()->GetParent() ? grid.GetObject()->GetParent() : grid.GetObject();
    const Vector3 at = board->GetPosition();
    board->SetPosition({at.x, 0, at.z});
    const bool lessonDone =
        BrandUtil::IsTutorialComplete(BrandUtil::GetPlayer(), GameType::FINDING_FRUIT);
    // The scene stays paused under the lesson and holds the board's slide at its start, half
    // below the closed doors: the board shows once the doors open, and rises as it does on a
    // later visit.
    grid.SetVisible(lessonDone);
    grid.AnimateIn();
    manager.hud->AnimateIn();
    // Later visits open the doors and start once the cells have landed. A first visit shows the
    // instructions, then opens the doors, then plays the tutorial story, and only then starts.
    if (lessonDone) {
        AnimateInGrid({this, &FindingFruitActiveState::GameStarted});
        return;
    }
    manager.ShowInstructions(0, {this, &FindingFruitActiveState::OnInstructionsClosed});
}

void FindingFruitActiveState::OnInstructionsClosed() {
    // Saved when the panel closes and before the story plays, so leaving during the story does not
    // bring the lesson back.
    BrandUtil::SaveTutorialComplete(GameType::FINDING_FRUIT);
    BrandUtil::SetStoryPlayed(StoryNames::TUTORIAL);
    AnimateInGrid({this, &FindingFruitActiveState::OnCellsLanded});
}

void FindingFruitActiveState::OnCellsLanded() {
    ManagerOf(*this).PlayStoryScene(StoryNames::TUTORIAL,
                                    {this, &FindingFruitActiveState::GameStarted});
}

void FindingFruitActiveState::AnimateInGrid(Action<> onComplete) {
    FindingFruitGameManager& manager = ManagerOf(*this);
    // Without any game clips the menu music simply goes on.
    if (!manager.gameMusicAudioClips.empty()) {
        const int pick =
            Dudu::SoundChance::GetRange(0, int(manager.gameMusicAudioClips.size()) - 1);
        musicAudioChannel = manager.PlayMusic(manager.gameMusicAudioClips[pick]);
    }
    // Resumed before the doors and cells are animated, because the pause would hold their motion.
    manager.Resume();
    manager.doors->OpenDoors();
    manager.fruitGrid->SetVisible(true);
    manager.fruitGrid->AnimateIn(CellsDropDelay,
                                 {this, [this, onComplete] {
                                      // The cells take input only once they have landed, and
                                      // before the callback that starts the story or the clock.
                                      ManagerOf(*this).fruitGrid->SetCellsInteractable(true);
                                      onComplete();
                                  }});
}

void FindingFruitActiveState::GameStarted() {
    FindingFruitGameManager& manager = ManagerOf(*this);
    // OnFrame does nothing until this is set, so no juice drains during the opening.
    manager.sessionData.isStarted = true;
    manager.hud->hintButton->isActive = true;
    manager.hud->clock->SetVisible(true);
    manager.hud->clock->AnimateIn();
    if (SlowMatchStoryUtil::HasPlayedStory(StoryNames::SLOW_MATCH_MAKING))
        return;
    // The story is told if 10 seconds pass without a match. The first match stops the timer
    // through CancelSlowMatchStory.
    m_SlowMatch = Extensions::DelayAction(this, SlowMatchSeconds,
                                          {this, &FindingFruitActiveState::TellSlowMatchStory});
    manager.fruitGrid->onCellsMatched.Add(this, &FindingFruitActiveState::CancelSlowMatchStory);
}

void FindingFruitActiveState::TellSlowMatchStory() {
    FindingFruitGameManager& manager = ManagerOf(*this);
    // The timer has fired, so there is nothing left for a match to cancel.
    manager.fruitGrid->onCellsMatched.Remove(this, &FindingFruitActiveState::CancelSlowMatchStory);
    // Marked before it plays, so that it is not told again even if the player leaves halfway.
    SlowMatchStoryUtil::SetStoryPlayed(StoryNames::SLOW_MATCH_MAKING);
    manager.PlayStoryScene(StoryNames::SLOW_MATCH_MAKING);
}

void FindingFruitActiveState::CancelSlowMatchStory(int) {
    // The story is not marked as played here, so a slow start in a later round can still bring it
    // up.
    m_SlowMatch.Stop();
    ManagerOf(*this).fruitGrid->onCellsMatched.Remove(
        this, &FindingFruitActiveState::CancelSlowMatchStory);
}

void FindingFruitActiveState::OnFrame() {
    FindingFruitGameManager& manager = ManagerOf(*this);
    FindingFruitSessionData& session = manager.sessionData;
    if (!session.isStarted)
        return;
    if (Dudu::BackKey::WasPauseKeyPressed()) {
        // Put off to the end of the frame, so this update finishes before the menu opens.
        Extensions::WaitForFrameEnd(this, {this, [this] { ManagerOf(*this).ShowOptionsMenu(); }});
    }
    const float delta = Time::Delta();
    // Limiting the value to 0 is what makes the exact comparison with 0 further down reliable.
    session.currentTime = std::max(0.f, session.currentTime - delta);
    session.passedTime += delta;
    // Only the display stops at 999; the session's own time, which is the score, keeps counting.
    manager.hud->clock->SetCurrentValue(std::min(GameConstants::clockLimit, session.passedTime));
    noMatchTime += delta;
    // While the grid is locked the time keeps adding up, so the help comes as soon as the lock is
    // gone. After it the count starts again, and another full wait must pass.
    if (noMatchTime > manager.levelData.showHelpTime && !manager.fruitGrid->isLocked) {
        noMatchTime = 0;
        manager.fruitGrid->ShowHelp();
    }
    FindingFruitLevelProgressBar& bar = *manager.hud->progressBar;
    bar.targetValue = std::clamp(session.currentTime / session.totalTime, 0.f, 1.f);
    // The completed check keeps a result that a match has already decided.
    if (session.currentTime == 0 && !session.isCompleted) {
        session.resultType = Result::FAILED;
        session.isCompleted = true;
        // Both values are set so the bar is empty at once and does not ease down behind the
        // result.
        bar.currentValue = bar.targetValue = 0;
        bar.Invalidate();
    }
    // Reached for both results: a failure was set just above, a pass by OnMatchCompleted.
    if (!session.isCompleted)
        return;
    if (!session.IsResultPassed())
        manager.doors->SetClosed();
    Log::Info("Complete state");
    manager.SetState<FindingFruitCompleteState>();
}

void FindingFruitActiveState::OnMatchCompleted(int count) {
    FindingFruitGameManager& manager = ManagerOf(*this);
    FindingFruitSessionData& session = manager.sessionData;
    // Matches that still fall into place after the end do not count; otherwise juice added after a
    // failure could turn it into a pass.
    if (session.isCompleted)
        return;
    // Juice beyond the total is lost: with 119 of 120 seconds, a match of three would give 120.5
    // and is held at 120. The value is then exactly the total, so the comparison below detects the
    // win.
    session.currentTime = std::min(session.totalTime, session.currentTime + JuiceFor(count));
    if (session.currentTime < session.totalTime)
        return;
    session.resultType = Result::PASSED;
    // Only the flag is set here, and OnFrame changes the state. Changing it here would run
    // Shutdown, which clears the grid's match event while that event is still calling this
    // handler.
    session.isCompleted = true;
    // Counts towards the trophy only when the level was won in 60 seconds or less.
    if (session.passedTime <= FastPass)
        Hub::TrophyProgress::Add(TrophyIds::POINT_FRUIT, 1);
    FindingFruitLevelProgressBar& bar = *manager.hud->progressBar;
    bar.currentValue = bar.targetValue = 1;
    bar.Invalidate();
}

void FindingFruitActiveState::Shutdown() {
    StopAllRoutines();
    Extensions::StopAllDelayCallbacks(this);
    FindingFruitGrid& grid = *ManagerOf(*this).fruitGrid;
    // These calls drop every handler on the events, not just this state's, including the
    // slow-match one if it is still waiting. Startup adds its own again on the next round.
    grid.onCellsMatched.RemoveAll();
    grid.onMatchCreated.RemoveAll();
    grid.onCellChangeStarted.RemoveAll();
    grid.onCellChangeEnded.RemoveAll();
    grid.onMatchFailed.RemoveAll();
}

void FindingFruitCompleteState::Startup() {
    FindingFruitGameManager& manager = ManagerOf(*this);
    manager.fruitGrid->SetCellsInteractable(false);
    manager.Pause();
    FindingFruitSessionData& session = manager.sessionData;
    const FindingFruitLevelData& level = manager.levelData;
    // Stays 0 for a failure, for a level without rewards, and for a pass slower than every reward
    // time.
    session.medals = 0;
    if (session.IsResultPassed() && level.hasResultRewards) {
        // A copy is sorted, because the objective labels read the level's rewards in their own
        // order.
        std::vector<FindingFruitResultRewardData> rewards = level.resultRewards;
        std::ranges::stable_sort(rewards, {}, &FindingFruitResultRewardData::completionTime);
        for (const FindingFruitResultRewardData& reward : rewards) {
            // The shortest time that was kept wins. With limits of 45, 60 and 90 seconds, a pass
            // in 52 misses 45 and takes the medal of the 60 second entry; exactly 60 still earns
            // it.
            if (reward.completionTime >= session.passedTime) {
                session.medals = reward.medals;
                break;
            }
        }
    }
    const int medal = session.medals;
    // Any medal updates the brand challenge; the second argument tells whether it was the top one.
    if (medal > 0)
        Skarnel::Challenge::Update(Skarnel::Challenge::FINDING_FRUIT_BIT, medal == 3);
    // The stored progress is only ever raised here: a round with fewer bombs than the recorded
    // number leaves it as it is.
    if (medal == 3 && manager.fruitGrid->bombsActivated >
                          Hub::TrophyProgress::Shared().GetProgress(TrophyIds::RAINBOW_FRUIT))
        Hub::TrophyProgress::Set(TrophyIds::RAINBOW_FRUIT, manager.fruitGrid->bombsActivated);
    manager.EndGame(
        Minigames::MinigameOutputData(SaveKey, int(std::floor(session.passedTime)),
                                      Minigames::MinigameMedal(std::clamp(medal, 0, 3))));
    // The leaderboard ranks shorter times first; a failed level has its own panel instead.
    if (!session.IsResultPassed())
        ShowResults();
}

// Undoes the lock and the pause of Startup, so the next state does not inherit them.
void FindingFruitCompleteState::Shutdown() {
    FindingFruitGameManager& manager = ManagerOf(*this);
    manager.fruitGrid->SetCellsInteractable(true);
    manager.Resume();
}

void FindingFruitCompleteState::ShowResults() {
    FindingFruitGameManager& manager = ManagerOf(*this);
    const auto panel = Instantiate<FindingFruitResultMessage>(
        manager.sessionData.IsResultPassed() ? manager.ResultPassedMessageTemplate
                                             : manager.ResultFailedMessageTemplate,
        manager.canvasTransform);
    panel->AnimateIn();
    musicAudioChannel = manager.PlayMusic(manager.menuMusicAudioClip);
    panel->onPlayAgainPressed = {
        this, [panel] {
            // The callback is bound to Forever and looks the manager up again, so it does not
            // depend on this state or the panel still existing when the slide ends. If the manager
            // is gone, nothing happens.
            panel->AnimateOut({Forever, [] {
                                   if (const auto game = FindingFruitGameManager::Instance())
                                       game->RestartGame();
                               }});
        }};
    panel->onMainMenuPressed = {
        this, [panel] {
            panel->AnimateOut({Forever, [] {
                                   if (const auto game = FindingFruitGameManager::Instance())
                                       game->QuitGame();
                               }});
        }};
}

void FindingFruitGameManager::OnCreate() {
    SkarnelMiniGameBaseManager::OnCreate();
    // Remembered before it is switched off, so that DoQuitGame can give the hub back the setting
    // it had.
    previousMultiTouchState = Input::IsMultiTouchEnabled();
    Input::SetMultiTouchEnabled(false);
    StartGameOnNextLoad(false, {this, [] { Log::Warning("[Finding Fruit] Start Game"); }});
}

void FindingFruitGameManager::OnStart() {
    Application::SetTargetFrameRate(TargetFrameRate);
    Dudu::AudioManager::ApplyPlayerPreferences();
}

void FindingFruitGameManager::OnDestroy() {
    // The instance is forgotten before the base is torn down, so code that looks it up meanwhile
    // does not get a half-destroyed manager.
    ForgetInstance(this);
    SkarnelMiniGameBaseManager::OnDestroy();
}

void FindingFruitGameManager::SetRandomLevel(int) {
    if (gameData->levels.empty()) {
        // An empty list leaves id 0, for which the lookup in DoLoadGame throws.
        currentLevel = 0;
        return;
    }
    // The pick is a position in the list, but the level's id is what is kept, because GetLevel
    // searches by id.
    currentLevel =
        gameData->levels[Dudu::RandomUtil::GetValue(int(gameData->levels.size()) - 1)].id;
}

void FindingFruitGameManager::SetDemoLevel() {
    throw std::logic_error("The fruit game has no demo level");
}

void FindingFruitGameManager::SetInteractionEnabled(bool value) {
    if (fruitGrid)
        fruitGrid->SetCellsInteractable(value);
}

void FindingFruitGameManager::DoLoadGame() {
    // The level is copied, so the round works on its own record. An unknown id throws here, before
    // any state is entered.
    levelData = gameData->GetLevel(currentLevel);
}

void FindingFruitGameManager::DoStartGame() {
    SetState<FindingFruitActiveState>();
}

void FindingFruitGameManager::DoQuitGame() {
    Input::SetMultiTouchEnabled(previousMultiTouchState);
}

void FindingFruitGameManager::ShowTitleScreen(Action<> onComplete) {
    ShowTitleSequence(hud->MakeTitleScreen(), hud->MakeObjectivesInfoMessage(),
                      std::move(onComplete));
}

void FindingFruitGameManager::ShowObjectivesMessage(float startDelay, Action<> onClosed) {
    // ObjectiveLabels throws for a level with fewer than three rewards, even if the level has its
    // rewards switched off.
    ShowObjectivesRange(startDelay, ObjectiveLabels(levelData), SharedStrings::OBJECTIVES_INFO,
                        std::move(onClosed));
}

void FindingFruitGameManager::ShowInstructions(float startDelay, Action<> onClosed) {
    ShowInstructionsPanel(startDelay, std::move(onClosed));
}

void FindingFruitGameManager::ShowOptionsMenu() {
    // The menu can open the instructions again; the lambda passes its delay and closing callback
    // straight on.
    const auto menu = ShowBrandOptionsMenu(this, DimmedAlpha, ReopenDelay,
                                           [this](float startDelay, Action<> onClosed) {
                                               ShowInstructions(startDelay, std::move(onClosed));
                                           });
    // The question stands over the menu; no leaves both the menu and the pause as they are.
    menu->onQuitPress = {this, [this] { AskToQuitGame(this, QuitButtonText)->onCancel = {}; }};
}

void FindingFruitGameManager::RestartGame() {
    // Asked for before the load, since it applies to the next one. The current level is not
    // changed, so the same level is played again.
    StartGameOnNextLoad(true);
    LoadGame(Minigames::MinigameInputData(""));
}

}
