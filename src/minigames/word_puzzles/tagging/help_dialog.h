#pragma once

#include "minigames/word_puzzles/tagging/dialogs.h"

namespace Engine {
class Animator;
}

namespace WordPuzzles::Tagging {

/// Pages through the rules, with live examples of combos, the frenzy and the clock.
class HelpDialog : public TaggingDialog, public Dudu::SceneCurrent<HelpDialog> {
public:
    /// The pages with examples.
    static constexpr int ComboPage = 2;
    static constexpr int FrenzyPage = 4;
    static constexpr int ClockPage = 5;

    std::vector<Ref<Animator>> steps;
    Ref<Button> nextButton;
    Ref<Button> previousButton;
    std::vector<Ref<SceneObject>> combos;
    Ref<Animator> frenzyTitle;
    Ref<Animator> frenzyStars;
    Ref<Text> countDowwnText;
    bool startCountdown = false;
    float gameLength = 0;
    float countdown = 0;
    int currentStep = 0;

    void ShowDialog();
    void ClosePanel() override;
    void GetNextStep(int step) { UpdateWithStep(currentStep + step); }
    void UpdateWithStep(int step);
    void ShowCombos(bool show);
    void ShowFrenzyTitle(bool show);
    void CountDownText(float seconds);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnShowing() override {}
    void OnHidden() override;
    int PageCount() const { return int(steps.size()); }

    LUM_TYPE(HelpDialog)
};

/// A combo popup of the help pages, which comes back with a new number each time it ends.
class BoppinComboHelpScript : public Behaviour {
public:
    /// The numbers shown, the top excluded.
    static constexpr int LeastBonus = 1;
    static constexpr int TopBonus = 5;
    static constexpr float SecondWaveDelay = 0.5f;

    Ref<Animator> starsAnimation1;
    Ref<Animator> starsAnimation2;
    Ref<Text> scoreText;

    void StartFirstWave();
    void StartSecondStarWave();
    void KillMe() { StartFirstWave(); }

private:
    void OnStart() override { StartFirstWave(); }
    Routine SecondWave();

    RoutineHandle m_SecondWave;

    LUM_TYPE(BoppinComboHelpScript)
};

}
