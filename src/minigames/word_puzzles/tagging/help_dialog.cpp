/*
 * Runs the paged help dialog and the looping star popups shown as its combo example. Opening,
 * closing and paging all go through UpdateWithStep, which ends the example of the page being left
 * before it starts that of the new one. `currentStep` therefore has to name the page on show.
 * OnFrame does nothing except while the clock page has set `startCountdown`. Each popup plays one
 * star wave at once and a second after a delay, and KillMe starts both over.
 */
#include "minigames/word_puzzles/tagging/help_dialog.h"

#include "engine/animation/animator/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "minigames/word_puzzles/tagging/game_master.h"
#include "minigames/word_puzzles/tagging/hud.h"

LUM_DESCRIBE(WordPuzzles::Tagging::HelpDialog, WordPuzzles::Tagging::TaggingDialog,
             Fields(steps, nextButton, previousButton, combos, frenzyTitle, frenzyStars,
                    countDowwnText),
             Watched(startCountdown, gameLength, countdown, currentStep),
             Methods(ShowDialog, GetNextStep))
LUM_DESCRIBE(WordPuzzles::Tagging::BoppinComboHelpScript, Engine::Behaviour,
             Fields(starsAnimation1, starsAnimation2, scoreText), Methods(KillMe))

namespace WordPuzzles::Tagging {

void HelpDialog::OnCreate() {
    MakeCurrent(this);
    UpdateWithStep(0);
    TaggingDialog::OnCreate();
}

void HelpDialog::OnStart() {
    currentStep = 0;
    gameLength = GameMaster::Current()->gameTime;
    CountDownText(gameLength);
    ShowCombos(false);
    ShowFrenzyTitle(false);
}

void HelpDialog::ShowDialog() {
    StartShowing();
    currentStep = 0;
    UpdateWithStep(0);
}

// Going back to page 0 first ends any running example. Closed from ClockPage, for instance, the
// time scale returns to StoppedTime before the dialog hides.
void HelpDialog::ClosePanel() {
    UpdateWithStep(0);
    Hide();
}

// Where the dialog leads depends on the game: one in progress gets its countdown released and is
// shown again, otherwise the player goes on to choose a target.
void HelpDialog::OnHidden() {
    TaggingDialog::OnHidden();
    if (const Ref<GameMaster> master = GameMaster::Current()) {
        if (master->GameOn) {
            if (GameTimer::Current()) {
                ReleaseCountdown();
                master->ShowGame();
            }
        } else {
            master->SelectTargetForNewGame();
        }
    }
    if (const Ref<StartNewGameDialog> start = StartNewGameDialog::Current())
        start->help = false;
}

void HelpDialog::UpdateWithStep(int step) {
    const int last = PageCount() - 1;
    previousButton->GetObject()->SetActive(step != 0);
    nextButton->GetObject()->SetActive(step == 0 || step != last);
    // GetNextStep adds its step unchecked, so -1 from page 0 arrives here as -1. Returning now
    // keeps `steps[step]` in range and leaves the current page and its example as they were.
    if (step < 0 || step > last) {
        Log::Error("[HelpDialog] There is no page {}", step);
        return;
    }
    if (step != currentStep)
        steps[currentStep]->SetBool("Shown", false);
    // This also runs when `step` equals `currentStep`, so asking for the same page again restarts
    // its example.
    if (currentStep == ClockPage) {
        Time::SetScale(StoppedTime);
        startCountdown = false;
    } else if (currentStep == FrenzyPage) {
        ShowFrenzyTitle(false);
    } else if (currentStep == ComboPage) {
        ShowCombos(false);
    }
    currentStep = step;
    steps[step]->SetBool("Shown", true);
    if (step == ClockPage) {
        countdown = gameLength;
        // The clock of the example runs on game time, which the open dialog holds still.
        Time::SetScale(1);
        startCountdown = true;
    } else if (step == FrenzyPage) {
        ShowFrenzyTitle(true);
    } else if (step == ComboPage) {
        ShowCombos(true);
    }
}

void HelpDialog::ShowCombos(bool show) {
    for (const Ref<SceneObject>& popup : combos)
        popup->SetActive(show);
}

void HelpDialog::ShowFrenzyTitle(bool show) {
    frenzyTitle->SetBool("FrenzyTime", show);
    frenzyStars->SetBool("StarGlow", show);
}

void HelpDialog::CountDownText(float seconds) {
    countDowwnText->SetText(GUI::FormatCountdown(seconds));
}

void HelpDialog::OnFrame() {
    if (!startCountdown)
        return;
    // The subtraction below can overshoot: 0.01 left less a frame of 0.02 gives -0.01. Clamping on
    // the next frame turns that into 0, which starts the clock over from `gameLength`.
    countdown = std::clamp(countdown, 0.f, GameTimer::LongestCountdown);
    CountDownText(countdown);
    if (countdown <= 0) {
        CountDownText(gameLength);
        countdown = gameLength;
    }
    countdown -= Time::Delta();
}

void BoppinComboHelpScript::StartFirstWave() {
    starsAnimation1->SetTrigger("StarGlow");
    // A wave still waiting from an earlier start would otherwise set off the second stars too
    // early in this one.
    m_SecondWave.Stop();
    m_SecondWave = StartRoutine(SecondWave());
    scoreText->SetText(fmt::format("+{}", Random::Range(LeastBonus, TopBonus)));
}

Routine BoppinComboHelpScript::SecondWave() {
    // The help pages hold game time still, so the example keeps real time.
    co_await RealSeconds(SecondWaveDelay);
    StartSecondStarWave();
}

void BoppinComboHelpScript::StartSecondStarWave() {
    starsAnimation2->SetTrigger("StarGlow");
}

}
