/*
 * Keeps screens in a stack and gives each a canvas order, with the blockers one order beneath the
 * top. Screens report their own opening and closing through the two Notify methods, which also
 * move the screen below to the background or back. Back presses and blocker clicks go to the top
 * screen, which decides itself what to do. Peek drops destroyed screens, so it is called before
 * the count is relied on.
 */
#include "ui/stack/ui_manager.h"

#include "engine/ui/canvas/canvas.h"
#include "ui/screens/back_key.h"

LUM_DESCRIBE(Ui::UIBackgroundBlocker, Engine::Behaviour, Fields(m_Canvas))
LUM_DESCRIBE(Ui::UIManager, Engine::Behaviour,
             Methods(CloseTopUIScreen, OnBackgroundBlockerPressed))

namespace Ui {

namespace {

/// Leaves one order free between two screens, for the blockers.
constexpr int OrderStep = 2;

}

Ref<UIScreen> ScreenStack::Peek() {
    std::erase(m_internalList, nullptr);
    return m_internalList.empty() ? nullptr : m_internalList.back();
}

bool ScreenStack::Contains(Ref<UIScreen> a_screenToFind) const {
    // Destroyed entries compare equal to null, so a null query is refused first; otherwise it
    // could match one.
    return a_screenToFind && std::ranges::count(m_internalList, a_screenToFind) > 0;
}

void ScreenStack::Push(Ref<UIScreen> a_newScreen) {
    std::erase(m_internalList, nullptr);
    // This reference lets the screen take itself off the stack when it is destroyed.
    a_newScreen->SetStackRef(this);
    m_internalList.push_back(a_newScreen);
}

Ref<UIScreen> ScreenStack::Pop() {
    const Ref<UIScreen> top = Peek();
    if (top)
        m_internalList.pop_back();
    return top;
}

void UIBackgroundBlocker::SetSortingOrder(int a_Layer) {
    (m_Canvas ? m_Canvas : GetComponent<Canvas>())->SetSortingOrder(a_Layer);
}

void UIBackgroundBlocker::OnCreate() {
    if (const Ref<UIManager> manager = UIManager::Instance())
        manager->RegisterBackgroundBlocker(this);
}

void UIBackgroundBlocker::OnDestroy() {
    if (const Ref<UIManager> manager = UIManager::SlowAccessInstance())
        manager->DeregisterBackgroundBlocker(this);
}

void UIBackgroundBlocker::OnPointerClick(const PointerEvent&) {
    UIManager::Instance()->OnBackgroundBlockerPressed();
}

void UIManager::OnFrame() {
    if (Input::WasPressed(Key::Escape))
        OnBackButtonPressed();
    // The blockers outlive scenes; the screens that they lay between may not.
    const Ref<UIScreen> top = m_ScreenStack.Peek();
    if (!top || !top->IsInForeground())
        UpdateBackgroundBlockerLayer(-1);
}

void UIManager::CloseTopUIScreen() {
    // Peek stands in the initialiser because it drops destroyed screens, so that the count read
    // after it holds living ones.
    if (const Ref<UIScreen> top = m_ScreenStack.Peek(); m_ScreenStack.GetCount() > 1)
        top->Close();
}

void UIManager::CloseUntilScreen(Ref<UIScreen> a_UIScreen) {
    if (!m_ScreenStack.Contains(a_UIScreen))
        return Log::Warning("Cannot Close Until when provided UI is not in stack!");
    // Each pass pops one screen and wakes the one below, so the screens in between come forward
    // for a moment. Contains is asked again because those calls may change the stack.
    while (m_ScreenStack.Contains(a_UIScreen) && m_ScreenStack.Peek() != a_UIScreen)
        RemoveTop();
}

void UIManager::ReturnToRootUI() {
    while (m_ScreenStack.Peek() && m_ScreenStack.GetCount() > 1)
        RemoveTop();
}

// A screen that was closed in the background is on top, still closed, once the one above it has
// been destroyed; closing it again would not pop it.
void UIManager::RemoveTop() {
    const Ref<UIScreen> top = m_ScreenStack.Peek();
    top->IsOpen() ? top->Close() : NotifyUIScreenClosed(top);
}

void UIManager::OnBackgroundBlockerPressed() {
    if (const Ref<UIScreen> top = m_ScreenStack.Peek())
        top->BackgroundBlockerPressed();
}

void UIManager::OnBackButtonPressed() {
    if (const Ref<UIScreen> top = m_ScreenStack.Peek()) {
        // The key is taken only when a screen is there to answer, even if that screen then ignores
        // the press.
        BackKey::TakeKey();
        top->BackButtonPressed();
    }
}

void UIManager::NotifyUIScreenOpened(Ref<UIScreen> a_UIScreen) {
    int order = 0;
    if (const Ref<UIScreen> top = m_ScreenStack.Peek()) {
        if (top == a_UIScreen)
            return Log::Info("Screen just opened was already on top, no need to double it up.");
        // The first screen gets order 0, the next 2, then 4, with the blockers at 1 and then 3.
        // For the first the blocker layer is -1, which hides them.
        order = top->GetCanvasSortingOrder() + OrderStep;
        top->GetCloseScreenWhenMovedToBackground() ? top->Close() : top->MoveToBackground();
    }
    a_UIScreen->SetCanvasSortingOrder(order);
    UpdateBackgroundBlockerLayer(order - 1);
    m_ScreenStack.Push(a_UIScreen);
}

void UIManager::NotifyUIScreenClosed(Ref<UIScreen> a_UIScreen) {
    // A screen that closes beneath the top is left in the stack, and is opened again further down
    // once it is uncovered.
    if (m_ScreenStack.Peek() != a_UIScreen)
        return;
    m_ScreenStack.Pop();
    const Ref<UIScreen> top = m_ScreenStack.Peek();
    if (top && top->IsOpen() && !top->GetCloseScreenWhenMovedToBackground())
        top->MoveToForeground();
    else if (top)
        top->Open();
    UpdateBackgroundBlockerLayer(top ? top->GetCanvasSortingOrder() - 1 : -1);
}

void UIManager::RegisterBackgroundBlocker(Ref<UIBackgroundBlocker> a_UIBackgroundBlocker) {
    if (std::ranges::count(m_BackgroundBlockers, a_UIBackgroundBlocker) > 0)
        return;
    m_BackgroundBlockers.push_back(a_UIBackgroundBlocker);
    UpdateBackgroundBlockerLayer(-1);
}

void UIManager::DeregisterBackgroundBlocker(Ref<UIBackgroundBlocker> a_UIBackgroundBlocker) {
    std::erase(m_BackgroundBlockers, a_UIBackgroundBlocker);
}

void UIManager::UpdateBackgroundBlockerLayer(int a_Layer) {
    for (const Ref<UIBackgroundBlocker>& blocker : m_BackgroundBlockers) {
        blocker->GetObject()->SetActive(a_Layer >= 0);
        if (a_Layer >= 0)
            blocker->SetSortingOrder(a_Layer);
    }
}

}
