/*
 * Switches the menu room between its views by enabling one camera at a time, and reports when a
 * view is left and when the blend into the next has settled. The chosen view is static while the
 * cameras belong to a scene's manager, so a change made with no manager present is only recorded,
 * and the next manager applies it in OnCreate. Each change starts a routine that polls the camera
 * director until blending ends and then fires the enter event.
 */
#include "minigames/word_puzzles/spy_hunt/menu_camera_manager.h"

#include "engine/animation/clip/clip_player.h"
#include "engine/input/input.h"
#include "engine/render/virtual_camera/camera_director.h"

LUM_DESCRIBE_ENUM(KarvexHunt::MenuCameraManager::State, PreStart, Start, Terminal, Globe)
LUM_DESCRIBE(KarvexHunt::MenuCameraManager, Engine::Behaviour,
             Fields(brain, preStartCamera, startCamera, terminalCamera, globeCamera, OnStartEnter,
                    OnTerminalEnter, OnGlobeEnter, OnStartExit, OnTerminalExit, OnGlobeExit),
             Watched(CheckingForBlend))
LUM_DESCRIBE(KarvexHunt::BackToMain, Engine::Behaviour, Methods(OnPress))
LUM_DESCRIBE(KarvexHunt::GlobeBackButton, Engine::Behaviour, Fields(mainCamera, globeToTerminal),
             Methods(OnButtonPressed))

namespace KarvexHunt {
namespace {

using CameraState = MenuCameraManager::State;

/// Developer keys of the main keyboard's digits, one for each view.
constexpr std::pair<Key, CameraState> ViewKeys[] = {{Key::Digit1, CameraState::PreStart},
                                                    {Key::Digit2, CameraState::Start},
                                                    {Key::Digit3, CameraState::Terminal},
                                                    {Key::Digit4, CameraState::Globe}};

}

// The order matters: the exit event fires while currentState still names the old view, and the new
// state is stored before the blend watch starts, since the watch reads it to choose its enter
// event.
void MenuCameraManager::SetCurrentState(CameraState state) {
    if (state == currentState)
        return;
    const Ref<MenuCameraManager> manager = s_Instance;
    if (manager) {
        if (Event<>* exit = manager->ExitEventOf(currentState))
            (*exit)();
        manager->CameraOf(currentState)->SetEnabled(false);
    }
    currentState = state;
    if (manager) {
        manager->CameraOf(state)->SetEnabled(true);
        manager->CheckForBlendFinish();
    }
}

void MenuCameraManager::OnCreate() {
    if (s_Instance) {
        Destroy(GetObject());
        return;
    }
    // Every camera goes off before the current one goes on, so whatever the scene had enabled
    // cannot compete with the remembered view. The blend check then fires that view's enter event
    // even though no change took place.
    s_Instance = this;
    for (CameraState state :
         {CameraState::PreStart, CameraState::Start, CameraState::Terminal, CameraState::Globe})
        CameraOf(state)->SetEnabled(false);
    CameraOf(currentState)->SetEnabled(true);
    CheckForBlendFinish();
}

void MenuCameraManager::OnDestroy() {
    // A duplicate destroyed by OnCreate also comes through here, and must not clear the pointer to
    // the manager that stays.
    if (s_Instance == Ref<MenuCameraManager>(this))
        s_Instance = nullptr;
}

void MenuCameraManager::OnFrame() {
    for (const auto& [key, state] : ViewKeys) {
        if (Input::WasPressed(key))
            SetCurrentState(state);
    }
}

void MenuCameraManager::CheckForBlendFinish() {
    StartRoutine(WatchBlend());
}

Routine MenuCameraManager::WatchBlend() {
    // One watch at a time. If the view goes from Start to Terminal during a blend, the running
    // watch carries on and fires only the enter event of Terminal, because it reads currentState
    // at the end.
    if (CheckingForBlend)
        co_return;
    CheckingForBlend = true;
    // Waiting a frame before the first test gives the director time to notice the newly enabled
    // camera and begin its blend.
    co_await NextFrame();
    while (brain->IsBlending())
        co_await NextFrame();
    if (Event<>* enter = EnterEventOf(currentState))
        (*enter)();
    CheckingForBlend = false;
}

Ref<Viewpoint> MenuCameraManager::CameraOf(CameraState state) const {
    // Indexed by the enum's value, so this order must match State; the two event tables below rely
    // on it too. PreStart has a null entry there because it has no events.
    const Ref<Viewpoint> cameras[] = {preStartCamera, startCamera, terminalCamera, globeCamera};
    return cameras[int(state)];
}

Event<>* MenuCameraManager::EnterEventOf(CameraState state) {
    Event<>* events[] = {nullptr, &OnStartEnter, &OnTerminalEnter, &OnGlobeEnter};
    return events[int(state)];
}

Event<>* MenuCameraManager::ExitEventOf(CameraState state) {
    Event<>* events[] = {nullptr, &OnStartExit, &OnTerminalExit, &OnGlobeExit};
    return events[int(state)];
}

void GlobeBackButton::OnButtonPressed() {
    if (mainCamera->IsPlaying())
        return;
    mainCamera->SetSpeed(-1);
    mainCamera->Play(globeToTerminal);
    // Starting at the end with speed -1 makes the clip run from 1 back to 0.
    mainCamera->SetNormalizedTime(1);
}

}
