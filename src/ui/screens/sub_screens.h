#pragma once

#include "ui/screens/screen_canvas.h"
#include "ui/transitions/tween_component.h"

namespace Ui {

/// A tab or layer inside a screen, on a nested canvas. Opening it hides the sub-screen that had the
/// focus, and closing it brings that one back.
class vyxEventUI_SubScreenCanvas : public vyxEventUI_EnforceCanvasHierarchy {
public:
    Event<> OnReceiveFocusEvent;
    Event<> OnLoseFocusEvent;

    void Open();
    void Close();
    void SetupScreenState();

    // These show and hide without touching the stack.
    virtual void OpenScreen();
    virtual void CloseScreen();
    virtual void EnableScreen(bool a_enable);
    virtual void SetSelectableState(bool a_state);

    /// Its place in its screen's stack, from 1. It is drawn as part of that screen: as an order of
    /// its own this would put it behind a screen that lies deeper in the tree.
    int GetCanvasSortOrder() const { return m_CanvasSortOrder; }
    void SetCanvasSortOrder(int order) { m_CanvasSortOrder = order; }

protected:
    void OnEnable() override;

private:
    void FillMissingReferences();
    void Show(bool shown, std::string_view nameSuffix);

    bool m_startOpen = false;
    Ref<vyxEventUI_ScreenCanvas> m_parentCanvas;
    Ref<Canvas> m_uiCanvas;
    std::vector<Ref<Widget>> m_selectableUI;

    std::string m_screenName;
    int m_CanvasSortOrder = 0;

    LUM_TYPE(vyxEventUI_SubScreenCanvas)
};

/// Keeps, for each screen canvas, the order in which its sub-screens took the focus.
class vyxEventUI_SubScreenManager {
public:
    static void NotifiedSubscreenOpened(Ref<vyxEventUI_SubScreenCanvas> a_subscreen,
                                        Ref<vyxEventUI_ScreenCanvas> a_parentRoot);
    static void NotifiedSubscreenClosed(Ref<vyxEventUI_SubScreenCanvas> a_subscreen,
                                        Ref<vyxEventUI_ScreenCanvas> a_parentRoot);

private:
    using Stack = std::vector<Ref<vyxEventUI_SubScreenCanvas>>;

    static Stack& GetStack(Ref<vyxEventUI_ScreenCanvas> parent);

    static inline std::map<Ref<vyxEventUI_ScreenCanvas>, Stack> m_subscreenStacks;
};

/// On a button: opens or closes a sub-screen.
class vyxEventUI_SubScreenTransition_Button : public vyxEventUI_EnforceCanvasHierarchy {
public:
    void UpdateScreen();

private:
    void OnCreate() override;

    Ref<vyxEventUI_SubScreenCanvas> m_screenToUpdate;
    SCREEN_TRANSITION m_transition = SCREEN_TRANSITION::OPEN;

    LUM_TYPE(vyxEventUI_SubScreenTransition_Button)
};

}
