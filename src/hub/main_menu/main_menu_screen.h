#pragma once

#include "ui/events/vyx_event.h"
#include "ui/screens/event_ui_screen.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class Widget;
}

namespace Backend {
class ILoadDataErrorPanel;
}

namespace Hub {

class MainMenuARLauncher;
class MainMenuARLoadingScreen;
class MusicDefinition;
class SignIn_UIScreen;
class UpdateTextWithLocalUsername;

struct MenuSceneObject {
    Ref<Engine::SceneObject> SceneObject;
    bool ActiveIfLoggedOut = false;
    bool ActiveIfGuest = false;
    bool ActiveIfLoggedIn = false;

    LUM_RECORD(MenuSceneObject)
};

struct MenuSelectable {
    Ref<Widget> Selectable;
    bool InteractableIfLoggedOut = false;
    bool InteractableIfGuest = false;
    bool InteractableIfLoggedIn = false;

    LUM_RECORD(MenuSelectable)
};

/// The title screen. It shows what suits the login state, and decides where "Play" leads: to
/// signing in, the avatar creator, the tutorial or the world.
class MainMenuScreen : public Behaviour {
public:
    void OnPlayPressed();
    /// A guest is asked first, as joining signs them out.
    void JoinEventFromMenu();
    /// Plays, arriving at the summer reading corner.
    void OnVisitPressed();

    void OnNewsfeedPressed();
    void OnReadAloudPressed();
    void OnGroupsBoardPressed();
    void OnCheckInPressed();
    void OnDownloadReportButton();
    void OnFreeBooksPressed();
    void OnARScannerButton_Clicked();
    void OnCustomerServicePressed();
    /// Does not ask: a guest's button runs `SignOutMethod` instead.
    void OnSignOutPressed();
    /// An address without a scheme names a page among the server's files.
    void OnPrivacyPolicyPressed(const std::string& a_URL);
    void OnRecoverPressed();
    void ConfirmQuitPressed();

    /// Until a signed-in player's data has loaded, objects and controls stay as they are.
    void UpdateSelectables();
    void SetSelectablesState(bool a_InteractableState);
    void OnPortraitUpdated(Ref<Sprite> a_Portrait);
    void OnSaveSystemLoadDataErrorPanel_Requested(Ref<ILoadDataErrorPanel>& panel);
    void OnGuestMigrationRequested();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void StartMusic();
    void ApplyLoginState(bool MenuSceneObject::* isActive, bool MenuSelectable::* isInteractable);
    Ref<vyxEventUI_ScreenCanvas> OpenChild(Ref<vyxEventUI_ScreenObject> screen);
    Ref<SignIn_UIScreen> OpenSignIn();
    void OnEventSignInExited();
    /// True when it has opened the newsfeed.
    bool OpenNewsfeedFirst();
    /// Sends a player who is not ready for the world to the avatar creator or the tutorial. True
    /// when the caller is to take them into the world.
    bool PrepareToEnterWorld(bool isJoiningEvent);

    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    Ref<vyxEvent> m_PlayEvent;
    Ref<vyxEvent> m_FeedEvent;
    Ref<vyxEvent> m_GroupsBoardEvent;
    Ref<vyxEvent> m_PresentationMenuEvent;
    Ref<vyxEventUI_ScreenObject> m_SignInScreen;
    Ref<vyxEventUI_ScreenObject> m_LoginErrorScreenObject;
    Ref<vyxEventUI_ScreenObject> m_RegisterScreenObject;
    Ref<vyxEventUI_ScreenObject> m_SummerReadingCheckInObject;
    Ref<vyxEventUI_ScreenObject> m_EReaderObject;
    std::vector<MenuSceneObject> m_SceneObjects;
    std::vector<MenuSelectable> m_Selectables;
    Ref<UpdateTextWithLocalUsername> m_UpdateName;
    Ref<Button> m_ARScannerButton;
    Ref<Button> m_QuitButton;
    Ref<Button> m_SettingsButton;
    Ref<MusicDefinition> m_Music;
    Ref<Image> m_AvatarPortrait;
    Ref<MainMenuARLoadingScreen> m_ARLoadingScreen;
    std::string m_RecoveryAddress;
    std::shared_ptr<MainMenuARLauncher> m_ARLauncher;

    bool m_hasOpenedNewsfeed = false;
    bool hasCalledPlayEvent = false;

    LUM_TYPE(MainMenuScreen)
};

}
