#pragma once

#include "hub/profile/profile_records.h"
#include "ui/screens/event_ui_screen.h"

namespace Engine {
class Button;
class Camera;
class RawImage;
class RenderTexture;
class Text;
}

namespace Hub {

class Play_PlayerMenu_UIScreen;
class Play_PlayerProfile_FriendsScreen;
class Play_PlayerProfile_FurnitureScreen;
class Play_PlayerProfile_ProfileScreen;
class Play_PlayerProfile_SummerReading;
class Play_PlayerProfile_TrophiesScreen;
class Play_PlayerProfile_WardrobeScreen;
class ProfileTabButton;

/// The little world behind the profile, far from the island, in which the shown avatar stands.
class ProfileStage : public Behaviour {
public:
    Ref<Camera> m_BackgroundCamera;
    /// Shown with the profile page only.
    Ref<SceneObject> m_WorldSpaceContent;
    Ref<SceneObject> m_AvatarDisplayContainer;
    /// The place on the page beside which the avatar stands, whatever the screen's shape: a
    /// narrow screen sees less of the garden's width.
    Ref<RectTransform> m_AvatarSpot;

private:
    void OnLateFrame() override;

    LUM_TYPE(ProfileStage)
};

/// The profile of the local player or of any other, in tabs. The local avatar stands still while
/// it is open.
class Play_PlayerProfile_UIScreen : public vyxEventUI_EnforceCanvasHierarchy {
public:
    using ModelEvent = Event<const PlayerProfileUserModel&>;

    /// An earlier profile's late answers come too: compare with `GetUserModel`.
    ModelEvent OnModelXPUpdated, OnModelTokensUpdated;
    ModelEvent OnModelSignatureUpdated, OnModelNicknameUpdated;
    /// The menu that opened this profile, if one did.
    Ref<Play_PlayerMenu_UIScreen> PlayerMenu;

    const std::shared_ptr<PlayerProfileUserModel>& GetUserModel() const { return m_UserModel; }
    Ref<Play_PlayerProfile_FriendsScreen> GetFriendsTabScreen() const { return m_FriendsScreen; }
    /// Made when first asked for.
    Ref<ProfileStage> GetStage();

    void Initialize(const Play_PlayerProfile_Data& a_Data);
    /// Does not refill the other tabs.
    void OpenProfileTabOf(const std::string& a_Username);

    void OpenProfileTab();
    void OpenFriendsTab();
    void OpenFurnitureTab();
    void OpenCustomizeTab();
    void OpenTrophiesTab();
    void OpenNewsfeedTab();
    void OpenSummerReadingTab();
    void OpenEditNickname();
    void GoToHomeIsland();
    /// Gives the island back to the player; it does not close the screen.
    void OnQuitButtonPressed();

private:
    void OnCreate() override;
    void OnScreen_Opened();
    void OnScreen_Closed();
    void OnCustomizeClosed();
    void TrySetPlayerUncontrollableState(bool isHeld);
    void DeactivateAllScreens();
    void SelectTab(Ref<ProfileTabButton> button, const std::string& title);
    std::string TitleOf(std::string_view ownTitle, std::string_view subject) const;
    Routine CheckScreenChange();

    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    Ref<ProfileStage> m_StageTemplate;
    /// Where on the page the avatar stands.
    Ref<RectTransform> m_AvatarSpot;
    Ref<RawImage> m_BackgroundImage;
    Ref<Text> m_TabNameText;
    Ref<Button> m_HomeIslandButton, m_GroupsButton;
    Ref<ProfileTabButton> m_ProfileButton, m_CustomizeButton, m_FurnitureButton, m_NewsfeedButton;
    Ref<ProfileTabButton> m_FriendsButton, m_TrophiesButton, m_SummerReadingButton;
    Ref<Play_PlayerProfile_ProfileScreen> m_ProfileScreen;
    Ref<Play_PlayerProfile_WardrobeScreen> m_WardrobeScreen;
    Ref<Play_PlayerProfile_FriendsScreen> m_FriendsScreen;
    Ref<Play_PlayerProfile_TrophiesScreen> m_TrophiesScreen;
    Ref<Play_PlayerProfile_FurnitureScreen> m_FurnitureScreen;
    Ref<SceneObject> m_BookshelfScreen;
    Ref<Play_PlayerProfile_SummerReading> m_SummerReadingScreen;
    Ref<vyxEventUI_ScreenObject> m_CustomizeScreen, m_NewsfeedScreen;

    Ref<ProfileStage> m_Stage;
    Ref<RenderTexture> m_BackgroundRenderTexture;
    std::shared_ptr<PlayerProfileUserModel> m_UserModel;
    bool m_IsCustomizing = false;

    LUM_TYPE(Play_PlayerProfile_UIScreen)
};

/// Opens a profile from a button.
class OpenPlayerProfile : public Behaviour {
public:
    void Open() { OpenFor(Play_PlayerProfile_Data()); }
    void OpenPlayer(const std::string& a_PlayerName) {
        OpenFor(Play_PlayerProfile_Data(a_PlayerName));
    }

private:
    void OpenFor(const Play_PlayerProfile_Data& data);

    Ref<vyxEventUI_ScreenObject> m_ScreenObject;
    Ref<vyxEventUI_ScreenObject> m_Parent;

    LUM_TYPE(OpenPlayerProfile)
};

}
