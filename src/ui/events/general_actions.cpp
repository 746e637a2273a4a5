/*
 * Implements the actions that an event can run: writing a log line, loading a scene, and opening
 * or closing a screen. A scene load goes straight to the scene system, or through a coroutine on
 * the runner when a loading screen is set.
 */
#include "ui/events/general_actions.h"

LUM_DESCRIBE_ENUM(Ui::vyxDebugLogMethod::LogType, DEFAULT, WARNING, ERROR)
LUM_DESCRIBE(Ui::vyxDebugLogMethod, Ui::vyxEventScriptableMethod,
             Fields(m_logMessage, m_messageType))
LUM_DESCRIBE(Ui::vyxLoadSceneMethod, Ui::vyxEventScriptableMethod,
             Fields(m_sceneToLoadName, m_loadingScreen, m_minimumWaitDuration))
LUM_DESCRIBE(Ui::vyxOpenUIScreenMethod, Ui::vyxEventScriptableMethod, Fields(m_Parent, m_Screen))
LUM_DESCRIBE(Ui::vyxCloseUIScreenMethod, Ui::vyxEventScriptableMethod, Fields(m_Screen))

namespace Ui {

namespace {

/// The fraction at which a held scene is ready to take over.
constexpr float ReadyFraction = 0.9f;

}

// An action run directly has no caller, so the name is left empty. An event named Start with the
// message hi logs "Start Event: hi".
void vyxDebugLogMethod::Run(Ref<vyxEvent> a_methodCaller, Ref<Behaviour>) {
    const std::string text =
        fmt::format("{} Event: {}", a_methodCaller ? a_methodCaller->GetName() : "", m_logMessage);
    switch (m_messageType) {
    case LogType::DEFAULT:
        return Log::Info(text);
    case LogType::WARNING:
        return Log::Warning(text);
    case LogType::ERROR:
        return Log::Error(text);
    }
}

// The runner is needed just for the loading screen's routine; the direct load ignores the minimum
// wait.
void vyxLoadSceneMethod::Run(Ref<vyxEvent>, Ref<Behaviour> a_runner) {
    if (m_loadingScreen)
        a_runner->StartRoutine(
            LoadSceneWithScreen(m_sceneToLoadName, m_loadingScreen, m_minimumWaitDuration));
    else
        Scenes::Load(m_sceneToLoadName);
}

// Takes its arguments by value, as the coroutine goes on after the call that started it has
// returned.
Routine vyxLoadSceneMethod::LoadSceneWithScreen(std::string a_destinationScene,
                                                Ref<vyxEventUI_ScreenObject> a_loadingScreen,
                                                float a_minWait) {
    if (a_loadingScreen)
        a_loadingScreen->Open();
    const double start = Time::Now();
    const SceneLoad load = Scenes::Load(a_destinationScene);
    // Held from the start, so that the new scene cannot take over before the loop below lets it.
    load.SetHeld(true);
    while (!load.IsDone()) {
        // Both must hold: with a wait of 2 s, a scene ready after 0.5 s is still held until more
        // than 2 s have passed.
        if (load.GetFraction() >= ReadyFraction && Time::Now() - start > a_minWait)
            load.SetHeld(false);
        co_await NextFrame();
    }
}

void vyxOpenUIScreenMethod::Run(Ref<vyxEvent>, Ref<Behaviour>) {
    m_Screen->Open(m_Parent);
}

void vyxCloseUIScreenMethod::Run(Ref<vyxEvent>, Ref<Behaviour>) {
    m_Screen->Close();
}

}
