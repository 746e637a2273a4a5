/*
 * Runs a screen's life, open or closed and in the foreground or not, and keeps its parent object
 * and its canvas's pointer input in step. Open and Close change the state, report to the manager
 * and end in the OnOpened or OnClosed hook. The manager answers through MoveToBackground and
 * MoveToForeground, which leave the screen open. The tween subclass stays active while it closes,
 * and is hidden once its closing tweens end.
 */
#include "ui/stack/ui_screen.h"

#include "engine/ui/canvas/canvas.h"
#include "ui/stack/ui_manager.h"

LUM_DESCRIBE(Ui::UIScreen, Engine::Behaviour,
             Fields(m_Parent, m_Canvas, m_CloseScreenWhenMovedToBackground, m_StartOpened),
             Watched(m_IsOpen, m_IsInForeground),
             Methods(Open, Close, BackgroundBlockerPressed, BackButtonPressed))
LUM_DESCRIBE(Ui::Generic_UIScreen, Ui::UIScreen,
             Fields(m_BackgroundBlockerTriggersBackPress, m_CloseScreenWhenBackButtonPressed))
LUM_DESCRIBE(Ui::GenericTween_UIScreen, Ui::Generic_UIScreen,
             Fields(m_OpeningTweens, m_ClosingTweens))

namespace Ui {

void UIScreen::OnCreate() {
    m_IsInAwake = true;
    // An Open that came before creation has set m_IsOpen already and must not be undone. Otherwise
    // a screen that starts closed runs Close, which hides its parent and calls OnClosed.
    if (!m_IsOpen)
        m_StartOpened ? Open() : Close();
    m_IsInAwake = false;
    m_HasDoneAwake = true;
}

void UIScreen::OnDestroy() {
    if (m_screenStackRef)
        m_screenStackRef->Remove(this);
}

void UIScreen::Open() {
    m_IsOpen = true;
    SetInForeground(true);
    if (AutomaticallyToggleParentSceneObjectActive())
        GetParent()->SetActive(true);
    if (const Ref<UIManager> manager = UIManager::Instance())
        manager->NotifyUIScreenOpened(this);
    OnOpened();
}

void UIScreen::Close() {
    // The manager is told only if the screen was open, and before the state changes, so the screen
    // below is in front by the time OnClosed runs. A repeated Close still runs OnClosed.
    if (const Ref<UIManager> manager = m_IsOpen ? UIManager::Instance() : nullptr)
        manager->NotifyUIScreenClosed(this);
    m_IsOpen = false;
    SetInForeground(false);
    if (AutomaticallyToggleParentSceneObjectActive())
        GetParent()->SetActive(false);
    OnClosed();
}

Ref<SceneObject> UIScreen::GetParent() const {
    if (m_Parent)
        return m_Parent;
    const Ref<SceneObject> above = GetObject()->GetParent();
    return above && !GetComponent<Canvas>() ? above : GetObject();
}

Ref<Canvas> UIScreen::GetCanvas() const {
    // Inactive objects are searched too, because Open reaches for the canvas before it activates
    // the parent.
    return m_Canvas ? m_Canvas : GetComponentInParent<Canvas>(Search::WithInactive);
}

int UIScreen::GetCanvasSortingOrder() const {
    const Ref<Canvas> canvas = GetCanvas();
    return canvas ? canvas->GetSortingOrder() : 0;
}

void UIScreen::SetCanvasSortingOrder(int order) {
    if (const Ref<Canvas> canvas = GetCanvas())
        canvas->SetSortingOrder(order);
}

void UIScreen::SetPointerHitTestEnabled(bool a_Enabled) {
    if (const Ref<Canvas> canvas = GetCanvas())
        canvas->SetTakesPointer(a_Enabled);
}

void UIScreen::SetInForeground(bool inForeground) {
    m_IsInForeground = inForeground;
    SetPointerHitTestEnabled(inForeground);
}

void UIScreen::MoveToBackground() {
    SetInForeground(false);
    OnMovedToBackground();
}

void UIScreen::MoveToForeground() {
    SetInForeground(true);
    OnMovedToForeground();
}

void Generic_UIScreen::OnBackgroundBlockerPressed() {
    if (m_BackgroundBlockerTriggersBackPress)
        OnBackButtonPressed();
}

void Generic_UIScreen::OnBackButtonPressed() {
    if (m_CloseScreenWhenBackButtonPressed)
        Close();
}

void GenericTween_UIScreen::OnOpened() {
    FindUnlistedTweens();
    // Until creation is done, the closing tweens are first run to their end, so that the opening
    // ones start from the closed pose.
    if (!HasDoneAwake()) {
        m_ClosingTweenCallbackHelper = TweenComponent::StartListOfTweens(m_ClosingTweens);
        TweenComponent::SkipListOfTweensToEnd(m_ClosingTweens);
    }
    // A close still under way must stop, or its tweens would go on beside the opening ones.
    if (const auto closing = std::exchange(m_ClosingTweenCallbackHelper, nullptr))
        closing->StopTweens();
    GetParent()->SetActive(true);
    TweenComponent::StartListOfTweens(m_OpeningTweens);
}

void GenericTween_UIScreen::OnClosed() {
    FindUnlistedTweens();
    m_ClosingTweenCallbackHelper =
        TweenComponent::StartListOfTweens(m_ClosingTweens, {this, &Self::OnCloseTweenComplete});
    // A screen created closed jumps to its closed pose instead of playing the tweens.
    if (IsInAwake())
        TweenComponent::SkipListOfTweensToEnd(m_ClosingTweens);
}

void GenericTween_UIScreen::FindUnlistedTweens() {
    // One filled list is enough: the screen's own tweens are then not looked for, even if the
    // other list is empty.
    if (!m_OpeningTweens.empty() || !m_ClosingTweens.empty())
        return;
    const TweenList own = GetComponents<TweenComponent>();
    m_OpeningTweens = TweenComponent::Select(own, SCREEN_TRANSITION::OPEN);
    m_ClosingTweens = TweenComponent::Select(own, SCREEN_TRANSITION::CLOSE);
}

void GenericTween_UIScreen::OnCloseTweenComplete() {
    // After two closes in a row, the first may end when the screen is open again.
    if (!IsOpen())
        GetParent()->SetActive(false);
    m_ClosingTweenCallbackHelper = nullptr;
}

}
