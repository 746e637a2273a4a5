/*
 * Shows and hides a screen's canvas, plays its transitions and raises the events that tell
 * components about both. SetUp comes first: it collects the controls and stores the transition
 * that the open and close paths later use. A close waits in m_PendingCloses until its transition
 * ends or a reopening completes it early, and both ways lead through CompleteClose. Covering a
 * screen is a separate state, m_IsDisabled, which stops the controls but leaves the canvas drawn.
 */
#include "ui/screens/screen_canvas.h"

#include "engine/ui/widgets/widget.h"
#include "ui/events/vyx_event.h"
#include "ui/screens/back_key.h"
#include "ui/screens/event_ui_screen.h"
#include "ui/transitions/screen_transitions.h"

LUM_DESCRIBE(Ui::vyxEventUI_ScreenCanvas, Engine::Behaviour,
             Fields(m_screenObject, m_UICanvas, m_overrideSettings, m_overrideUICanvas,
                    m_AttachedScripts, OnOpenScreenEvent, OnCloseScreenEvent),
             Methods(OpenChild, CloseOwner, Run))
LUM_DESCRIBE(Ui::vyxEventUI_EnforceCanvasHierarchy, Engine::Behaviour)

namespace Ui {

// The override counts only when the flag is on and a canvas is assigned. Without either canvas
// field, the component is looked up anew on each call.
Ref<Canvas> vyxEventUI_ScreenCanvas::GetCanvas() const {
    if (m_overrideSettings && m_overrideUICanvas)
        return m_overrideUICanvas;
    return m_UICanvas ? m_UICanvas : GetComponent<Canvas>();
}

void vyxEventUI_ScreenCanvas::OpenChild(Ref<vyxEventUI_Screen> screen) {
    screen->OpenScreen(m_screenObject);
}

void vyxEventUI_ScreenCanvas::CloseOwner() {
    m_screenObject->CloseScreen();
}

void vyxEventUI_ScreenCanvas::Run(Ref<vyxEventScriptableMethod> action) {
    action->Run({}, this);
}

void vyxEventUI_ScreenCanvas::SetUp(Ref<vyxEvent_UI_Transition> a_uiTransition) {
    m_selectables = GetComponentsInChildren<Widget>();
    if (a_uiTransition) {
        m_transition = a_uiTransition;
        m_transition->SetupTransition(this);
    }
    EnableCanvas(true);
}

void vyxEventUI_ScreenCanvas::SetCameraRenderMode(CanvasMode a_renderMode,
                                                  Ref<Camera> a_renderCamera) {
    GetCanvas()->SetMode(a_renderMode);
    // An overlay is drawn without a camera, so the one passed in is ignored in that mode.
    if (a_renderMode != CanvasMode::Overlay)
        GetCanvas()->SetCamera(a_renderCamera);
}

void vyxEventUI_ScreenCanvas::SetCanvasSortOrder(int a_order, float a_planeDistance) {
    GetCanvas()->SetSortingOrder(a_order);
    GetCanvas()->SetPlaneDistance(a_planeDistance);
}

void vyxEventUI_ScreenCanvas::PrepareToReopen() {
    // Walks a copy, because CompleteClose erases from m_PendingCloses.
    for (const PendingClose& close : std::vector(m_PendingCloses))
        CompleteClose(close);
    // The canvas is tested first, so a screen that is covered but still drawn keeps its flag and
    // its controls stay off until Undisable.
    if (!GetCanvas()->IsEnabled() && std::exchange(m_IsDisabled, false))
        EnableSelectables(true);
}

void vyxEventUI_ScreenCanvas::OnLateFrame() {
    BackKey::AnswerOwed();
    if (BackKey::IsKeyFree())
        BackKey::Answer();
}

void vyxEventUI_ScreenCanvas::OpenTransition(Action<> a_callback) {
    EnableCanvas(true);
    // EnableCanvas raises the event only on a change, so a canvas that was enabled from the start
    // gets its first event here.
    if (!m_DoneInitialOpenEvent)
        FireOnOpenedEvent();
    if (!m_transition)
        return a_callback();
    ++m_PendingOpens;
    m_transition->OpenTransition(this, {this, [this, a_callback] {
                                            --m_PendingOpens;
                                            a_callback();
                                        }});
}

void vyxEventUI_ScreenCanvas::CloseTransition(Action<> a_callback) {
    const PendingClose close = std::make_shared<Action<>>(std::move(a_callback));
    // Queued before the transition starts, so that CompleteClose finds it even if the transition
    // ends at once.
    m_PendingCloses.push_back(close);
    if (m_transition)
        m_transition->CloseTransition(this, {this, [this, close] { CompleteClose(close); }});
    else
        CompleteClose(close);
}

// Taken by value, so the callback outlives its entry in the list. The erase also makes it run
// once: when a transition ends after PrepareToReopen has completed its close, nothing is found,
// and the reopened canvas is not hidden.
void vyxEventUI_ScreenCanvas::CompleteClose(PendingClose close) {
    if (std::erase(m_PendingCloses, close) == 0)
        return;
    EnableCanvas(false);
    (*close)();
}

void vyxEventUI_ScreenCanvas::EnableCanvas(bool a_newState) {
    if (GetCanvas()->IsEnabled() == a_newState)
        return;
    // Raised before the switch, so listeners still find the canvas in its former state.
    a_newState ? FireOnOpenedEvent() : FireOnClosedEvent();
    GetCanvas()->SetEnabled(a_newState);
}

void vyxEventUI_ScreenCanvas::EnableSelectables(bool a_newState) {
    std::erase(m_selectables, nullptr);
    for (const Ref<Widget>& control : m_selectables)
        control->SetInteractable(a_newState);
}

void vyxEventUI_ScreenCanvas::Disable() {
    m_IsDisabled = true;
    EnableSelectables(false);
    FireOnClosedEvent();
}

void vyxEventUI_ScreenCanvas::Undisable() {
    m_IsDisabled = false;
    EnableSelectables(true);
    FireOnOpenedEvent();
}

void vyxEventUI_ScreenCanvas::FireOnOpenedEvent() {
    m_DoneInitialOpenEvent = true;
    OnOpenScreenEvent.RaiseGuarded();
}

void vyxEventUI_ScreenCanvas::FireOnClosedEvent() {
    OnCloseScreenEvent.RaiseGuarded();
}

void vyxEventUI_EnforceCanvasHierarchy::BaseAwake() {
    const auto canvas = GetComponentInParent<vyxEventUI_ScreenCanvas>(Search::WithInactive);
    // Without a canvas above it the component lives on with a null owner.
    if (canvas)
        m_screenOwnerReference = canvas->GetScreenOwner();
    else
        Log::Error("{} is not inside a screen's canvas.", GetObject()->GetPath());
}

}
