/*
 * Runs the main menu: it fits the buttons and objects to the login state and opens the screens
 * behind them. `UpdateSelectables` is the centre, called when the menu is enabled or opened, when
 * the save system is ready and after signing out. It picks the logged out, guest or logged in
 * flags and `ApplyLoginState` applies them to the lists wired in content. `m_hasOpenedNewsfeed`
 * and `hasCalledPlayEvent` hold back repeated openings and are cleared as the menu comes back.
 */
#include "hub/main_menu/main_menu_screen.h"

#include "backend/login/login_manager.h"
#include "backend/server/r2u_server_manager.h"
#include "core/vyx_application.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/widgets/button.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/ar_scanner/ar_launcher.h"
#include "hub/audio/audio_manager.h"
#include "hub/newsfeed/newsfeed_flags.h"
#include "hub/newsfeed/newsfeed_screen.h"
#include "hub/options/options_screen.h"
#include "hub/presentation/presentation_menu.h"
#include "hub/profile/portraits/avatar_portrait_creator.h"
#include "hub/sign_in/account_widgets.h"
#include "hub/sign_in/load_data_error_panel.h"
#include "hub/sign_in/sign_in_screen.h"
#include "hub/summer_reading/check_in_screen.h"
#include "world/alerts/user_alert_controller.h"

LUM_DESCRIBE_RECORD(Hub::MenuSceneObject,
                    Fields(SceneObject, ActiveIfLoggedOut, ActiveIfGuest, ActiveIfLoggedIn))
LUM_DESCRIBE_RECORD(Hub::MenuSelectable, Fields(Selectable, InteractableIfLoggedOut,
                                                InteractableIfGuest, InteractableIfLoggedIn))
LUM_DESCRIBE(Hub::MainMenuScreen, Engine::Behaviour,
             Fields(m_ScreenCanvas, m_PlayEvent, m_FeedEvent, m_GroupsBoardEvent,
                    m_PresentationMenuEvent, m_SignInScreen, m_LoginErrorScreenObject,
                    m_RegisterScreenObject, m_SummerReadingCheckInObject, m_EReaderObject,
                    m_SceneObjects, m_Selectables, m_UpdateName, m_ARScannerButton, m_QuitButton,
                    m_SettingsButton, m_Music, m_AvatarPortrait, m_ARLoadingScreen,
                    m_RecoveryAddress),
             Methods(OnPlayPressed, OnVisitPressed, OnNewsfeedPressed, OnReadAloudPressed,
                     OnGroupsBoardPressed, OnCheckInPressed, OnDownloadReportButton,
                     OnFreeBooksPressed, OnCustomerServicePressed, OnSignOutPressed,
                     OnPrivacyPolicyPressed, OnRecoverPressed, ConfirmQuitPressed,
                     OnGuestMigrationRequested, SetSelectablesState))

