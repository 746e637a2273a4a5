/*
 * Runs the catching game from its start, through its timed rounds, to the result that goes back to
 * the hub. StartNewGame sets the counters and piles and calls StartNextLevel, which counts the
 * round up and restarts the stopwatches. OnFrame then reads those stopwatches and either lets the
 * drop timer run or calls EndRound, which leaves Grimbo to comment and does not start the next
 * round itself. At the end GameIsOver pauses the game, and a chain of text effects leads through
 * TellTheScore and CheckHighScore to EndWithResult or the high-score panel. Because the time scale
 * is 0 by then, that chain runs on real time. ResetGame clears what a game leaves behind, but the
 * time scale is put right only by StartNewGame or ResumeGame.
 */
#include "minigames/arcade_runners/haunted_house/game_controller.h"
#include "minigames/arcade_runners/haunted_house/sound_manager.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics3d/physics3d.h"
#include "engine/runtime/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/arcade_runners/haunted_house/application_controller.h"
#include "minigames/arcade_runners/haunted_house/cameras.h"
#include "minigames/arcade_runners/haunted_house/grimbo.h"
#include "minigames/arcade_runners/haunted_house/high_scores.h"
#include "minigames/arcade_runners/haunted_house/mini_game_controller.h"
#include "minigames/arcade_runners/haunted_house/player_character.h"
#include "minigames/arcade_runners/haunted_house/ui_canvas.h"
#include "minigames/host/mini_game_manager.h"

// LevelTimeInSeconds and DropItemsFrequency are set up here as fields, yet play overwrites them.
// OnStart keeps their starting values in realLevelTimeInSeconds and BaseDropItemsFrequency, and
// the round arithmetic goes back to those.
LUM_DESCRIBE(ArcadeRunners::HauntedHouse::GameController, Engine::Behaviour,
             Fields(miniGameController, debugMode, debugGameEnds, sparkles, coffinGhost,
                    soulsEscape, scoreText, endFeedBackText, feedbackText, PenaltySpinner,
                    PowerUpSpinner, poisonCloud, enemyDeath, powerAura, lawnGnomeTemplate,
                    penaltyDuration, powerUpDuration, slowMowGravity, SpookOMeter, cameraController,
                    UICanvas, PlayerAvatar, Grimbo, DroppedItemsParent, avatarSpeed,
                    avatarAnimationSpeed, avatarPowerUpSpeed, avatarPowerUpAnimationSpeed,
                    avatarGnomePushBackSpeed, drabbock, useLocalAvatars, AvatarsToChooseFrom,
                    netAvatarAnimationController, CatchItems10Pool, CatchItems15Pool,
                    CatchItems25Pool, PenaltyItemsPool, DreadmossBooksPool, itemsPenaltyValue10,
                    itemsPenaltyValue15, itemsPenaltyValue25, CatchItemsProbability,
                    CatchItems10Probability, CatchItems15Probability, DreadmossBooksProbability,
                    LevelTimeInSeconds, LevelTimeDecreaseInSeconds, DropItemsFrequency,
                    LevelFrequencyIncrease, LevelFrequencyIntensifier, minimumTimeBetweenDrops,
                    PenaltyItemsAppearenceLevel, coffinAnimation, reducePenaltyLevelTime,
                    SpookOMeterMaxValue, SpookOMeterLevelReduction, SpookOMeterMaxLevel),
             Watched(CurrentPlayingLevel, CurrentGameScore, CurrentSpookOMeterScore, GameIsRunning,
                     IntroIsRunning, GameTutorialHasRun, WaitingForGameTutorial, penaltyLevel,
                     penaltyItemsCaught, PowerUpIsPresent, PenaltyIsPresent, doublePoints,
                     slowMoAction, TargetTime, realLevelTimeInSeconds, CurrentRunningPenaltyAction,
                     CurrentRunningPowerUpAction, PenaltyActionIsRunning, PowerUpActionIsRunning,
                     IsPlayingFeedbackAnim, drabbockTime),
             Methods(StartNewGame, StartNextLevel, PauseGame, ResumeGame, ResetGame, GameIsOver,
                     PauseGameFromMenu, ProceedToMainMenu, PresentAvatarOnGameStart))

