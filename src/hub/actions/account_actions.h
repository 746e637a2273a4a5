#pragma once

#include "ui/events/vyx_event.h"
#include "ui/screens/event_ui_screen.h"

namespace Hub {

class LoginAsGuestMethod : public vyxEventScriptableMethod {
public:
    void Run(Ref<vyxEvent> a_methodCaller, Ref<Behaviour> a_runner) override;

    LUM_TYPE(LoginAsGuestMethod)
};

/// Signs the player out and offers to sign in again. A guest is asked first.
class SignOutMethod : public vyxEventScriptableMethod {
public:
    /// Warns that signing out deletes a guest's data.
    static void AskGuest(Action<> onContinue);

    void Run(Ref<vyxEvent> a_methodCaller, Ref<Behaviour> a_runner) override;
    void Logout();

private:
    Ref<vyxEventUI_ScreenObject> m_MainMenu;
    Ref<vyxEventUI_ScreenObject> m_SignInScreen;

    LUM_TYPE(SignOutMethod)
};

}
