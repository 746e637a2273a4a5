/*
 * Takes the player from the main menu into the AR scanner scene, and shows the reward there.
 * TryLaunchAR is a routine that waits, frame by frame, for AR support, a full account, the loaded
 * save and the read instructions, in that order. Buttons and dialogs don't drive it directly: they
 * change state that it polls, and a cleared m_LaunchInProgress makes its next wait clean up and
 * stop. The loading screen relays its buttons as events, and the reward screen is filled by
 * Initialize and emptied again when its canvas closes.
 */
#include "hub/ar_scanner/ar_launcher.h"

#include "avatar/parts/textured_components.h"
#include "backend/login/login_manager.h"
#include "backend/save/save_system.h"
#include "engine/platform/image_tracker.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/ar_scanner/ar_scanner_controller.h"
#include "hub/sign_in/sign_in_screen.h"
#include "ui/dialogs/vyx_dialog.h"

LUM_DESCRIBE(Hub::MainMenuARLoadingScreen, Engine::Behaviour,
             Fields(m_ExitButton, m_LoadingContent, m_InstructionsPanel, m_InstructionsOKButton,
                    m_InstructionsExitButton))
LUM_DESCRIBE_ENUM(Hub::MainMenuARLoadingScreen::DisplayState, All, Blocker, NoExit)
LUM_DESCRIBE(Hub::AR_Overlay_UIScreen, Engine::Behaviour, Fields(m_HomeSceneName),
             Methods(BackToMenu))
LUM_DESCRIBE(Hub::Play_ARReward_UIScreen, Engine::Behaviour,
             Fields(m_ScreenCanvas, m_ItemText, m_ItemImage, m_CoinText, m_XPText, m_CollectButton),
             Methods(OnCollectButton_Click))

