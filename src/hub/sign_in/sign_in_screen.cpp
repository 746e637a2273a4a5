/*
 * Switches the sign-in choice between its usual buttons and a reduced set for a guest who wants
 * the comic club. The header text is saved at creation, so an override can be undone later. Both
 * exit buttons lead to one handler, where a newsfeed flag decides whether listeners are told or
 * the comic club is loaded.
 */
#include "hub/sign_in/sign_in_screen.h"

#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/newsfeed/newsfeed_flags.h"

LUM_DESCRIBE(Hub::SignIn_UIScreen, Engine::Behaviour,
             Fields(m_LaunchGameOnRegister, m_HeaderText, m_SignInButton, m_RegisterButton,
                    m_PlayGuestButton, m_ExitButton, m_ExitWCCButton, m_LoadMainMenuButton,
                    m_LoginScreen, m_LoadWrenfieldComicClub))

namespace Hub {

void SignIn_UIScreen::OnCreate() {
    m_ExitButton->OnClick.Add(this, &SignIn_UIScreen::OnExitButton_Pressed);
    m_ExitWCCButton->OnClick.Add(this, &SignIn_UIScreen::OnExitButton_Pressed);
    // Has to be read before the first override, or ResetHeaderText would bring back the override.
    m_OriginalHeaderText = m_HeaderText->GetText();
}

void SignIn_UIScreen::OverrideHeaderText(const std::string& text) {
    m_HeaderText->SetText(text);
}

void SignIn_UIScreen::SetSignInButtonActive(bool active) {
    m_SignInButton->GetObject()->SetActive(active);
}

void SignIn_UIScreen::SetRegisterButtonActive(bool active) {
    m_RegisterButton->GetObject()->SetActive(active);
}

void SignIn_UIScreen::SetPlayGuestButtonActive(bool active) {
    m_PlayGuestButton->GetObject()->SetActive(active);
}

void SignIn_UIScreen::SetGuestWCCZone(bool on) {
    // Overwrites what the single-button setters chose: on hides these four and shows the two
    // below, off does the reverse.
    for (const Ref<Button>& button :
         {m_PlayGuestButton, m_RegisterButton, m_SignInButton, m_ExitButton})
        button->GetObject()->SetActive(!on);
    for (const Ref<Button>& button : {m_ExitWCCButton, m_LoadMainMenuButton})
        button->GetObject()->SetActive(on);
    OverrideHeaderText(on ? "Login at Main Menu to Play Wrenfield Comic Club \n "
                          : "How would you like to play?");
    m_HeaderText->SetAlignment(on ? Alignment::Center : Alignment::Left);
}

void SignIn_UIScreen::OnExitButton_Pressed() {
    // With the flag off, leaving is up to the listeners of m_OnExitButton_Pressed; with it on they
    // are not told.
    if (!NewsfeedFlags::m_WrenfieldComicClubEnabled)
        return m_OnExitButton_Pressed();
    m_LoadWrenfieldComicClub->FireEvent(this);
    m_LoginScreen->Close();
}

}
