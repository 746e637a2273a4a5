/*
 * Shows how far the player has come in each difficulty and passes clicks on to the game. Only the
 * buttons found under the content at creation are served, and progress and selection find theirs
 * by its `difficulty`. Opening and closing use the panel motions of `ChoiceMenu`, and a closed
 * menu destroys its object.
 */
#include "minigames/framework/menus/difficulty_select_menu.h"

LUM_DESCRIBE(Dudu::DifficultyMenuButton, Dudu::GlowingButton,
             Fields(difficulty, progressTextField, progressInfoObject, completeInfoObject,
                    isProgressVisible))
LUM_DESCRIBE(Dudu::DifficultySelectMenu, Dudu::ChoiceMenu, Fields(selectedValue))

namespace Dudu {

void DifficultyMenuButton::SetIsCompleted(bool value) {
    if (!isProgressVisible)
        return;
    completeInfoObject->SetActive(value);
    progressInfoObject->SetActive(!value);
}

void DifficultySelectMenu::OnCreate() {
    // The base records the panel's resting place, which the slides are measured from.
    ChoiceMenu::OnCreate();
    m_MenuOptions = contentTransform->GetComponentsInChildren<DifficultyMenuButton>();
    for (const Ref<DifficultyMenuButton>& option : m_MenuOptions) {
        option->onClicked.Add(this, [this, option] {
            onSelected(option->difficulty);
            SetSelectedValue(option->difficulty);
        });
    }
}

Ref<DifficultyMenuButton> DifficultySelectMenu::FindOption(DifficultyOption difficulty) const {
    for (const Ref<DifficultyMenuButton>& option : m_MenuOptions) {
        if (option && option->difficulty == difficulty)
            return option;
    }
    return nullptr;
}

void DifficultySelectMenu::SetOptionValues(DifficultyOption difficulty, std::string progress,
                                           bool isComplete) {
    if (const Ref<DifficultyMenuButton> option = FindOption(difficulty)) {
        option->SetProgressText(std::move(progress));
        option->SetIsCompleted(isComplete);
    }
}

void DifficultySelectMenu::SetOptionProgress(DifficultyOption difficulty, int passed, int total) {
    // 7 of 12 gives "7/12 PASSED" and is not complete; 12 of 12 is, and so is a total of 0.
    SetOptionValues(difficulty, fmt::format("{}/{} PASSED", passed, total), passed >= total);
}

void DifficultySelectMenu::SetSelectedValue(DifficultyOption value) {
    if (std::exchange(selectedValue, value) == value)
        return;
    const Ref<DifficultyMenuButton> chosen = FindOption(value);
    // Without a matching button `chosen` is null and every glow goes out.
    for (const Ref<DifficultyMenuButton>& option : m_MenuOptions) {
        if (option)
            option->SetSelected(option == chosen);
    }
}

void DifficultySelectMenu::AnimateIn(float startDelay, Action<> onComplete) {
    // On a screen 1000 units high the panel rises from 700 below its place, and on closing it
    // drops the full 1000.
    Open(startDelay, 0.7f * GetScreenHeight(), std::move(onComplete));
}

void DifficultySelectMenu::AnimateOut(float startDelay, Action<> onComplete) {
    // The object is destroyed last, so that both callbacks still find the menu there.
    Close(startDelay, GetScreenHeight(), {this, [this, onComplete, object = GetObject()] {
                                              onClose();
                                              onComplete();
                                              Destroy(object);
                                          }});
}

}
