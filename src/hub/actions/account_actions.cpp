/*
 * Lets scripted events switch to a guest account or sign the player out. Both ways of signing out
 * end in Logout: a registered player gets there directly, a guest through the continue button of
 * the warning dialog.
 */
#include "hub/actions/account_actions.h"

#include "backend/login/login_manager.h"
#include "ui/dialogs/vyx_dialog.h"

LUM_DESCRIBE(Hub::LoginAsGuestMethod, Ui::vyxEventScriptableMethod)
LUM_DESCRIBE(Hub::SignOutMethod, Ui::vyxEventScriptableMethod, Fields(m_MainMenu, m_SignInScreen))

namespace Hub {

void LoginAsGuestMethod::Run(Ref<vyxEvent>, Ref<Behaviour>) {
    // The old details go first, so the deletion comes before anything the new guest account
    // stores.
    LoginManager::DeleteUserDetailsLocal();
    LoginManager::CreateGuestAccount();
}

void SignOutMethod::AskGuest(Action<> onContinue) {
    // Cancel carries an empty action, so the guest stays signed in.
    vyxDialog::DisplayDialog("Are you sure?",
                             "Signing out of a GUEST account will delete your data. You can "
                             "upgrade your account from the main menu.",
                             "Continue Sign Out", std::move(onContinue), "Cancel", {});
}

void SignOutMethod::Run(Ref<vyxEvent>, Ref<Behaviour>) {
    if (LoginManager::IsGuestAccount())
        AskGuest({this, &SignOutMethod::Logout});
    else
        Logout();
}

void SignOutMethod::Logout() {
    LoginManager::Logout();
    m_SignInScreen->Open(m_MainMenu);
}

}
