/*
 * Fits parts of the interface to who is playing: controls are switched for guests, the player's
 * name is shown, and a guest is reminded to register. The switches and the name read the login
 * state again whenever they are refreshed, for instance when their screen opens. The reminder
 * checks it on every frame, and measures its wait from a time that all its instances share. The
 * last widget only sets fixed anchors and a pivot.
 */
#include "hub/sign_in/account_widgets.h"

#include "backend/login/login_manager.h"
#include "backend/server/r2u_server_manager.h"
#include "core/events/component_extentions.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/widget.h"
#include "hub/profile/names/nickname_manager.h"
#include "ui/dialogs/vyx_dialog.h"

LUM_DESCRIBE(Hub::DisableIfGuestAccount, Engine::Behaviour,
             Fields(m_eventCanvas, m_DisableIfGuest, m_EnableIfGuest, m_SetActiveIfGuest,
                    m_SetInactiveIfGuest))
LUM_DESCRIBE(Hub::UpdateTextWithLocalUsername, Ui::vyxEventUI_EnforceCanvasHierarchy,
             Fields(m_Text))
LUM_DESCRIBE(Hub::RegisterAccountPrompt, Engine::Behaviour,
             Fields(m_RegistrationUI, m_TimeToShowPrompt))
LUM_DESCRIBE(Hub::ViewportHack, Engine::Behaviour)
LUM_START_UP(BeforeFirstScene, [] {
    // The handler is static, so one subscription serves the prompts of every scene.
    Backend::LoginManager::SubscribeOnLogout(&Hub::RegisterAccountPrompt::CountAfresh);
})

namespace Hub {

void DisableIfGuestAccount::OnCreate() {
    if (!m_eventCanvas)
        return;
    m_eventCanvas->OnOpenScreenEvent.Add(this, &DisableIfGuestAccount::UpdateSelectables);
    // Also done at once, so the controls are right before the screen's next opening.
    UpdateSelectables();
}

void DisableIfGuestAccount::OnEnable() {
    if (!m_eventCanvas)
        UpdateSelectables();
}

// For a guest, the first and last lists go off and the two between go on; for a member it is the
// reverse.
void DisableIfGuestAccount::UpdateSelectables() {
    const bool isGuest = LoginManager::IsGuestAccount();
    for (const Ref<Widget>& control : m_DisableIfGuest)
        control->SetInteractable(!isGuest);
    for (const Ref<Widget>& control : m_EnableIfGuest)
        control->SetInteractable(isGuest);
    for (const Ref<SceneObject>& object : m_SetActiveIfGuest)
        object->SetActive(isGuest);
    for (const Ref<SceneObject>& object : m_SetInactiveIfGuest)
        object->SetActive(!isGuest);
}

void UpdateTextWithLocalUsername::OnCreate() {
    BaseAwake();
    UpdateText();
}

void UpdateTextWithLocalUsername::OnEnable() {
    m_ScreenCanvas = GetComponentInParent<vyxEventUI_ScreenCanvas>();
    // Made at each enabling and removed at each disabling, so the handlers do not pile up.
    if (m_ScreenCanvas)
        m_ScreenCanvas->OnOpenScreenEvent.Add(this, &UpdateTextWithLocalUsername::UpdateText);
}

void UpdateTextWithLocalUsername::OnDisable() {
    if (m_ScreenCanvas)
        m_ScreenCanvas->OnOpenScreenEvent.RemoveAllOf(this);
}

void UpdateTextWithLocalUsername::UpdateText() {
    GetComponentIfNull(this, m_Text);
    const std::shared_ptr<User> user = R2UServerManager::GetUser();
    // The user name stands in until the nickname arrives, and stays if there is none.
    m_Text->SetText(user ? user->UserName() : "Not signed in");
    if (!user)
        return;
    const auto show = [this, user](const ModeratedText& nickname, bool) {
        // Drops an answer for a player who has since signed out or been replaced. The capture
        // keeps that user alive, so a new one cannot have the same address.
        if (user == R2UServerManager::GetUser() && nickname && !nickname->empty())
            m_Text->SetText(*nickname);
    };
    NicknameManager::GetPlayerNickname(user->UserName(), {this, show});
}

void RegisterAccountPrompt::OnFrame() {
    // A member needs no reminder, and nothing here switches the component on again.
    if (!LoginManager::IsGuestAccount())
        SetEnabled(false);
    else if (Time::Now() - m_LastTimePromptShown > m_TimeToShowPrompt)
        ShowPrompt();
}

void RegisterAccountPrompt::ShowPrompt() {
    // A screen that went with an earlier scene still counts as open, but has no canvas.
    if (m_PromptShowing || (m_RegistrationUI->IsOpen() && m_RegistrationUI->GetUIScreenCanvas()))
        return;
    m_PromptShowing = true;
    vyxDialog::DisplayDialog("Register Your Account!", "Upgrade your GUEST account!", "No Thanks",
                             {this, &RegisterAccountPrompt::CloseWithoutRegistration},
                             "Create Account",
                             {this, &RegisterAccountPrompt::DisplayRegistrationUI});
}

void RegisterAccountPrompt::DisplayRegistrationUI() {
    Log::Warning("[Register Prompt] Displaying registration UI...");
    LoginManager::InitiateGuestMigrationProcess();
    // Unlike a refusal, this does not restart the wait, so from here on only an open registration
    // screen holds the prompt back.
    m_PromptShowing = false;
}

void RegisterAccountPrompt::CloseWithoutRegistration() {
    Log::Warning("[Register Prompt] Continuing without registration...");
    m_PromptShowing = false;
    // The wait counts from the refusal, not from the dialog's appearance: with 500 seconds, a "No
    // Thanks" at 620 brings the next prompt after 1120.
    m_LastTimePromptShown = Time::Now();
}

void RegisterAccountPrompt::CountAfresh() {
    m_LastTimePromptShown = Time::Now();
}

void ViewportHack::OnStart() {
    const Ref<RectTransform> rect = GetRect();
    rect->SetAnchorMin({1, 0});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
}

}
