#pragma once

#include "engine/engine.h"
#include "engine/ui/canvas/canvas.h"

namespace Engine {
class Widget;
}

namespace Ui {

class vyxEvent_UI_Transition;
class vyxEventScriptableMethod;
class vyxEventUI_Screen;

/// Sits on the root of a screen's template. A closed screen stays active: only its `Canvas` is
/// disabled, so its components hear of opening and closing through the two events here.
class vyxEventUI_ScreenCanvas : public Behaviour {
public:
    /// Before the open transition, and when a child screen has uncovered this one.
    Event<> OnOpenScreenEvent;
    /// After the close transition, and when a child screen covers this one.
    Event<> OnCloseScreenEvent;

    Ref<vyxEventUI_Screen> GetScreenOwner() const { return m_screenObject; }
    void SetScreenOwner(Ref<vyxEventUI_Screen> screen) { m_screenObject = screen; }
    /// The canvas in use.
    Ref<Canvas> GetCanvas() const;

    /// The last `T` of `m_AttachedScripts`; no other component is found.
    template <class T>
    Ref<T> GetAttachedScript() const {
        for (auto script = m_AttachedScripts.rbegin(); script != m_AttachedScripts.rend(); ++script)
            if (const Ref<T> found = script->template As<T>())
                return found;
        return {};
    }

    // For wiring buttons in content.
    void OpenChild(Ref<vyxEventUI_Screen> screen);
    void CloseOwner();
    void Run(Ref<vyxEventScriptableMethod> action);

    void SetUp(Ref<vyxEvent_UI_Transition> a_uiTransition);
    void SetCameraRenderMode(CanvasMode a_renderMode, Ref<Camera> a_renderCamera);
    void SetCanvasSortOrder(int a_order, float a_planeDistance);
    /// Completes the closes that are still playing, which would otherwise hide the reopened screen,
    /// and revives the controls of a screen that was closed while disabled.
    void PrepareToReopen();
    void OpenTransition(Action<> a_callback);
    /// From the start of an open transition to its end, unless a close has begun since.
    bool IsOpening() const { return m_PendingOpens > 0 && !IsClosing(); }
    /// From the start of a close transition to its end.
    bool IsClosing() const { return !m_PendingCloses.empty(); }
    void CloseTransition(Action<> a_callback);

    void EnableCanvas(bool a_newState);
    void EnableSelectables(bool a_newState);
    void Disable();
    void Undisable();
    void Hide() { EnableCanvas(false); }
    void Unhide() { EnableCanvas(true); }
    void FireOnOpenedEvent();
    void FireOnClosedEvent();

protected:
    /// Where Escape is answered, by whichever open screen runs first.
    void OnLateFrame() override;

    Ref<vyxEventUI_Screen> m_screenObject;

private:
    using PendingClose = std::shared_ptr<Action<>>;

    void CompleteClose(PendingClose close);

    Ref<Canvas> m_UICanvas;
    bool m_overrideSettings = false;
    Ref<Canvas> m_overrideUICanvas;
    std::vector<Ref<Component>> m_AttachedScripts;

    Ref<vyxEvent_UI_Transition> m_transition;
    std::vector<Ref<Widget>> m_selectables;
    std::vector<PendingClose> m_PendingCloses;
    int m_PendingOpens = 0;
    bool m_DoneInitialOpenEvent = false;
    bool m_IsDisabled = false;

    LUM_TYPE(vyxEventUI_ScreenCanvas)
};

/// The base of components that live inside a screen's canvas and know their screen. A subclass that
/// overrides `OnCreate` calls `BaseAwake`.
class vyxEventUI_EnforceCanvasHierarchy : public Behaviour {
protected:
    void OnCreate() override { BaseAwake(); }
    void BaseAwake();

    Ref<vyxEventUI_Screen> m_screenOwnerReference;

    LUM_TYPE(vyxEventUI_EnforceCanvasHierarchy)
};

}
