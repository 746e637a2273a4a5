#pragma once

#include "engine/ui/widget_forward.h"
#include "hub/ar_scanner/ar_scanner_item.h"
#include "ui/screens/event_ui_screen.h"

namespace Hub {

class ARScannerController;
class SignIn_UIScreen;

/// The main menu's cover while the scanner is being prepared, with its way out and the scanner's
/// instructions.
class MainMenuARLoadingScreen : public Behaviour {
public:
    enum class DisplayState { All, Blocker, NoExit };

    Event<> onExitButton_Clicked;
    Event<> onInstructionsOKButton_Clicked;
    Event<> onInstructionsExitButton_Clicked;

    void SetLoadingDisplayState(DisplayState a_State);
    void ShowInstructions(bool a_Show);
    void ClearActions() { onInstructionsOKButton_Clicked.RemoveAll(); }

private:
    void OnCreate() override;

    Ref<Button> m_ExitButton;
    Ref<SceneObject> m_LoadingContent;
    Ref<SceneObject> m_InstructionsPanel;
    Ref<Button> m_InstructionsOKButton, m_InstructionsExitButton;

    LUM_TYPE(MainMenuARLoadingScreen)
};

/// Leads from the main menu into the scanner: checks the device, the account, the save and that
/// the instructions were read.
class MainMenuARLauncher : public Tracked {
public:
    static constexpr const char* AR_SCANNER_SCENE = "ARScannerScene";

    MainMenuARLauncher(Ref<vyxEventUI_ScreenCanvas> a_MainMenuScreenCanvas,
                       Ref<vyxEventUI_ScreenObject> a_SignInScreen,
                       Ref<MainMenuARLoadingScreen> a_MainMenuARLoadingScreen,
                       Ref<vyxEventUI_ScreenObject> a_RegisterScreen);

    /// For the main menu to run.
    Routine TryLaunchAR();
    void Cancel() { m_LaunchInProgress = false; }
    void OnExitButton_Clicked() { Cancel(); }
    void Cleanup();

    bool IsLaunchInProgress() const { return m_LaunchInProgress; }

private:
    void OnSignInOpened();
    void AskGuestToRegister();
    void OnInstructionsOK();
    void OnInstructionsExit();

    bool m_LaunchInProgress = false;
    bool m_InstructionsRead = false;
    Ref<SignIn_UIScreen> m_SignInScreenController;
    Ref<vyxEventUI_ScreenCanvas> m_MainMenuScreenCanvas;
    Ref<vyxEventUI_ScreenObject> m_SignInScreen;
    Ref<vyxEventUI_ScreenObject> m_RegisterScreen;
    Ref<MainMenuARLoadingScreen> m_MainMenuARLoadingScreen;
};

/// The scanner scene's way back to the menu.
class AR_Overlay_UIScreen : public Behaviour {
public:
    void BackToMenu();

private:
    std::string m_HomeSceneName = "MainMenu";

    LUM_TYPE(AR_Overlay_UIScreen)
};

/// The popup that offers a scanned item's reward.
class Play_ARReward_UIScreen : public Behaviour {
public:
    void Initialize(Ref<ARScannerItemModel> a_ItemModel,
                    Ref<ARScannerController> a_ARScannerController,
                    Action<> a_CollectButtonClickedCallback);
    void OnCollectButton_Click();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClose();
    void ShowIcon(Ref<Sprite> icon);

    Action<> m_CollectButtonClickedCallback;
    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    Ref<Text> m_ItemText;
    Ref<Image> m_ItemImage;
    Ref<Text> m_CoinText, m_XPText;
    Ref<Button> m_CollectButton;
    /// Counts the popup's fillings, so that a late icon does not land on a later reward.
    int m_Filling = 0;

    LUM_TYPE(Play_ARReward_UIScreen)
};

}
