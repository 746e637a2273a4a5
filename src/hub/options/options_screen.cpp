/*
 * Shows the stored settings when the screen opens and writes each change straight back to the
 * audio manager or the preferences. What a visitor may do depends on the scene and on whether they
 * are a member, a guest or signed out. Two statics outlive a single opening: the first screen
 * opened, and a flag that makes the screen open on its help. Deleting an account runs from a
 * question through a request to a final dialog that signs the player out.
 */
#include "hub/options/options_screen.h"

#include "backend/login/login_manager.h"
#include "backend/models/player_models.h"
#include "backend/server/r2u_server_manager.h"
#include "core/files/vyx_file_cache.h"
#include "core/save/vyx_prefs.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/audio/audio_manager.h"
#include "hub/server_browser/server_browser.h"
#include "network/manager/network_manager.h"
#include "ui/dialogs/vyx_dialog.h"
#include "world/session/island_model.h"

LUM_DESCRIBE(Hub::Play_Options_UIScreen, Engine::Behaviour,
             Fields(m_ScreenCanvas, m_LoadingSpinner, m_MusicSlider, m_SFXSlider, m_ChatToggle,
                    m_MainMenuSceneName, m_MainMenuCurrentRoom, m_ServerButton,
                    m_OnServerButtonPressed, m_OnServerButtonPressedAsGuest, m_HelpMenu,
                    m_QuitButton, m_DeleteAccountButton),
             Methods(SetMusicVolume, SetSFXVolume, SetChatEnabled, ToggleHelpMenu, ClearCache,
                     DeleteAccountClicked))

