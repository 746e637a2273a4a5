/*
 * Small components that scenes and templates use to open screens or to draw a canvas along with
 * them. The buttons hook their click in OnCreate and pass the screen they live in as the parent of
 * the one they open. Two others put a canvas before a camera, one once at its start and one again
 * each frame. The last waits for its canvas to open and then runs a routine that opens a list of
 * screens.
 */
#include "ui/screens/screen_components.h"

#include "engine/ui/widgets/button.h"
#include "ui/screens/event_ui_manager.h"

LUM_DESCRIBE(Ui::vyxEventUI_ScreenTransition_Button, Ui::vyxEventUI_EnforceCanvasHierarchy,
             Fields(m_screenToUpdate, m_transition), Methods(UpdateScreen))
LUM_DESCRIBE(Ui::vyxEventUI_ScreenTransition_ToggleButton, Ui::vyxEventUI_EnforceCanvasHierarchy,
             Fields(m_screenToUpdate, m_isOpened), Methods(ToggleScreen))
LUM_DESCRIBE(Ui::vyxEventUI_SetCameraSpace, Engine::Behaviour,
             Fields(m_CameraTag, m_CameraDistance))
LUM_DESCRIBE(Ui::DrawnWithScreens, Engine::Behaviour)
LUM_DESCRIBE_RECORD(Ui::OpenUI, Fields(ScreenObject, Child))
LUM_DESCRIBE(Ui::OnCreateOpenUI, Engine::Behaviour, Fields(m_Canvas, m_OpenUI))

namespace Ui {

// BaseAwake has to be called here, as this override replaces the one that finds the owning screen;
// without it UpdateScreen would pass a null parent.
void vyxEventUI_ScreenTransition_Button::OnCreate() {
    BaseAwake();
    GetComponent<Button>()->OnClick.Add(this, &Self::UpdateScreen);
}

void vyxEventUI_ScreenTransition_Button::UpdateScreen() {
    if (m_transition == SCREEN_TRANSITION::OPEN)
        m_screenToUpdate->Open(m_screenOwnerReference);
    else
        m_screenToUpdate->Close();
}

void vyxEventUI_ScreenTransition_ToggleButton::OnCreate() {
    BaseAwake();
    GetComponent<Button>()->OnClick.Add(this, &Self::ToggleScreen);
}

void vyxEventUI_ScreenTransition_ToggleButton::ToggleScreen() {
    if (m_isOpened)
        m_screenToUpdate->Close();
    else
        m_screenToUpdate->Open(m_screenOwnerReference);
    m_isOpened = !m_isOpened;
}

void vyxEventUI_SetCameraSpace::OnStart() {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    canvas->SetMode(CanvasMode::Camera);
    // When no camera is found the canvas stays in camera mode, with its camera and distance
    // untouched.
    if (const Ref<Camera> camera = vyxEventUIManager::GetCamera(m_CameraTag)) {
        canvas->SetCamera(camera);
        // Worked out once, from the sorting order the canvas has at this moment.
        canvas->SetPlaneDistance(vyxEventUIManager::GetPlaneDistance(camera, m_CameraDistance,
                                                                     canvas->GetSortingOrder()));
    }
}

void DrawnWithScreens::OnCreate() {
    m_Canvas = GetComponent<Canvas>();
    if (!m_Canvas)
        throw std::logic_error(
            fmt::format("{} has no canvas to draw with the screens.", GetObject()->GetPath()));
    m_Canvas->SetMode(CanvasMode::Camera);
    Follow();
}

// The screens' camera comes with the first screen of a scene, which may open after this.
void DrawnWithScreens::Follow() {
    const Ref<Camera> camera = vyxEventUI_Screen::GetUICamera();
    // Runs every frame, so the camera is set only when it differs.
    if (m_Canvas->GetCamera() != camera)
        m_Canvas->SetCamera(camera);
}

void OnCreateOpenUI::OnCreate() {
    if (!m_Canvas)
        m_Canvas = GetComponent<vyxEventUI_ScreenCanvas>();
    m_Canvas->OnOpenScreenEvent.Add(this, &Self::OnFirstOpen);
}

void OnCreateOpenUI::OnFirstOpen() {
    // Unsubscribes first, so that later openings, or the uncovering of this screen, do not open
    // the list again.
    m_Canvas->OnOpenScreenEvent.Remove(this, &Self::OnFirstOpen);
    StartRoutine(OpenScreens());
}

Routine OnCreateOpenUI::OpenScreens() {
    // The event comes before the open transition has begun, so the first screen waits a frame.
    // With three entries and the event in frame 10, they open in frames 11, 12 and 13.
    co_await NextFrame();
    for (const OpenUI& entry : m_OpenUI) {
        entry.ScreenObject->Open(entry.Child ? m_Canvas->GetScreenOwner() : nullptr);
        co_await NextFrame();
    }
}

}