namespace Hub {

namespace {

void OpenWebPage(const std::string& address) {
    // An address without a colon is a path on the game's own server and gets its base put in
    // front; "/privacy" is such a path. One with a scheme, such as "https:" or "mailto:", is
    // opened as it stands.
    const bool isOwnPage = address.find(':') == std::string::npos;
    VyxApplication::OpenURLInNewTab(isOwnPage ? R2UServerManager::AWSURL() + address : address);
}

}

void MainMenuScreen::OnCreate() {
    m_ScreenCanvas->OnOpenScreenEvent.Add(this, &MainMenuScreen::UpdateSelectables);
    SaveSystem::FireOnInitialised({this, &MainMenuScreen::UpdateSelectables});
    SaveSystem::SubscribeToProvideLoginErrorPanelRequest(
        {this, &MainMenuScreen::OnSaveSystemLoadDataErrorPanel_Requested});
    AudioManager::WhenInitialized({this, &MainMenuScreen::StartMusic});
    // Takes the portrait that exists now, then listens for later ones, so one made before the menu
    // is not missed.
    OnPortraitUpdated(AvatarPortraitCreator::GetPortrait());
    AvatarPortraitCreator::OnPortraitCreated.Add(this, &MainMenuScreen::OnPortraitUpdated);
    m_ARScannerButton->OnClick.Add(this, &MainMenuScreen::OnARScannerButton_Clicked);
    // Built here because the scanner button's handler uses the launcher without checking it.
    m_ARLauncher = std::make_shared<MainMenuARLauncher>(m_ScreenCanvas, m_SignInScreen,
                                                        m_ARLoadingScreen, m_RegisterScreenObject);
    m_QuitButton->GetObject()->SetActive(false);
}

void MainMenuScreen::OnStart() {
    LoginManager::RegisterToProvideMainMenuGuestMigration(
        {this, &MainMenuScreen::OnGuestMigrationRequested});
    OpenNewsfeedFirst();
}

void MainMenuScreen::OnEnable() {
    UpdateSelectables();
    // Without this the play and join buttons would do nothing once the player is back from the
    // world.
    hasCalledPlayEvent = false;
}

void MainMenuScreen::OnDisable() {
    SaveSystem::UnsubscribeFromFireOnInitialised({this, &MainMenuScreen::UpdateSelectables});
}

// Withdraws the callbacks bound to this object that were handed to the save system and the login
// manager, which could otherwise call a menu that is gone.
void MainMenuScreen::OnDestroy() {
    SaveSystem::UnsubscribeToProvideLoginErrorPanelRequest(
        {this, &MainMenuScreen::OnSaveSystemLoadDataErrorPanel_Requested});
    LoginManager::ClearRequestGuestAccountMigrationScreenCache();
}

void MainMenuScreen::StartMusic() {
    AudioManager::Instance()->PlayMusic(m_Music);
    // Players who get the newsfeed first have the music disabled again right after it is started.
    if (LoginManager::IsOpenNewsfeedOnPlay())
        AudioManager::Instance()->DisableMusic();
}

// Also lets the newsfeed open first once more, as the login state may have changed.
void MainMenuScreen::UpdateSelectables() {
    m_hasOpenedNewsfeed = false;
    if (!LoginManager::IsLoggedIn()) {
        ApplyLoginState(&MenuSceneObject::ActiveIfLoggedOut,
                        &MenuSelectable::InteractableIfLoggedOut);
        if (const Ref<Play_PresentationMenu_UIScreen> menu =
                Play_PresentationMenu_UIScreen::Instance())
            menu->Close();
    } else {
        // Logged in and online is a full account; logged in but not online is treated as a guest.
        // Until the first load is complete neither set is applied, and the buttons keep their
        // state until the save system's callback runs this again.
        if (SaveSystem::IsInitialLoadComplete() && LoginManager::IsOnline())
            ApplyLoginState(&MenuSceneObject::ActiveIfLoggedIn,
                            &MenuSelectable::InteractableIfLoggedIn);
        else if (SaveSystem::IsInitialLoadComplete())
            ApplyLoginState(&MenuSceneObject::ActiveIfGuest, &MenuSelectable::InteractableIfGuest);
        if (m_PresentationMenuEvent)
            m_PresentationMenuEvent->FireEvent(this);
    }
    m_UpdateName->UpdateText();
    // Switching objects on and off and changing the name alters what the layout has to place, so
    // it is rebuilt last.
    Layout::Rebuild(GetObject());
}

// The member pointers choose which column of the wired tables to read, so both have to be for the
// same login state. With the guest pair, an entry whose `ActiveIfGuest` is false is hidden.
// Entries with an empty reference are skipped.
void MainMenuScreen::ApplyLoginState(bool MenuSceneObject::* isActive,
                                     bool MenuSelectable::* isInteractable) {
    for (const MenuSceneObject& entry : m_SceneObjects) {
        if (entry.SceneObject)
            entry.SceneObject->SetActive(entry.*isActive);
    }
    for (const MenuSelectable& entry : m_Selectables) {
        if (entry.Selectable)
            entry.Selectable->SetInteractable(entry.*isInteractable);
    }
}

// Shows the logged out set of objects, then overrides the interactable state of every wired
// control with the argument. It lasts until the next `UpdateSelectables` that applies a state.
void MainMenuScreen::SetSelectablesState(bool a_InteractableState) {
    ApplyLoginState(&MenuSceneObject::ActiveIfLoggedOut, &MenuSelectable::InteractableIfLoggedOut);
    for (const MenuSelectable& entry : m_Selectables) {
        if (entry.Selectable)
            entry.Selectable->SetInteractable(a_InteractableState);
    }
}

// A null portrait hides the image, which `OnSignOutPressed` relies on to clear it.
void MainMenuScreen::OnPortraitUpdated(Ref<Sprite> a_Portrait) {
    m_AvatarPortrait->SetSprite(a_Portrait);
    m_AvatarPortrait->GetObject()->SetActive(bool(a_Portrait));
}

// Opens the screen with the menu's own screen as the argument, and returns the opened canvas so
// that callers can reach its script.
Ref<vyxEventUI_ScreenCanvas> MainMenuScreen::OpenChild(Ref<vyxEventUI_ScreenObject> screen) {
    return screen->Open(m_ScreenCanvas->GetScreenOwner());
}

Ref<SignIn_UIScreen> MainMenuScreen::OpenSignIn() {
    return OpenChild(m_SignInScreen)->GetAttachedScript<SignIn_UIScreen>();
}

// The answer goes back through the reference parameter, which is how the save system receives the
// panel it asked for.
void MainMenuScreen::OnSaveSystemLoadDataErrorPanel_Requested(Ref<ILoadDataErrorPanel>& panel) {
    panel = OpenChild(m_LoginErrorScreenObject)->GetAttachedScript<LoadDataErrorPanel>();
}

void MainMenuScreen::OnGuestMigrationRequested() {
    OpenChild(m_RegisterScreenObject);
}

// True tells `OnPlayPressed` that the press is spent. It happens once until `UpdateSelectables`
// clears the flag, and not for guests or players who are offline.
bool MainMenuScreen::OpenNewsfeedFirst() {
    if (!LoginManager::IsOpenNewsfeedOnPlay() || m_hasOpenedNewsfeed || !LoginManager::IsOnline())
        return false;
    // Has to come before the opening, since it applies to the next one.
    Play_Newsfeed_UIScreen::ShowNewsfeedFirstExitButtonOnNextOpen();
    OnNewsfeedPressed();
    // Set after the opening, because an `UpdateSelectables` that ran during it would clear the
    // flag again.
    m_hasOpenedNewsfeed = true;
    return true;
}

void MainMenuScreen::OnNewsfeedPressed() {
    if (LoginManager::IsLoggedIn()) {
        World::UserAlertController::Instance()->ManuallyCheckAlerts();
        if (m_FeedEvent)
            m_FeedEvent->FireEvent(this);
    } else {
        OpenSignIn();
    }
    // Recorded even when the player was sent to sign in instead.
    AdobeAnalyticsActions::OnMenuOpen("newsfeed");
}

void MainMenuScreen::OnReadAloudPressed() {
    // The mode is set first, so that the newsfeed finds it when it opens.
    NewsfeedFlags::SetToReadAloudNewsfeed();
    OnNewsfeedPressed();
}

void MainMenuScreen::OnGroupsBoardPressed() {
    if (!LoginManager::IsLoggedIn())
        OpenSignIn();
    else if (m_GroupsBoardEvent)
        m_GroupsBoardEvent->FireEvent(this);
}

void MainMenuScreen::OnCheckInPressed() {
    OpenChild(m_SummerReadingCheckInObject);
}

void MainMenuScreen::OnDownloadReportButton() {
    OnCheckInPressed();
    // The screen is opened before its script is asked for. If there is no such script, the player
    // simply stays on the tab that opened.
    if (const auto checkIn =
            m_SummerReadingCheckInObject->GetAttachedScript<Play_SummerReadingCheckIn>())
        checkIn->GoToReadingReportTab();
}

void MainMenuScreen::OnFreeBooksPressed() {
    // Opened without the menu as its parent, unlike the screens that go through `OpenChild`.
    m_EReaderObject->Open();
}

void MainMenuScreen::OnARScannerButton_Clicked() {
    StartRoutine(m_ARLauncher->TryLaunchAR());
}

void MainMenuScreen::OnCustomerServicePressed() {
    // The flag is raised first, as invoking the button's click runs its listeners just as a real
    // press would.
    Play_Options_UIScreen::SetLoadDirectlyIntoHelp(true);
    m_SettingsButton->OnClick();
}

// The logout comes first, since `UpdateSelectables` reads the login state to choose what to show.
// The portrait is not part of that state and is cleared separately.
void MainMenuScreen::OnSignOutPressed() {
    LoginManager::Logout();
    UpdateSelectables();
    OnPortraitUpdated({});
}

void MainMenuScreen::OnPrivacyPolicyPressed(const std::string& a_URL) {
    OpenWebPage(a_URL);
}

void MainMenuScreen::OnRecoverPressed() {
    OpenWebPage(m_RecoveryAddress);
}

void MainMenuScreen::ConfirmQuitPressed() {
    Application::RequestQuit();
}

}
