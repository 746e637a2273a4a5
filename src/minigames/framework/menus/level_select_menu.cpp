/*
 * Builds level buttons from a template, tracks the selected one and slides the menu in and out, on
 * one panel or over pages. `AddLevel` asks a virtual method for the parent, which is how the paged
 * menu steers buttons onto its current page. Closing reports to the callbacks before the object is
 * destroyed.
 */
#include "minigames/framework/menus/level_select_menu.h"

#include "engine/ui/layout/layout_group.h"
#include "minigames/framework/effects/pulses.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE(Dudu::LevelMenu, Dudu::ChoiceMenu, Fields(LevelSelectOptionTemplate, selectedValue))
LUM_DESCRIBE(Dudu::LevelSelectMenu, Dudu::LevelMenu, Fields(nextButtonObject))
LUM_DESCRIBE(Dudu::ScrollableLevelSelectMenu, Dudu::LevelMenu,
             Fields(LevelSelectPageTemplate, PageButtonTemplate, itemsPerPage, pageStartOffset,
                    destroyOnAnimateOutEnabled, pageButtonContainerTransform, scrollRect,
                    pageButtonMenuCanvasGroup, previousPageButton, nextPageButton),
             Methods(OnEventShowNextPress, OnEventShowPreviousPress))

namespace Dudu {

Ref<LevelSelectMenuButton> LevelMenu::AddLevel(int id, bool isPassed) {
    const auto button =
        Instantiate<LevelSelectMenuButton>(LevelSelectOptionTemplate, GetParentForNextLevel());
    button->GetObject()->SetName(fmt::format("Level {}", id));
    button->id = id;
    button->SetIsAvailable(isPassed);
    button->onClicked.Add(this, [this, id] {
        onSelected(id);
        SetSelectedValue(id);
    });
    return button;
}

std::vector<Ref<LevelSelectMenuButton>> LevelMenu::GetLevelButtons() const {
    return contentTransform->GetComponentsInChildren<LevelSelectMenuButton>();
}

void LevelMenu::SetSelectedValue(int value) {
    if (std::exchange(selectedValue, value) == value)
        return;
    bool isFound = false;
    for (const Ref<LevelSelectMenuButton>& button : GetLevelButtons()) {
        // Only the first button with the id lights up, should two share it. An unknown id still
        // becomes `selectedValue`, with every glow out.
        const bool isChosen = !isFound && button->id == value;
        button->SetSelected(isChosen);
        isFound = isFound || isChosen;
    }
    if (!isFound)
        Log::Info("No menu option by id : {}", value);
}

void LevelSelectMenu::AnimateIn(float startDelay, Action<> onComplete) {
    Open(startDelay, GetDrop(), std::move(onComplete));
}

void LevelSelectMenu::AnimateOut(float startDelay, Action<> onComplete) {
    // The pulse is taken off and the scale put back, so that the button does not keep beating
    // during the slide.
    if (nextButtonObject) {
        nextButtonObject->SetLocalScale(Vector3::One);
        Destroy(nextButtonObject->GetComponent<ScalePulse>());
    }
    Close(startDelay, GetDrop(), {this, [this, onComplete, object = GetObject()] {
                                      onComplete();
                                      onClose();
                                      Destroy(object);
                                  }});
}

void ScrollableLevelSelectMenu::OnStart() {
    scrollRect->AddPageButtons(PageButtonTemplate, pageButtonContainerTransform);
    const bool hasPages = scrollRect->GetPagesTotal() > 1;
    if (pageButtonMenuCanvasGroup)
        pageButtonMenuCanvasGroup->SetAlpha(hasPages ? 1 : 0);
    for (const Ref<DefaultButton>& arrow : {previousPageButton, nextPageButton}) {
        if (arrow)
            arrow->SetVisible(hasPages);
    }
}

void ScrollableLevelSelectMenu::AddPage() {
    const Ref<SceneObject> content = contentTransform->GetObject();
    m_Page = Instantiate(LevelSelectPageTemplate, content);
    // The count includes the page just made. With a page size of 800, the third page widens the
    // content to 2400 and lies at x 25 + 1600 = 1625 by the default offset.
    const float width = scrollRect->pageSize * float(content->GetChildCount());
    m_Page->GetRect()->SetAnchoredPosition(pageStartOffset +
                                           Vector2::Right * (width - scrollRect->pageSize));
    contentTransform->SetWidth(width);
}

void ScrollableLevelSelectMenu::EndPage() {
    if (!m_Page)
        return;
    // The grid places the buttons now and is switched off at the frame's end. From then on
    // `SetToFront`, which changes the order of siblings, does not make it deal out the places
    // anew.
    Layout::Rebuild(m_Page);
    const Ref<GridLayout> grid = m_Page->GetComponent<GridLayout>();
    ComponentExtensions::WaitForFrameEnd(this, {grid, [grid] { grid->SetEnabled(false); }});
}

Ref<SceneObject> ScrollableLevelSelectMenu::GetParentForNextLevel() {
    if (!m_Page)
        AddPage();
    return m_Page;
}

Ref<LevelSelectMenuButton> ScrollableLevelSelectMenu::AddPagedLevel(int id, bool isPassed) {
    // With ten per page, the eleventh level ends the first page and opens the second. The last
    // page gets no `EndPage` from here.
    if (m_Page && m_Page->GetChildCount() >= itemsPerPage) {
        EndPage();
        AddPage();
    }
    return AddLevel(id, isPassed);
}

void ScrollableLevelSelectMenu::SnapPageToSelectedOption() {
    const auto buttons = GetLevelButtons();
    const auto selected = std::ranges::find_if(
        buttons, [](Ref<LevelSelectMenuButton> button) { return button->isSelected; });
    const int index = selected == buttons.end() ? 0 : int(selected - buttons.begin());
    // Counts on full pages before the selected one: index 23 with ten per page gives page 2.
    // Nothing selected gives 0, and `max` prevents a division by zero.
    scrollRect->SetPage(index / std::max(itemsPerPage, 1), true);
}

MenuPanel::Animation ScrollableLevelSelectMenu::AnimateIn(float startDelay, Action<> onComplete) {
    // Undoes the `DisableInput` of an earlier closing, so that a kept menu can open again. It
    // becomes interactable only when the motion starts, after the delay.
    isInteractionEnabled = true;
    canvasGroup->SetInteractable(false);
    canvasGroup->SetTakesPointer(true);
    const Action<> onOpen = {this, [this, onComplete] {
                                 onAnimateInCompleted();
                                 onComplete();
                             }};
    const Animation opening = Open(startDelay, GetDrop(), onOpen, false);
    // Replaces the start action set by `Open`, which brings the alpha back from 0, so the alpha
    // has to be restored here or the menu stays invisible.
    opening->onStart = {this, [this] {
                            canvasGroup->SetInteractable(true);
                            canvasGroup->SetAlpha(1);
                            onAnimateInStarted();
                        }};
    return opening;
}

MenuPanel::Animation ScrollableLevelSelectMenu::AnimateOut(float startDelay, Action<> onComplete) {
    const Action<> onGone = {this, [this, onComplete, object = GetObject()] {
                                 onComplete();
                                 onAnimateOutCompleted();
                                 onClose();
                                 if (destroyOnAnimateOutEnabled)
                                     Destroy(object);
                             }};
    return Close(startDelay, GetDrop(), onGone, false);
}

void ScrollableLevelSelectMenu::SetRunning(bool isRunning) {
    // Disabling the component stops the keys handled in `OnFrame`; disabling the motion manager
    // holds an opening or closing where it is.
    SetEnabled(isRunning);
    GetMotionManager()->SetEnabled(isRunning);
}

}