namespace ArcadeRunners::HauntedHouse {
namespace {

/// Round 8 reached with no penalty item caught in the game.
constexpr const char* NoPenaltyTrophy = "DRDM_NO_PENALTY";
constexpr int NoPenaltyRound = 8;
// Time the Spook-O-Meter's slider takes to glide to its new value at the start of a round and on a
// reset.
constexpr float MeterSeconds = 0.3f;
/// The first drop of a round comes this long after its start.
constexpr float FirstDropSeconds = 1;
/// The song's volume while playing, while paused, and through the quiet moments.
constexpr float PlayingMusicVolume = 0.5f;
constexpr float PausedSongVolume = 0.2f;
constexpr float QuietMusicVolume = 0.1f;
/// The game-over text: how long it grows, the scrambles to 'your score' and to the score, and its
/// fade, in real seconds.
constexpr float GameOverGrowSeconds = 1.9f;
constexpr float ScrambleSeconds = 0.5f;
constexpr float ScoreShownAfter = 2.5f;
constexpr float FadeAfter = 4.5f;
constexpr float FadeSeconds = 0.3f;
/// The first round waits this long for the avatar to come out of its portal.
constexpr float AvatarEntranceSeconds = 0.5f;
/// Nothing is thrown in the last seconds of a round.
constexpr float QuietEndSeconds = 2;

}

Minigames::MinigameMedal GameController::MedalFor(int score) {
    return Minigames::MedalForScore(score, GOLD_SCORE, SILVER_SCORE, BRONZE_SCORE);
}

void GameController::OnCreate() {
    s_Current = this;
}

// Clears the pointer only if it is still this controller's own. If another controller's OnCreate
// has already taken it over, that one stays reachable.
void GameController::OnDestroy() {
    if (s_Current == this)
        s_Current = nullptr;
}

void GameController::OnStart() {
    PlayerSelectedAvatar = 0;
    if (SpookOMeter)
        SpookOMeter->SetRange(0, float(SpookOMeterMaxValue));
    // Every round works out its rate from this copy, so it has to be taken before StartNextLevel
    // first writes DropItemsFrequency.
    BaseDropItemsFrequency = DropItemsFrequency;
    GameTutorialHasRun = ApplicationController::tutorialHasRun;
    GameIsRunning = false;
    CurrentSpookOMeterScore = CurrentGameScore = 0;
    IntroIsRunning = ApplicationController::introShouldBePlaying;
    if (Grimbo)
        GrimboScript = Grimbo->GetComponent<GrimboCharacterScript>();
    // GameIsOver shrinks the text to nothing and grows it back to this scale, so the scale has to
    // be read before the first game over.
    if (endFeedBackText)
        m_EndTextScale = endFeedBackText->GetObject()->GetLocalScale();
    baseGravity = {0, -9.81f, 0};
    realLevelTimeInSeconds = LevelTimeInSeconds;
}

void GameController::StartNewGame() {
    // Each game steps its physics and draws its chance from its own start, however long the
    // island, the menus and the games before it ran, so that a game played alike goes alike.
    Time::RestartPhysicsSteps();
    Random::Reseed("Grimbo's Catch");
    GetAvatarLocal(useLocalAvatars);
    // The game works on copies of the piles, which ResetGame empties, so the set-up pools stay
    // whole for the next game. The penalty pile is left out of the shuffle below and starts in its
    // set-up order.
    ReusableCatchItems10Pool = CatchItems10Pool;
    ReusableCatchItems15Pool = CatchItems15Pool;
    ReusableCatchItems25Pool = CatchItems25Pool;
    ReusablePenaltyPool = PenaltyItemsPool;
    ReusableDreadmossBooksPool = DreadmossBooksPool;
    for (std::vector<Ref<Template>>* pile :
         {&ReusableCatchItems10Pool, &ReusableCatchItems15Pool, &ReusableCatchItems25Pool,
          &ReusableDreadmossBooksPool})
        Random::Shuffle(*pile);

    // Round 0 means that no round has begun. StartNextLevel plays the intro and brings on the
    // avatar only while the count is 0.
    CurrentPlayingLevel = 0;
    GameIsRunning = true;
    DropItemsFrequency = BaseDropItemsFrequency;
    CurrentSpookOMeterScore = CurrentGameScore = 0;
    IntroIsRunning = ApplicationController::introShouldBePlaying;
    if (debugGameEnds)
        CurrentSpookOMeterScore = SpookOMeterMaxValue - 100;
    if (SpookOMeter)
        SpookOMeter->SetValue(debugGameEnds ? float(SpookOMeterMaxLevel) * 0.8f : 0);
    penaltyLevel = 1;
    ShowDebugText(DebugLine::Round, fmt::format("Round: {}", CurrentPlayingLevel));
    ShowScore();

    // A finished game leaves the time scale at 0, through GameIsOver and PauseGame, and ResetGame
    // does not raise it again. Without this line the next game would stand still.
    Time::SetScale(1);
    Physics3D::Settings().gravity = baseGravity;
    if (cameraController)
        cameraController->ResetCameras();
    StartNextLevel();
    if (GrimboScript)
        GrimboScript->StartGrimbo();
    // StartNextLevel reads this count only on reaching round 8, so it is early enough to clear it
    // after the call above.
    penaltyItemsCaught = 0;
}

// Called for each new round, and called again for the first one until its opening is done. The
// intro and the avatar's entrance both return before the count goes up, so the next call still
// finds round 0 and moves on to the step after.
void GameController::StartNextLevel() {
    if (CurrentPlayingLevel == 0 && IntroIsRunning) {
        if (GrimboScript)
            GrimboScript->ZoomedCommentActiontime("introZoomed");
        ShowDebugText(DebugLine::Comment, "Playing Intro Sequence");
        return;
    }
    // GetAvatarLocal leaves the avatar hidden, so the first call lands here, shows it and calls
    // itself again after half a second. The second call finds it active and goes on to start round
    // 1.
    if (CurrentPlayingLevel == 0 && PlayerAvatar && !PlayerAvatar->IsActiveSelf()) {
        PresentAvatarOnGameStart();
        if (UICanvas)
            UICanvas->ShowGameUI(true);
        CallLater(AvatarEntranceSeconds, {this, &GameController::StartNextLevel});
        return;
    }
    const int level = ++CurrentPlayingLevel;
    // The count passes 8 once in a game, so the trophy is added at most once a game. Reaching
    // round 8 is enough; it need not be finished.
    if (level == NoPenaltyRound && penaltyItemsCaught == 0)
        Hub::TrophyProgress::Add(NoPenaltyTrophy, 1);
    ShowDebugText(DebugLine::Round, fmt::format("Round: {}", level));
    if (level == 1 && GameTutorialHasRun) {
        if (const Ref<SoundManagerScript> sounds = SoundManagerScript::Current())
            sounds->FadeBackgroundSongRelative(0, PlayingMusicVolume);
    }
    // The early rounds give some relief. With a reduction of 20 and a last round of 3, a meter at
    // 35 starts the round at 15 and one at 12 starts at 0; from round 4 on it keeps what it has.
    if (level <= SpookOMeterMaxLevel) {
        CurrentSpookOMeterScore = std::max(0, CurrentSpookOMeterScore - SpookOMeterLevelReduction);
        MoveMeter(float(CurrentSpookOMeterScore), MeterSeconds);
    }
    // Worked out from the base each time, so the increase does not pile up on the last round's
    // rate. With a base of 20 and an increase of 4, round 1 runs at 24 drops a minute and round 3
    // at 32.
    DropItemsFrequency = BaseDropItemsFrequency + level * LevelFrequencyIncrease;
    LevelTimer.Restart();
    dropWatch.Restart();
    coffinTimer.Restart();
    penaltyLevel = 1;
    HideDebugText(DebugLine::Comment);
    TargetTime = FirstDropSeconds;
    if (PlayerScript)
        PlayerScript->ResetPlayerToDefaults();

    const std::vector<int>& introductions = PenaltyItemsAppearenceLevel;
    if (introductions.empty())
        throw std::runtime_error("The catching game has no rounds that present a penalty item");
    // Rounds up to the first introduction are shorter. With 30 seconds, a decrease of 10 and a
    // first introduction at 3, rounds 1 to 3 last 20 seconds and later ones 30. Comparing with
    // realLevelTimeInSeconds makes the cut happen once, not every round, and also holds when an
    // earlier game ended with the short time still set.
    if (level <= introductions.front() && LevelTimeInSeconds == realLevelTimeInSeconds)
        LevelTimeInSeconds -= LevelTimeDecreaseInSeconds;
    else if (level > introductions.front() && LevelTimeInSeconds != realLevelTimeInSeconds)
        LevelTimeInSeconds = realLevelTimeInSeconds;
    // An entry names the round whose end announces the item, and the item itself falls as the next
    // round starts. With an entry of 3 at index 0, round 4 opens with penalty item 0. EndRound
    // makes the announcement from the same list.
    for (int index = 0; index < int(introductions.size()); ++index) {
        if (level - 1 == introductions[index])
            dropSpecificPenaltyItem(index);
    }
}

// Puts either a fresh local avatar or the hub's own character under PlayerAvatar and readies it
// for the game. If there is no avatar or no holder, it changes nothing. A PlayerSelectedAvatar
// outside the list throws, through at().
void GameController::GetAvatarLocal(bool local) {
    Ref<SceneObject> avatar;
    if (local)
        avatar = Instantiate(AvatarsToChooseFrom.at(PlayerSelectedAvatar), Vector3(), Quaternion());
    else if (miniGameController)
        avatar = miniGameController->GetPlayerCharacter();
    if (!avatar || !PlayerAvatar)
        return;
    avatar->SetParent(PlayerAvatar, false);
    if (local) {
        Player = PlayerAvatar->GetChild(0);
    } else {
        // Inactive objects are searched too, since PlayerAvatar may still be hidden from an
        // earlier call of this method.
        const Ref<Animator> animator =
            PlayerAvatar->GetComponentInChildren<Animator>(Search::WithInactive);
        Player = animator ? animator->GetObject() : avatar;
        for (const Ref<Collider>& collider :
             Player->GetComponentsInChildren<Collider>(Search::WithInactive))
            DestroyNow(collider);
        Player->SetLocalScale(Vector3::One * 1.3f);
        if (animator && netAvatarAnimationController)
            animator->SetGraph(netAvatarAnimationController);
    }
    // Thrown items know the avatar by this tag when they touch it.
    Player->SetTag("Player");
    // The hub's avatar outlives a game and may already carry the script from an earlier one, so a
    // second is not added.
    PlayerScript = Player->GetOrAddComponent<PlayerCharacterScript>();
    PlayerScript->SetDrabbockOnPlayer(drabbock);
    // Hidden until StartNextLevel finds it inactive and presents it; that check depends on this
    // line.
    PlayerAvatar->SetActive(false);
}

void GameController::PresentAvatarOnGameStart() {
    if (!PlayerAvatar)
        return;
    PlayerAvatar->SetActive(true);
    if (const Ref<Animator> animator =
            PlayerAvatar->GetComponentInChildren<Animator>(Search::WithInactive))
        animator->SetTrigger("PortalExit");
}

void GameController::OnFrame() {
    if (!GameIsRunning || IntroIsRunning)
        return;
    // Brings penaltyLevel down by one step at a time, never below 1. With a step of 3 seconds, a
    // level of 3 is back at 1 after about 6 seconds if nothing raises it meanwhile. The timer
    // restarts even at level 1, so a later rise may lose its first step sooner than 3 seconds
    // after it.
    if (coffinTimer.GetElapsedSeconds() > reducePenaltyLevelTime) {
        coffinTimer.Restart();
        if (penaltyLevel >= 2)
            --penaltyLevel;
    }
    ShowDebugText(DebugLine::Timer,
                  fmt::format("Leveltimer: {:.1f}", LevelTimer.GetElapsedSeconds()));
    if (LevelTimer.GetElapsedSeconds() > LevelTimeInSeconds)
        EndRound();
    else
        RunDropTimer();
}

void GameController::EndRound() {
    // With the timer back at zero, the next frame does not end the same round again while Grimbo
    // comments.
    LevelTimer.Reset();
    dropWatch.Reset();
    FinishSpinners();
    const std::vector<int>& introductions = PenaltyItemsAppearenceLevel;
    const int ended = CurrentPlayingLevel;
    // True when the round just ended is listed, the same entry that makes StartNextLevel drop the
    // item in the round after. The call to back() needs a list with entries; StartNextLevel throws
    // on an empty one.
    const bool presents =
        ended - 1 <= introductions.back() && std::ranges::count(introductions, ended) > 0;
    if (GrimboScript)
        GrimboScript->ZoomedCommentActiontime(presents ? "levelZoomed" : "level");
    ShowDebugText(DebugLine::Comment, presents ? "Introducing Penalty item" : "New Round Comment");
}

void GameController::ShowDebugText(DebugLine line, const std::string& text) {
    if (debugMode && UICanvas)
        UICanvas->ShowOverlay(line, text);
}

void GameController::HideDebugText(DebugLine line) {
    if (debugMode && UICanvas)
        UICanvas->HideOverlay(line);
}

// With a round of 20 seconds, this turns true once more than 18 have passed.
bool GameController::TooCloseToLevelSwitch() const {
    return LevelTimer.GetElapsedSeconds() > LevelTimeInSeconds - QuietEndSeconds;
}

void GameController::PauseGame() {
    if (const Ref<SoundManagerScript> sounds = SoundManagerScript::Current())
        sounds->FadeBackgroundSongRelative(0, PausedSongVolume);
    Time::SetScale(0);
    PauseLevelTimers();
    if (GrimboScript)
        GrimboScript->PauseGrimbo();
}

// Sets the time scale to 1 whatever it was before the pause, rather than restoring an earlier
// value.
void GameController::ResumeGame() {
    if (const Ref<SoundManagerScript> sounds = SoundManagerScript::Current())
        sounds->FadeBackgroundSongRelative(0, PlayingMusicVolume);
    Time::SetScale(1);
    ResumeLevelTimers();
    if (GrimboScript)
        GrimboScript->ResumeGrimbo();
}

// The same four stopwatches are listed here, in ResumeLevelTimers and in ResetLevelTimers. A new
// one has to join all three, or it would run on through a pause or carry over into the next game.
void GameController::PauseLevelTimers() {
    for (Stopwatch* watch : {&LevelTimer, &stopwatch, &dropWatch, &coffinTimer})
        watch->Stop();
}

void GameController::ResumeLevelTimers() {
    for (Stopwatch* watch : {&LevelTimer, &stopwatch, &dropWatch, &coffinTimer})
        watch->Start();
}

void GameController::ResetLevelTimers() {
    for (Stopwatch* watch : {&LevelTimer, &stopwatch, &dropWatch, &coffinTimer})
        watch->Reset();
}

void GameController::ResetGame() {
    if (const Ref<SoundManagerScript> sounds = SoundManagerScript::Current())
        sounds->FadeBackgroundSongRelative(0, QuietMusicVolume);
    if (cameraController)
        cameraController->ResetCameras();
    Physics3D::Settings().gravity = baseGravity;
    FinishSpinners();
    // The tween goes first; left alive, it could go on changing the text after its alpha is put
    // back to 1.
    feedbackTextTween.Kill();
    if (feedbackText) {
        feedbackText->GetObject()->SetActive(false);
        feedbackText->SetAlpha(1);
    }
    for (std::vector<Ref<Template>>* pile :
         {&ReusableCatchItems10Pool, &ReusableCatchItems15Pool, &ReusableCatchItems25Pool,
          &ReusablePenaltyPool, &ReusableDreadmossBooksPool})
        pile->clear();
    // The game's own avatar goes with the game; the hub's avatar stays.
    if (useLocalAvatars && Player) {
        Destroy(Player);
        Player = nullptr;
        PlayerScript = nullptr;
    }
    if (DroppedItemsParent) {
        for (const Ref<SceneObject>& item : DroppedItemsParent->GetChildren())
            Destroy(item);
    }
    ResetLevelTimers();
    CurrentSpookOMeterScore = CurrentGameScore = 0;
    MoveMeter(0, MeterSeconds);
    ShowScore();
    CurrentPlayingLevel = 0;
    // GameIsRunning is not cleared here. This flag is what makes OnFrame return early until
    // StartNewGame sets it afresh.
    IntroIsRunning = true;
    if (GrimboScript) {
        GrimboScript->PauseGrimbo();
        GrimboScript->ResetGrimbo();
    }
    if (coffinAnimation)
        coffinAnimation->SetTrigger("reset");
}

// Stops play, then grows the text over the frozen scene and passes on to ShowFinalScore. With no
// text set up, it goes there directly, and TellTheScore skips its effects and checks the high
// score at once.
void GameController::GameIsOver() {
    PauseGame();
    if (!endFeedBackText) {
        ShowFinalScore();
        return;
    }
    endFeedBackText->SetText("Game Over!");
    const Ref<SceneObject> text = endFeedBackText->GetObject();
    text->SetLocalScale({});
    text->SetActive(true);
    // Unscaled, because PauseGame has just set the time scale to 0; a scaled tween would never
    // finish, and the result would never be reached.
    Tween::Scale(text, m_EndTextScale, GameOverGrowSeconds)
        .SetEase(Ease::OutElastic)
        .SetUnscaled()
        .OnComplete({this, &GameController::ShowFinalScore});
}

void GameController::ShowFinalScore() {
    StartRoutine(TellTheScore(), "TellTheScore");
}

Routine GameController::TellTheScore() {
    const Ref<Text> text = endFeedBackText;
    if (text) {
        // Each wait counts from when the words before it have been spelt out.
        co_await Tween::Scramble(text, "your score", ScrambleSeconds).SetUnscaled();
        co_await RealSeconds(ScoreShownAfter);
        co_await Tween::Scramble(
            text, scoreText ? scoreText->GetText() : std::to_string(CurrentGameScore),
            ScrambleSeconds)
            .SetUnscaled();
        co_await RealSeconds(FadeAfter);
        co_await Tween::To(text, &Text::GetAlpha, &Text::SetAlpha, 0.0f, FadeSeconds)
            .SetEase(Ease::OutQuad)
            .SetUnscaled();
    }
    CheckHighScore();
}

// Takes the first entry of the board as the best score, or 0 for an empty board. Only a higher
// score opens the panel: a tie ends the game directly, and so does a score of 0 on an empty board.
// The medal is kept in m_FinalMedal because the panel ends the game later and asks for it then.
void GameController::CheckHighScore() {
    m_FinalMedal = MedalFor(CurrentGameScore);
    if (!ApplicationController::useHighScore) {
        EndWithResult(CurrentGameScore, m_FinalMedal);
        return;
    }
    const std::vector<Scores> board = HighScoreManager::Instance()->GetHighScore();
    const int best = board.empty() ? 0 : board.front().score;
    if (CurrentGameScore > best) {
        if (UICanvas)
            UICanvas->EnterAddHighScore();
        return;
    }
    EndWithResult(CurrentGameScore, m_FinalMedal);
}

void GameController::EndWithResult(int score, Minigames::MinigameMedal medal) {
    if (miniGameController)
        miniGameController->EndGame(Minigames::MinigameOutputData(
            Minigames::MiniGameManager::GetMinigameSaveID(), score, medal));
}

void GameController::ProceedToMainMenu() {
    // TellTheScore has faded this text to 0. Without the alpha put back, the next game over would
    // grow a text that nobody can see.
    if (endFeedBackText) {
        endFeedBackText->GetObject()->SetActive(false);
        endFeedBackText->SetAlpha(1);
    }
    if (UICanvas)
        UICanvas->EnterMainMenu();
    ResetGame();
    if (cameraController)
        cameraController->SwitchToStaticFromGameOver();
}

// Spinners and break text are ended before PauseGame freezes time, so that none of them stays on
// screen under the menu.
void GameController::PauseGameFromMenu() {
    FinishSpinners();
    feedbackTextTween.Kill();
    if (feedbackText) {
        feedbackText->GetObject()->SetActive(false);
        feedbackText->SetAlpha(1);
    }
    PauseGame();
}

void GameController::StartGameTutorial() {
    WaitingForGameTutorial = false;
    PauseGame();
    if (UICanvas)
        UICanvas->EnterTutorial();
}

void GameController::PlayGrimboThrowAnimation() {
    if (GrimboScript)
        GrimboScript->ThrowItemAnimation();
}

void GameController::ShowScore() {
    if (scoreText)
        scoreText->SetText(std::to_string(CurrentGameScore));
}

// Moves only the slider; CurrentSpookOMeterScore has its new value at once, while the display
// catches up. The last tween is killed first so that two do not pull the slider to different
// values. It runs unscaled, so it also moves while the game is paused, as on a reset after a game
// over.
void GameController::MoveMeter(float value, float seconds) {
    if (!SpookOMeter)
        return;
    m_MeterTween.Kill();
    m_MeterTween = Tween::To(SpookOMeter, &Slider::GetValue, &Slider::SetValue, value, seconds)
                       .SetEase(Ease::OutQuad)
                       .SetUnscaled();
}

}
