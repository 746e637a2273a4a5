#pragma once

#include "core/singletons/component_singleton.h"
#include "engine/ui/pointer/pointer_event.h"
#include "ui/stack/ui_screen.h"

namespace Ui {

/// The open overlays, the top one last. Destroyed screens drop out.
class ScreenStack : public Tracked {
public:
    /// Counts destroyed screens that have not dropped out yet.
    int GetCount() const { return int(m_internalList.size()); }
    /// None when empty.
    Ref<UIScreen> Peek();
    bool Contains(Ref<UIScreen> a_screenToFind) const;
    void Push(Ref<UIScreen> a_newScreen);
    Ref<UIScreen> Pop();
    void Remove(Ref<UIScreen> a_screen) { std::erase(m_internalList, a_screen); }
    std::vector<Ref<UIScreen>> ToArray() const { return m_internalList; }

private:
    std::vector<Ref<UIScreen>> m_internalList;
};

/// A layer just beneath the top screen that keeps the pointer from the screens below.
class UIBackgroundBlocker : public Behaviour, public ClickHandler {
public:
    void SetSortingOrder(int a_Layer);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPointerClick(const PointerEvent& pointer) override;

    Ref<Canvas> m_Canvas;

    LUM_TYPE(UIBackgroundBlocker)
};

/// Owns the screen stack: orders its canvases, places the blockers, and routes the back action.
class UIManager : public ComponentSingletonPersistent<UIManager> {
public:
    /// Never the bottom screen.
    void CloseTopUIScreen();
    void CloseUntilScreen(Ref<UIScreen> a_UIScreen);
    void ReturnToRootUI();
    void OnBackgroundBlockerPressed();
    void OnBackButtonPressed();

    void NotifyUIScreenOpened(Ref<UIScreen> a_UIScreen);
    void NotifyUIScreenClosed(Ref<UIScreen> a_UIScreen);
    void RegisterBackgroundBlocker(Ref<UIBackgroundBlocker> a_UIBackgroundBlocker);
    void DeregisterBackgroundBlocker(Ref<UIBackgroundBlocker> a_UIBackgroundBlocker);
    /// Below 0 the blockers are hidden.
    void UpdateBackgroundBlockerLayer(int a_Layer);

private:
    void OnFrame() override;
    void RemoveTop();

    std::vector<Ref<UIBackgroundBlocker>> m_BackgroundBlockers;
    ScreenStack m_ScreenStack;

    LUM_TYPE(UIManager)
};

}
