#pragma once

#include "ui/events/vyx_event.h"
#include "ui/screens/event_ui_screen.h"

namespace Engine {
class Button;
class Text;
}

namespace Hub {

/// The choice between signing in, registering and playing as a guest.
class SignIn_UIScreen : public Behaviour {
public:
    Event<> m_OnExitButton_Pressed;

    /// Whether a new account goes straight on into the game.
    bool IsLaunchGameOnRegister() const { return m_LaunchGameOnRegister; }
    void SetLaunchGameOnRegister(bool launch) { m_LaunchGameOnRegister = launch; }

    void OverrideHeaderText(const std::string& text);
    void ResetHeaderText() { OverrideHeaderText(m_OriginalHeaderText); }
    void SetSignInButtonActive(bool active);
    void SetRegisterButtonActive(bool active);
    void SetPlayGuestButtonActive(bool active);
    /// A guest who wants the comic club from an island is sent to the main menu to sign in.
    void SetGuestWCCZone(bool on);

    void OnExitButton_Pressed();

private:
    void OnCreate() override;

    bool m_LaunchGameOnRegister = true;
    std::string m_OriginalHeaderText;
    Ref<Text> m_HeaderText;
    Ref<Button> m_SignInButton;
    Ref<Button> m_RegisterButton;
    Ref<Button> m_PlayGuestButton;
    Ref<Button> m_ExitButton;
    Ref<Button> m_ExitWCCButton;
    Ref<Button> m_LoadMainMenuButton;
    Ref<vyxEventUI_ScreenObject> m_LoginScreen;
    Ref<vyxEvent> m_LoadWrenfieldComicClub;

    LUM_TYPE(SignIn_UIScreen)
};

}
