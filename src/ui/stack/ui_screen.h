#pragma once

#include "ui/transitions/tween_component.h"

namespace Engine {
class Canvas;
}

namespace Ui {

class ScreenStack;

/// An overlay that stands in its scene and opens on top of the one screen stack.
class UIScreen : public Behaviour {
public:
    void Open();
    void Close();

    bool IsOpen() const { return m_IsOpen; }
    bool IsInForeground() const { return m_IsInForeground; }
    bool GetCloseScreenWhenMovedToBackground() const { return m_CloseScreenWhenMovedToBackground; }
    /// The object that is shown and hidden with the screen. By default the parent of the screen's
    /// own object, or that object itself when it is a root or has the canvas.
    Ref<SceneObject> GetParent() const;
    bool IsInAwake() const { return m_IsInAwake; }
    bool HasDoneAwake() const { return m_HasDoneAwake; }
    int GetCanvasSortingOrder() const;
    void SetCanvasSortingOrder(int order);

    // For the stack.
    void SetPointerHitTestEnabled(bool a_Enabled);
    void SetStackRef(Ref<ScreenStack> a_stackRef) { m_screenStackRef = a_stackRef; }
    void MoveToBackground();
    void MoveToForeground();
    void BackgroundBlockerPressed() { OnBackgroundBlockerPressed(); }
    void BackButtonPressed() { OnBackButtonPressed(); }

protected:
    // A subclass that overrides either of these two calls this class's.
    void OnCreate() override;
    void OnDestroy() override;

    virtual bool AutomaticallyToggleParentSceneObjectActive() const { return true; }
    virtual void OnOpened() {}
    /// Also when a screen that starts closed is created.
    virtual void OnClosed() {}
    virtual void OnMovedToBackground() {}
    virtual void OnMovedToForeground() {}
    virtual void OnBackgroundBlockerPressed() {}
    virtual void OnBackButtonPressed() {}

private:
    /// By default the nearest, here or above.
    Ref<Canvas> GetCanvas() const;
    void SetInForeground(bool inForeground);

    Ref<SceneObject> m_Parent;
    Ref<Canvas> m_Canvas;
    bool m_CloseScreenWhenMovedToBackground = false;
    bool m_StartOpened = false;

    bool m_IsOpen = false;
    bool m_IsInForeground = false;
    bool m_IsInAwake = false;
    bool m_HasDoneAwake = false;
    Ref<ScreenStack> m_screenStackRef;

    LUM_TYPE(UIScreen)
};

/// Closes on the back action.
class Generic_UIScreen : public UIScreen {
protected:
    void OnBackgroundBlockerPressed() override;
    void OnBackButtonPressed() override;

    bool m_BackgroundBlockerTriggersBackPress = false;
    bool m_CloseScreenWhenBackButtonPressed = true;

    LUM_TYPE(Generic_UIScreen)
};

/// Tweens in and out. An override of `OnOpened` or `OnClosed` does its own work first and then
/// calls this class's.
class GenericTween_UIScreen : public Generic_UIScreen {
protected:
    bool AutomaticallyToggleParentSceneObjectActive() const override { return false; }
    void OnOpened() override;
    void OnClosed() override;

    /// With both lists empty, the tweens on the screen's own object serve, as they are marked.
    TweenList m_OpeningTweens;
    TweenList m_ClosingTweens;

private:
    void FindUnlistedTweens();
    void OnCloseTweenComplete();

    std::shared_ptr<TweenListCallbackHelper> m_ClosingTweenCallbackHelper;

    LUM_TYPE(GenericTween_UIScreen)
};

}
