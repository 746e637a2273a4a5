/*
 * Runs two screens that follow an event, each closing through its own OkayButton. The first stays
 * open only when the tutorial flags ask for it, and can lead on to the nickname editor; the second
 * keeps a preference that tells whether it has been shown.
 */
#include "hub/options/post_event_screens.h"

#include "backend/login/login_manager.h"
#include "core/save/vyx_prefs.h"
#include "hub/profile/screen/profile_screen.h"
#include "ui/dialogs/vyx_dialog.h"
#include "world/tutorial/tutorial_flags.h"

LUM_DESCRIBE(Hub::Play_PostTutorial_UIScreen, Engine::Behaviour,
             Fields(m_ScreenCanvas, m_OkayButton, m_PlayerProfileUIScreenObject,
                    m_PlayMainUIScreenParent),
             Methods(OkayButton, ChangeNicknameButton))
LUM_DESCRIBE(Hub::Play_PostVLMP_UIScreen, Engine::Behaviour, Fields(m_ScreenCanvas, m_OkayButton),
             Methods(OkayButton))

namespace Hub {

using World::TutorialFlags;

void Play_PostTutorial_UIScreen::OnStart() {
    // Closes at once if the screen was not asked for or the tutorial is still running.
    if (!TutorialFlags::ShowCompletedTutorialUI || TutorialFlags::TutorialActive)
        OkayButton();
}

void Play_PostTutorial_UIScreen::OkayButton() {
    TutorialFlags::ShowCompletedTutorialUI = false;
    m_ScreenCanvas->CloseOwner();
}

void Play_PostTutorial_UIScreen::ChangeNicknameButton() {
    // Clears the flag and closes this screen first, for guests as well.
    OkayButton();
    if (LoginManager::IsGuestAccount()) {
        vyxDialog::DisplayDialog(
            "Guest account",
            "Guest accounts cannot set a nickname. Register a full account to choose a nickname.",
            "Okay", {});
        return;
    }
    m_PlayerProfileUIScreenObject->Open(m_PlayMainUIScreenParent);
    const auto profile =
        m_PlayerProfileUIScreenObject->GetAttachedScript<Play_PlayerProfile_UIScreen>();
    // The profile gets its data before the nickname editor opens on it.
    profile->Initialize(Play_PlayerProfile_Data());
    profile->OpenEditNickname();
}

bool Play_PostVLMP_UIScreen::HasShownPostVLMPScreen() {
    return vyxPrefs::GetValueOr(POST_VLMP_SCREEN_KEY, false);
}

void Play_PostVLMP_UIScreen::OnStart() {
    // Closes as it starts, and false leaves the stored preference untouched.
    OkayButton(false);
}

void Play_PostVLMP_UIScreen::OkayButton(bool SetHasShown) {
    if (SetHasShown)
        vyxPrefs::Set(POST_VLMP_SCREEN_KEY, true);
    m_ScreenCanvas->CloseOwner();
}

}
