#pragma once

#include "minigames/framework/data/game_player_data.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/menus/menu_panel.h"

namespace Dudu {

/// One difficulty, with how far the player has come in it.
class DifficultyMenuButton : public GlowingButton {
public:
    DifficultyOption difficulty = DifficultyOption::EASY;
    Ref<Text> progressTextField;
    Ref<SceneObject> progressInfoObject;
    Ref<SceneObject> completeInfoObject;
    bool isProgressVisible = true;

    void SetIsCompleted(bool value);
    void SetProgressText(std::string text) { progressTextField->SetText(std::move(text)); }

    LUM_TYPE(DifficultyMenuButton)
};

/// Easy, medium or hard. A difficulty that has no button is shown by none.
class DifficultySelectMenu : public ChoiceMenu {
public:
    /// At every click, ahead of the change of `selectedValue`.
    Action<DifficultyOption> onSelected;
    DifficultyOption selectedValue = DifficultyOption::EASY;

    void SetOptionValues(DifficultyOption difficulty, std::string progress, bool isComplete);
    /// The usual values: "3/10 PASSED", and complete once all are.
    void SetOptionProgress(DifficultyOption difficulty, int passed, int total);
    /// Each difficulty's levels passed in the record's `area`, out of `total(difficulty)`.
    template <class Total>
    void SetPassedLevels(const GamePlayerData& record, int area, Total total) {
        for (const DifficultyOption difficulty : Difficulties)
            SetOptionProgress(difficulty, record.GetLevelCompleteCount(area, difficulty),
                              total(difficulty));
    }
    void SetSelectedValue(DifficultyOption value);
    /// The difficulty that the player chose last time, or Easy where none was chosen.
    void SetSelectedValueOrEasy(const GamePlayerData& record) {
        SetSelectedValue(record.SelectedDifficultyOrEasy());
    }

    void AnimateIn(float startDelay = 0, Action<> onComplete = {});
    void AnimateOut(float startDelay = 0, Action<> onComplete = {});

private:
    void OnCreate() override;
    Ref<DifficultyMenuButton> FindOption(DifficultyOption difficulty) const;

    std::vector<Ref<DifficultyMenuButton>> m_MenuOptions;

    LUM_TYPE(DifficultySelectMenu)
};

}
