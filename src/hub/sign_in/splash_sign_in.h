#pragma once

#include "hub/sign_in/waiting_screen.h"
#include "ui/events/vyx_event.h"
#include "ui/screens/event_ui_screen.h"

namespace Engine {
class Button;
class Text;
}

namespace Hub {

/// Runs the automatic login behind the loading screen, and opens the main menu whatever comes of
/// it.
class SplashSignInMethod : public vyxEventScriptableMethod {
public:
    void Run(Ref<vyxEvent> a_methodCaller, Ref<Behaviour> a_runner) override;

private:
    void OnLoginEnded();

    Ref<vyxEventUI_ScreenObject> m_SplashScreen;
    Ref<vyxEventUI_ScreenObject> m_MainMenuScreen;
    Ref<vyxEventUI_ScreenObject> m_SignInScreen;
    WaitingScreen _LoginLoadingScreen;

    LUM_TYPE(SplashSignInMethod)
};

/// The first screen of the menu scene. A player who comes back from the game passes straight
/// through it.
class SplashScreenSignInPanel : public vyxEventUI_EnforceCanvasHierarchy {
public:
    void SignIn();

private:
    void OnStart() override;

    Ref<vyxEventUI_ScreenObject> m_MainMenuScreen;
    Ref<Text> m_LoadingText;
    Ref<Button> m_SignInButton;
    Ref<vyxEvent> m_SignInEvent;

    LUM_TYPE(SplashScreenSignInPanel)
};

}