namespace Hub {

namespace {

constexpr const char* DeleteHeader = "Delete Account";

}

bool Play_Options_UIScreen::GetChatEnabled() {
    if (!LoginManager::IsLoggedIn())
        return false;
    // The first read for a signed-in player stores the default, so asking for the setting also
    // writes it. The false below is only the fallback if no value can be read back.
    if (!vyxPrefs::HasKey(ENABLE_CHAT_KEY))
        vyxPrefs::Set(ENABLE_CHAT_KEY, true, StorageVisiblity::Private);
    return vyxPrefs::GetValueOr(ENABLE_CHAT_KEY, false);
}

void Play_Options_UIScreen::SetChatEnabled(bool enabled) {
    // With nothing stored the fallback is the opposite of the wanted value, so it never matches
    // and the choice is saved. A value equal to the stored one stops here, with no analytics and
    // no event.
    if (!LoginManager::IsLoggedIn() || vyxPrefs::GetValueOr(ENABLE_CHAT_KEY, !enabled) == enabled)
        return;
    vyxPrefs::Set(ENABLE_CHAT_KEY, enabled);
    AdobeAnalyticsActions::OnToggleChatEnabled(enabled);
    EnableChatToggled(enabled);
}

void Play_Options_UIScreen::SetLoadDirectlyIntoHelp(bool directly) {
    LoadDirectlyIntoHelp = directly;
    // A screen that has been opened before switches to its help at once. Otherwise the flag waits
    // for OnScreenOpen.
    if (directly && Instance)
        Instance->ToggleHelpMenu(true);
}

void Play_Options_UIScreen::OnCreate() {
    m_ScreenCanvas->OnOpenScreenEvent.Add(this, &Self::OnScreenOpen);
    m_ServerButton->OnClick.Add(this, &Self::OnServerButtonClicked);
}

void Play_Options_UIScreen::OnScreenOpen() {
    if (!Instance)
        Instance = this;
    const bool isInMainMenu = Scenes::GetActive()->GetName() == m_MainMenuSceneName;
    const bool isMember = LoginManager::IsLoggedIn() && !LoginManager::IsGuestAccount();

    m_MusicSlider->SetValueQuietly(AudioManager::Instance()->GetMusicVolumeSetting());
    m_SFXSlider->SetValueQuietly(AudioManager::Instance()->GetSFXVolume());
    m_ChatToggle->SetOnQuietly(GetChatEnabled());
    m_ChatToggle->SetInteractable(isMember);
    // Deleting is offered to members only, and only from the main menu.
    m_DeleteAccountButton->SetInteractable(isMember && isInMainMenu);

    m_MainMenuCurrentRoom->GetObject()->SetActive(!isInMainMenu);
    m_ServerButton->GetObject()->SetActive(!isInMainMenu);
    if (!isInMainMenu) {
        // A guest, or a member whom the game server could not take, plays in no room at all.
        const Ref<NetworkManager> network = NetworkManager::Instance();
        const std::string room = network ? network->GetRoomName() : "";
        m_MainMenuCurrentRoom->SetText(
            room.empty() ? "You are playing on your own"
                         : "You are in " + World::IslandModelList::Instance().GetRoomLabel(room));
    }
    // Without the flag this hides a help menu left open from last time, and since the flag is
    // already off it does not press quit.
    ToggleHelpMenu(LoadDirectlyIntoHelp);
}

void Play_Options_UIScreen::SetMusicVolume(float volume) {
    AudioManager::Instance()->SetMusicVolumeSetting(volume);
}

void Play_Options_UIScreen::SetSFXVolume(float volume) {
    AudioManager::Instance()->SetSFXVolume(volume);
}

void Play_Options_UIScreen::OnServerButtonClicked() {
    const bool isGuest = LoginManager::IsGuestAccount();
    // Set before the event fires, so that whatever the event opens can already read it. A guest's
    // press leaves it alone.
    if (!isGuest)
        Play_ServerBrowser_UIScreen::OpenedFromOptions = true;
    if (const Ref<vyxEvent> event =
            isGuest ? m_OnServerButtonPressedAsGuest : m_OnServerButtonPressed)
        event->FireEvent(this);
}

void Play_Options_UIScreen::ToggleHelpMenu(bool active) {
    m_HelpMenu->SetActive(active);
    // Closing the help closes the whole screen only when it was opened for the help. The exchange
    // clears the flag, so this happens once, and it is not reached while the help is being shown.
    if (!active && std::exchange(LoadDirectlyIntoHelp, false))
        m_QuitButton->OnClick();
}

void Play_Options_UIScreen::ClearCache() {
    if (VyxFileCache::ClearCache()) {
        Log::Info("Successfully cleared cache");
        vyxDialog::DisplayDialog("Success", "Download cache has been cleared", "Okay", {});
    } else {
        Log::Info("Failed to clear cache");
        // A failure is never shown as a success: the child is told that it did not work.
        vyxDialog::DisplayDialog(
            "Oops!", "The saved pictures and sounds could not be cleared. Try again soon.", "OK",
            {});
    }
}

void Play_Options_UIScreen::DeleteAccountClicked() {
    // Nothing is sent until "Yes" is pressed.
    vyxDialog::DisplayDialog(
        DeleteHeader,
        "Are you sure you want to delete your account? <color=\"#FF0000\">This cannot be undone.</color>",
        "Yes", {this, &Self::DeleteUserAccount}, "No", {});
}

void Play_Options_UIScreen::DeleteUserAccount() {
    m_LoadingSpinner->SetActive(true);
    SendRequest<HttpServerRequest_Misc_DeleteAccount>({this, &Self::OnUserAccountDeleted});
}

void Play_Options_UIScreen::OnUserAccountDeleted(const ServerRequest&,
                                                 const ServerResponse& response) {
    // Hidden before the answer is looked at, so the spinner goes on failure too.
    m_LoadingSpinner->SetActive(false);
    if (!response->As<HttpServerResponse_Misc_DeleteAccount>()) {
        vyxDialog::DisplayDialog(DeleteHeader,
                                 "Failed to delete user account - please try again later.");
        return;
    }
    // Stops a second request while the dialog is up. The player stays signed in until "OK" is
    // pressed.
    m_DeleteAccountButton->SetInteractable(false);
    vyxDialog::DisplayDialog(
        DeleteHeader,
        "Your account will be deleted by our team in the next 30 days. Thank you for playing Lumtree!",
        "OK", &LoginManager::Logout);
}

}
