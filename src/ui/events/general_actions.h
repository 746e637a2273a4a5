/*
 * Declares event actions for logging, scene loading and screens. Each keeps its settings as
 * members and does its work in Run, which receives the calling event and the behaviour that can
 * carry a routine.
 */
#pragma once

#include "ui/events/vyx_event.h"
#include "ui/screens/event_ui_screen.h"

namespace Ui {

class vyxDebugLogMethod : public vyxEventScriptableMethod {
public:
    // Selects the log function that Run calls.
    enum class LogType { DEFAULT, WARNING, ERROR };

    void Run(Ref<vyxEvent> a_methodCaller, Ref<Behaviour> a_runner) override;

private:
    std::string m_logMessage;
    LogType m_messageType = LogType::DEFAULT;

    LUM_TYPE(vyxDebugLogMethod)
};

/// Replaces the current scene, behind a screen if one is named.
class vyxLoadSceneMethod : public vyxEventScriptableMethod {
public:
    void Run(Ref<vyxEvent> a_methodCaller, Ref<Behaviour> a_runner) override;

    /// The screen is not closed: it goes with the old scene.
    static Routine LoadSceneWithScreen(std::string a_destinationScene,
                                       Ref<vyxEventUI_ScreenObject> a_loadingScreen,
                                       float a_minWait);

private:
    std::string m_sceneToLoadName;
    // May be none: the scene is then loaded directly, without the minimum wait.
    Ref<vyxEventUI_ScreenObject> m_loadingScreen;
    // Counted from the start of the load, after the screen was opened, in the units of Time::Now.
    float m_minimumWaitDuration = 0;

    LUM_TYPE(vyxLoadSceneMethod)
};

class vyxOpenUIScreenMethod : public vyxEventScriptableMethod {
public:
    void Run(Ref<vyxEvent> a_methodCaller, Ref<Behaviour> a_runner) override;

protected:
    // Handed to the screen's Open as its argument.
    Ref<vyxEventUI_ScreenObject> m_Parent;
    // Must be set before Run, which uses it without a check.
    Ref<vyxEventUI_ScreenObject> m_Screen;

    LUM_TYPE(vyxOpenUIScreenMethod)
};

class vyxCloseUIScreenMethod : public vyxEventScriptableMethod {
public:
    void Run(Ref<vyxEvent> a_methodCaller, Ref<Behaviour> a_runner) override;

private:
    // Must be set before Run.
    Ref<vyxEventUI_ScreenObject> m_Screen;

    LUM_TYPE(vyxCloseUIScreenMethod)
};

}