namespace Hub {

namespace {

constexpr const char* SignInHeader = "You must be logged into an account to continue";
/// A no-break space keeps the sign beside its amount.
constexpr const char* PlusSign = "+\u00A0";

}

// The overlay on the main menu

void MainMenuARLoadingScreen::OnCreate() {
    // The three buttons are relayed through the screen's own events, so the launcher never touches
    // the buttons themselves. A click with no listener is ignored.
    m_ExitButton->OnClick.Add(this, [this] {
        if (onExitButton_Clicked.HasListeners())
            onExitButton_Clicked();
    });
    m_InstructionsOKButton->OnClick.Add(this, [this] {
        if (onInstructionsOKButton_Clicked.HasListeners())
            onInstructionsOKButton_Clicked();
    });
    m_InstructionsExitButton->OnClick.Add(this, [this] {
        if (onInstructionsExitButton_Clicked.HasListeners())
            onInstructionsExitButton_Clicked();
    });
}

void MainMenuARLoadingScreen::SetLoadingDisplayState(DisplayState a_State) {
    switch (a_State) {
    case DisplayState::All:
        m_LoadingContent->SetActive(true);
        m_ExitButton->GetObject()->SetActive(true);
        break;
    case DisplayState::Blocker:
        // The exit button is left as the previous state set it: after All it remains active, after
        // NoExit it remains inactive.
        m_LoadingContent->SetActive(false);
        break;
    case DisplayState::NoExit:
        m_LoadingContent->SetActive(true);
        m_ExitButton->GetObject()->SetActive(false);
        break;
    }
}

void MainMenuARLoadingScreen::ShowInstructions(bool a_Show) {
    m_InstructionsPanel->SetActive(a_Show);
}

// The launcher

MainMenuARLauncher::MainMenuARLauncher(Ref<vyxEventUI_ScreenCanvas> a_MainMenuScreenCanvas,
                                       Ref<vyxEventUI_ScreenObject> a_SignInScreen,
                                       Ref<MainMenuARLoadingScreen> a_MainMenuARLoadingScreen,
                                       Ref<vyxEventUI_ScreenObject> a_RegisterScreen)
    : m_MainMenuScreenCanvas(a_MainMenuScreenCanvas), m_SignInScreen(a_SignInScreen),
      m_RegisterScreen(a_RegisterScreen), m_MainMenuARLoadingScreen(a_MainMenuARLoadingScreen) {
    // Added once for the launcher's life. Cleanup leaves it in place, unlike the instruction
    // handlers, which are added anew for each launch.
    m_MainMenuARLoadingScreen->onExitButton_Clicked.Add(this,
                                                        &MainMenuARLauncher::OnExitButton_Clicked);
}

// Ends a launch, whether it succeeded or was cancelled, so it has to cope with having been reached
// from any step.
void MainMenuARLauncher::Cleanup() {
    m_LaunchInProgress = false;
    // Null until OnSignInOpened has found the script. The four calls undo that method's four
    // changes one for one, so a change to either must be matched in the other.
    if (m_SignInScreenController) {
        m_SignInScreenController->ResetHeaderText();
        m_SignInScreenController->SetPlayGuestButtonActive(true);
        m_SignInScreenController->SetLaunchGameOnRegister(true);
        m_SignInScreenController->m_OnExitButton_Pressed.Remove(this, &MainMenuARLauncher::Cancel);
    }
    // A cancelled launch may stop before or after the instruction handlers were added, so they are
    // removed by owner rather than one by one.
    m_MainMenuARLoadingScreen->onInstructionsOKButton_Clicked.RemoveAllOf(this);
    m_MainMenuARLoadingScreen->onInstructionsExitButton_Clicked.RemoveAllOf(this);
    m_MainMenuARLoadingScreen->ShowInstructions(false);
    m_MainMenuARLoadingScreen->GetObject()->SetActive(false);
}

// Runs as the callback given to Open, and adapts the shared sign-in screen to this launch.
void MainMenuARLauncher::OnSignInOpened() {
    m_SignInScreenController = m_SignInScreen->GetAttachedScript<SignIn_UIScreen>();
    if (!m_SignInScreenController)
        return;
    m_SignInScreenController->OverrideHeaderText(SignInHeader);
    // A guest account would not get past the account wait in TryLaunchAR, so the choice is taken
    // away here.
    m_SignInScreenController->SetPlayGuestButtonActive(false);
    // Registering must not start the game by itself: TryLaunchAR is still waiting and goes on once
    // a full account is logged in.
    m_SignInScreenController->SetLaunchGameOnRegister(false);
    m_SignInScreenController->m_OnExitButton_Pressed.Add(this, &MainMenuARLauncher::Cancel);
}

// Neither answer continues the launch. Yes only opens the registration, and TryLaunchAR moves on
// when the account is no longer a guest's.
void MainMenuARLauncher::AskGuestToRegister() {
    vyxDialog::DisplayDialog("Create an account", "You must create an account to use this feature.",
                             "Yes",
                             {this,
                              [this] {
                                  // The menu opens the registration itself: the usual migration
                                  // acts only elsewhere.
                                  m_RegisterScreen->Open(m_MainMenuScreenCanvas->GetScreenOwner());
                              }},
                             "No", {this, &MainMenuARLauncher::Cancel});
}

// Takes itself off so that one launch answers one press, then raises the flag on which
// TryLaunchAR's last wait depends.
void MainMenuARLauncher::OnInstructionsOK() {
    m_MainMenuARLoadingScreen->onInstructionsOKButton_Clicked.Remove(
        this, &MainMenuARLauncher::OnInstructionsOK);
    m_InstructionsRead = true;
}

void MainMenuARLauncher::OnInstructionsExit() {
    m_MainMenuARLoadingScreen->onInstructionsExitButton_Clicked.Remove(
        this, &MainMenuARLauncher::OnInstructionsExit);
    Cancel();
}

// Runs across many frames. A cancellation takes effect only at a wait, so code between two waits
// runs to its end even after Cancel was called.
Routine MainMenuARLauncher::TryLaunchAR() {
    m_MainMenuARLoadingScreen->GetObject()->SetActive(true);
    m_MainMenuARLoadingScreen->SetLoadingDisplayState(MainMenuARLoadingScreen::DisplayState::All);
    if (m_LaunchInProgress)
        co_await NextFrame();
    m_LaunchInProgress = true;
    // Without this reset, the OK from an earlier launch would let this one skip the instructions.
    m_InstructionsRead = false;

// Waits one frame, then leaves the routine if the launch was called off meanwhile. It is a macro
// because co_return has to stand in the routine itself; a helper function could only end itself.
// The do-while makes it a single statement, so it can be the body of a loop without braces.
#define LUM_AR_WAIT()                                                                              \
    do {                                                                                           \
        co_await NextFrame();                                                                      \
        if (!m_LaunchInProgress) {                                                                 \
            Cleanup();                                                                             \
            co_return;                                                                             \
        }                                                                                          \
    } while (false)

    while (ImageTracker::GetAvailability() == ARAvailability::Checking)
        LUM_AR_WAIT();

    // No case leaves the routine. Each one shows its dialog and falls through to the wait below,
    // which does the stopping.
    switch (ImageTracker::GetAvailability()) {
    case ARAvailability::Installing:
        vyxDialog::DisplayDialog("AR Installing", "Please wait for AR to finish installing.");
        Cancel();
        break;
    // Here the launch stays open while the dialog is up, and ends or goes on according to the
    // button pressed or a change in availability.
    case ARAvailability::NeedsInstall:
        vyxDialog::DisplayDialog("Please Install ARCore",
                                 "You will need to install ARCore to use this feature.", "Install",
                                 {this,
                                  [this] {
                                      ImageTracker::Install();
                                      Cancel();
                                  }},
                                 "Cancel", {this, &MainMenuARLauncher::Cancel});
        break;
    case ARAvailability::Unsupported:
        vyxDialog::DisplayDialog("Sorry!", "Your device doesn't support AR.");
        Cancel();
        break;
    default:
        break;
    }
    // The second condition sends a launch that is already called off into the wait, whose check
    // cleans up and returns. With AR supported and the launch still running, the loop is skipped
    // without losing a frame.
    while (ImageTracker::GetAvailability() != ARAvailability::Supported || !m_LaunchInProgress)
        LUM_AR_WAIT();

    // The guest question is asked only of a logged-in player. Someone already on a full account
    // passes both branches and the wait after them without a screen.
    if (!LoginManager::IsLoggedIn()) {
        m_MainMenuARLoadingScreen->SetLoadingDisplayState(
            MainMenuARLoadingScreen::DisplayState::NoExit);
        m_SignInScreen->Open(m_MainMenuScreenCanvas->GetScreenOwner(),
                             {this, &MainMenuARLauncher::OnSignInOpened});
    } else if (LoginManager::IsGuestAccount()) {
        m_MainMenuARLoadingScreen->SetLoadingDisplayState(
            MainMenuARLoadingScreen::DisplayState::Blocker);
        AskGuestToRegister();
    }
    // Being logged in is not enough: a guest is logged in and still waits here until the account
    // changes.
    while (!LoginManager::IsLoggedIn() || LoginManager::IsGuestAccount())
        LUM_AR_WAIT();
    // A fresh login may still be loading its save, so the launch holds until the first load is
    // complete.
    while (!SaveSystem::IsInitialLoadComplete())
        LUM_AR_WAIT();

    m_MainMenuARLoadingScreen->SetLoadingDisplayState(
        MainMenuARLoadingScreen::DisplayState::Blocker);
    // Counted before the instructions are read, so a player who turns back at them is included.
    AdobeAnalyticsActions::OnARScanLaunched();
    m_MainMenuARLoadingScreen->ShowInstructions(true);
    m_MainMenuARLoadingScreen->onInstructionsOKButton_Clicked.Add(
        this, &MainMenuARLauncher::OnInstructionsOK);
    m_MainMenuARLoadingScreen->onInstructionsExitButton_Clicked.Add(
        this, &MainMenuARLauncher::OnInstructionsExit);
    while (!m_InstructionsRead)
        LUM_AR_WAIT();
#undef LUM_AR_WAIT

    m_MainMenuARLoadingScreen->ShowInstructions(false);
    // The OK handler has normally removed itself by now, but the exit handler is still attached.
    m_MainMenuARLoadingScreen->onInstructionsOKButton_Clicked.Remove(
        this, &MainMenuARLauncher::OnInstructionsOK);
    m_MainMenuARLoadingScreen->onInstructionsExitButton_Clicked.Remove(
        this, &MainMenuARLauncher::OnInstructionsExit);
    m_MainMenuARLoadingScreen->SetLoadingDisplayState(
        MainMenuARLoadingScreen::DisplayState::NoExit);
    // Comes before the scene change, so that the sign-in screen gets its usual settings back and
    // the loading screen is hidden while the menu is still there.
    Cleanup();
    Scenes::Load(AR_SCANNER_SCENE);
    co_await NextFrame();
}

// In the scanner scene

void AR_Overlay_UIScreen::BackToMenu() {
    Scenes::Load(m_HomeSceneName);
}

void Play_ARReward_UIScreen::OnCreate() {
    m_ScreenCanvas->OnCloseScreenEvent.Add(this, &Play_ARReward_UIScreen::OnClose);
    m_CollectButton->OnClick.Add(this, &Play_ARReward_UIScreen::OnCollectButton_Click);
}

void Play_ARReward_UIScreen::OnDestroy() {
    m_ScreenCanvas->OnCloseScreenEvent.Remove(this, &Play_ARReward_UIScreen::OnClose);
}

// The controller argument is unnamed because nothing here uses it. Amounts are shown with the sign
// in front, so 50 tokens read as a plus, a no-break space and 50.
void Play_ARReward_UIScreen::Initialize(Ref<ARScannerItemModel> a_ItemModel,
                                        Ref<ARScannerController>,
                                        Action<> a_CollectButtonClickedCallback) {
    m_ItemText->SetText(a_ItemModel->m_RewardItemName);
    m_CoinText->SetText(PlusSign + std::to_string(a_ItemModel->m_RewardTokens));
    m_XPText->SetText(PlusSign + std::to_string(a_ItemModel->m_RewardXP));
    m_CollectButtonClickedCallback = std::move(a_CollectButtonClickedCallback);
    // Numbers this filling so that a late icon can be told from a current one. If the icon is
    // requested as filling 1 and the screen closes, m_Filling becomes 2, and the icon is dropped
    // when it arrives.
    const int filling = ++m_Filling;
    if (a_ItemModel->m_RewardItem)
        a_ItemModel->m_RewardItem->LoadIconFromAddressables({this,
                                                             [this, filling](Ref<Sprite> icon) {
                                                                 if (filling == m_Filling)
                                                                     ShowIcon(icon);
                                                             }},
                                                            true);
}

void Play_ARReward_UIScreen::ShowIcon(Ref<Sprite> icon) {
    m_ItemImage->SetSprite(icon);
    // An empty icon hides the image object instead of leaving a blank picture.
    m_ItemImage->GetObject()->SetActive(bool(icon));
}

void Play_ARReward_UIScreen::OnCollectButton_Click() {
    // The callback has to run before the close, because OnClose discards it.
    if (m_CollectButtonClickedCallback)
        m_CollectButtonClickedCallback();
    m_ScreenCanvas->CloseOwner();
}

void Play_ARReward_UIScreen::OnClose() {
    // Makes icon requests still under way out of date, so none can fill a closed screen.
    ++m_Filling;
    m_ItemText->SetText("");
    m_CoinText->SetText("");
    m_XPText->SetText("");
    m_ItemImage->SetSprite({});
    // Also lets go of whatever the callback had captured, and keeps a later click from collecting
    // the same reward again.
    m_CollectButtonClickedCallback = {};
}

}
