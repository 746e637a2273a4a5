/*
 * Lets one sub-screen at a time hold the focus within a screen, using a stack for each parent
 * canvas. Open and Close report to the manager first, which hides or restores the neighbour
 * through EnableScreen, and then show or hide the sub-screen itself. EnableScreen leaves the stack
 * alone, so the manager can call it without being called back. Missing references are filled in on
 * demand, because a sub-screen may be opened before its own OnEnable has run.
 */
#include "ui/screens/sub_screens.h"

#include "engine/ui/widgets/button.h"

LUM_DESCRIBE(Ui::vyxEventUI_SubScreenCanvas, Ui::vyxEventUI_EnforceCanvasHierarchy,
             Fields(m_startOpen, m_parentCanvas, m_uiCanvas, m_selectableUI, OnReceiveFocusEvent,
                    OnLoseFocusEvent),
             Methods(Open, Close))
LUM_DESCRIBE(Ui::vyxEventUI_SubScreenTransition_Button, Ui::vyxEventUI_EnforceCanvasHierarchy,
             Fields(m_screenToUpdate, m_transition), Methods(UpdateScreen))

namespace Ui {

void vyxEventUI_SubScreenCanvas::OnEnable() {
    m_screenName = GetName();
    SetupScreenState();
}

void vyxEventUI_SubScreenCanvas::SetupScreenState() {
    // Starting closed uses CloseScreen, not Close, as there is no place in the stack to give up
    // and no other sub-screen to bring back.
    m_startOpen ? Open() : CloseScreen();
}

void vyxEventUI_SubScreenCanvas::Open() {
    // Must precede the manager's call, which picks the stack by m_parentCanvas.
    FillMissingReferences();
    vyxEventUI_SubScreenManager::NotifiedSubscreenOpened(this, m_parentCanvas);
    OpenScreen();
}

void vyxEventUI_SubScreenCanvas::Close() {
    FillMissingReferences();
    vyxEventUI_SubScreenManager::NotifiedSubscreenClosed(this, m_parentCanvas);
    CloseScreen();
}

void vyxEventUI_SubScreenCanvas::OpenScreen() {
    Show(true, " [OPEN]");
    OnReceiveFocusEvent();
}

void vyxEventUI_SubScreenCanvas::CloseScreen() {
    Show(false, " [CLOSED]");
    OnLoseFocusEvent();
}

void vyxEventUI_SubScreenCanvas::EnableScreen(bool a_enable) {
    a_enable ? OpenScreen() : CloseScreen();
}

void vyxEventUI_SubScreenCanvas::SetSelectableState(bool a_state) {
    FillMissingReferences();
    std::erase(m_selectableUI, nullptr);
    for (const Ref<Widget>& control : m_selectableUI)
        control->SetEnabled(a_state);
}

void vyxEventUI_SubScreenCanvas::Show(bool shown, std::string_view nameSuffix) {
    FillMissingReferences();
    // The name is empty until OnEnable has stored it; before that the object is not renamed.
    if (!m_screenName.empty())
        GetObject()->SetName(m_screenName + std::string(nameSuffix));
    m_uiCanvas->SetEnabled(shown);
    // A hidden sub-screen must not take the pointer either.
    m_uiCanvas->SetTakesPointer(shown);
}

void vyxEventUI_SubScreenCanvas::FillMissingReferences() {
    if (!m_parentCanvas)
        m_parentCanvas = GetComponentInParent<vyxEventUI_ScreenCanvas>(Search::WithInactive);
    if (!m_uiCanvas)
        m_uiCanvas = GetComponent<Canvas>();
    // An empty list counts as missing, so the search is repeated on later calls while no control
    // is found.
    if (m_selectableUI.empty())
        m_selectableUI = GetComponentsInChildren<Widget>(Search::WithInactive);
}

void vyxEventUI_SubScreenManager::NotifiedSubscreenOpened(
    Ref<vyxEventUI_SubScreenCanvas> a_subscreen, Ref<vyxEventUI_ScreenCanvas> a_parentRoot) {
    const Stack& stack = GetStack(a_parentRoot);
    // Opening the one already on top changes nothing here; otherwise it would be hidden as its own
    // predecessor and stacked twice.
    if (!stack.empty() && stack.back() == a_subscreen)
        return;
    if (!stack.empty())
        stack.back()->EnableScreen(false);
    // Fetched again, because hiding the former top raises OnLoseFocusEvent, whose listeners may
    // have changed the stack.
    GetStack(a_parentRoot).push_back(a_subscreen);
    // The size after the push is the place counted from 1, so a third sub-screen gets 3.
    a_subscreen->SetCanvasSortOrder(int(GetStack(a_parentRoot).size()));
}

void vyxEventUI_SubScreenManager::NotifiedSubscreenClosed(
    Ref<vyxEventUI_SubScreenCanvas> a_subscreen, Ref<vyxEventUI_ScreenCanvas> a_parentRoot) {
    Stack& stack = GetStack(a_parentRoot);
    // Only the top one is popped. With A below B, closing B shows A again, while closing A leaves
    // the stack as it is.
    if (stack.empty() || stack.back() != a_subscreen)
        return;
    stack.pop_back();
    if (!stack.empty())
        stack.back()->EnableScreen(true);
}

vyxEventUI_SubScreenManager::Stack&
vyxEventUI_SubScreenManager::GetStack(Ref<vyxEventUI_ScreenCanvas> parent) {
    // Drops the stacks of canvases that are gone, but spares the null key when that is the one
    // asked for, as for sub-screens without a parent canvas.
    std::erase_if(m_subscreenStacks,
                  [&](const auto& entry) { return !entry.first && entry.first != parent; });
    // Creates an empty stack on first use, so callers need only test for empty.
    Stack& stack = m_subscreenStacks[parent];
    std::erase(stack, nullptr);
    return stack;
}

void vyxEventUI_SubScreenTransition_Button::OnCreate() {
    BaseAwake();
    GetComponent<Button>()->OnClick.Add(this, &Self::UpdateScreen);
}

void vyxEventUI_SubScreenTransition_Button::UpdateScreen() {
    m_transition == SCREEN_TRANSITION::OPEN ? m_screenToUpdate->Open() : m_screenToUpdate->Close();
}

}
