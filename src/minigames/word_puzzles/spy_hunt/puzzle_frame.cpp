/*
 * Runs the parts of a puzzle that don't depend on its rules: the countdown clock, the result
 * dialogs, the best time and the retries. A puzzle calls ShowScoreScreen() after a win or
 * ShowContinueButton() after a loss, and the button of either dialog leads to EndGameAccepted(),
 * which restarts the puzzle or returns to the hunt. The hunt's manager and its dialog box are
 * looked up at each use, as a puzzle can run without them.
 */
#include "minigames/word_puzzles/spy_hunt/puzzle_frame.h"

#include "engine/animation/clip/clip_player.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/word_puzzles/spy_hunt/dialogs.h"
#include "minigames/word_puzzles/spy_hunt/music.h"

LUM_DESCRIBE(KarvexHunt::Timer, Engine::Behaviour, Fields(text), Watched(currentTime))
LUM_DESCRIBE(KarvexHunt::PuzzleFrame, Engine::Behaviour,
             Fields(m_Instructions, gameCompleteTimerSeconds, introTimerSeconds, dangerDoor),
             Watched(gameWon, m_retriesAvailable, m_ShownScore),
             Methods(EndGameAccepted, OnInstructionsOK))

namespace KarvexHunt {
namespace {

// Marks that there is no best time yet. As times are compared for the lowest, any usual score
// beats it.
constexpr float FrameNoHighScore = 9999;

/// The hunt's message box; a puzzle opened without the hunt has none.
void ShowDialog(const std::string& title, const std::string& body, const std::string& button,
                Action<> action) {
    if (const Ref<GUIList> gui = GUIList::Instance())
        gui->DialogBox()->Initialise(title, body, button, std::move(action));
}
constexpr const char* NoNewsText = "You did not complete the task, and did not collect any new "
                                   "information about the suspect.\n\n";

}

std::string PuzzleTimeText(float seconds) {
    return Dudu::GameUtil::GetSecondsInWords(int64_t(seconds));
}

// Fractions are cut off, not rounded: 75.4 s gives 1 minute and 15 s, shown as "01:15".
void Timer::SetCurrentTime(float seconds) {
    currentTime = seconds;
    const int minutes = int(seconds / 60);
    const int rest = int(std::fmod(seconds, 60.f));
    text->SetText(fmt::format("{:02}:{:02}", minutes, rest));
}

const std::string& Timer::Label() const {
    return text->GetText();
}

void Timer::OnCreate() {
    // A clock that is shown before play starts reads the time to come, not a bare 0.
    if (text)
        SetCurrentTime(currentTime);
}

void Timer::OnFrame() {
    SetCurrentTime(currentTime - Time::Delta());
}

void PuzzleFrame::OnCreate() {
    s_Instance = this;
    scrAudioSequencer::PlayMenuMusicIfAny(MusicIndex());
}

void PuzzleFrame::OnDestroy() {
    if (s_Instance == Ref<PuzzleFrame>(this))
        s_Instance = nullptr;
}

float PuzzleFrame::HuntSpeed() const {
    const Ref<GameManager> hunt = GameManager::Instance();
    return hunt ? hunt->GlobalAnimationSpeedMultiplier() : 1;
}

void PuzzleFrame::StartHuntTimer() {
    if (const Ref<GameManager> hunt = GameManager::Instance())
        hunt->CurrentTimerState = HuntTimer();
}

void PuzzleFrame::PlayForward(const Ref<ClipPlayer>& animation, const std::string& clip,
                              float speed) {
    animation->SetSpeed(speed);
    animation->Play(clip);
    animation->SetNormalizedTime(0);
}

// A negative speed needs a start at the end of the clip, so the position is set to 1 once the clip
// has been chosen.
void PuzzleFrame::PlayBackward(const Ref<ClipPlayer>& animation, const std::string& clip,
                               float speed) {
    animation->SetSpeed(-speed);
    animation->Play(clip);
    animation->SetNormalizedTime(1);
}

void PuzzleFrame::ShowScoreScreen() {
    m_ShownScore = true;
    const Ref<GameManager> hunt = GameManager::Instance();
    const float score = Score();
    const float best = hunt ? hunt->GetHighScore(HighScoreKey()) : FrameNoHighScore;
    Log::Info("Highscore: {}, Score: {}", best, score);
    std::string title;
    std::string body;
    // Lower is better. With a best of 40 s, a score of 52 s only shows both times, while 31 s is
    // stored and the dialog names 40 s as the old best. An equal time takes the second path too.
    if (best < score) {
        title = "Score";
        body = "You beat the puzzle in: " + PuzzleTimeText(score) +
               "\n\nYour high score is: " + PuzzleTimeText(best);
    } else {
        if (hunt)
            hunt->SetHighScore(HighScoreKey(), score);
        title = "Great Work";
        body = "Congratulations!\n\nYou beat the puzzle in: " + PuzzleTimeText(score);
        if (best != FrameNoHighScore)
            body += "\n\nYour high score was: " + PuzzleTimeText(best);
    }
    ShowDialog(title, body, "Continue", {this, &PuzzleFrame::EndGameAccepted});
    if (hunt)
        hunt->CurrentTimerState = TimerState::PAUSED;
}

// The default text for a loss with no retries left. An override doesn't change the retry dialog,
// which uses the constant directly.
std::string PuzzleFrame::FailureText() const {
    return NoNewsText;
}

void PuzzleFrame::ShowMiniGameFailedRetry() {
    ShowDialog("Failure",
               std::string(NoNewsText) + "You have " + std::to_string(m_retriesAvailable) +
                   " tries remaining.",
               "Retry", {this, &PuzzleFrame::EndGameAccepted});
}

void PuzzleFrame::ShowMiniGameFailedNoRetry() {
    ShowDialog("Failure", FailureText(), "Continue", {this, &PuzzleFrame::EndGameAccepted});
}

void PuzzleFrame::ShowContinueButton() {
    m_ShownScore = true;
    if (const Ref<GUIList> gui = GUIList::Instance())
        gui->DialogBox()->Disable();
    // Sets the flag and tests its old value in one step, so repeated calls open the failure dialog
    // once.
    if (std::exchange(endGameMessageShown, true))
        return;
    Log::Info("You have just lost the game.");
    if (GameManager::Instance() && m_retriesAvailable < 1)
        ShowMiniGameFailedNoRetry();
    else
        ShowMiniGameFailedRetry();
}

void PuzzleFrame::EndGameAccepted() {
    // gameWon must be set before the score dialog is accepted, or a win with retries left would
    // restart the puzzle. Two retries allow three attempts: the count goes 2, 1, 0, and the next
    // loss leads back to the hunt.
    if (!gameWon && m_retriesAvailable > 0) {
        --m_retriesAvailable;
        Restart();
        return;
    }
    Log::Info("Will now proceed back to the suspect screen");
    if (const Ref<GameManager> hunt = GameManager::Instance()) {
        hunt->FinishedMinigame = true;
        hunt->LoadNextScene();
    }
}

}
