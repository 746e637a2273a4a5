#pragma once

#include "backend/models/circle_models.h"
#include "core/singletons/component_singleton.h"
#include "hub/groups/group_flags.h"

namespace Engine {
class Button;
class Text;
}

namespace Ui {
class vyxEvent;
class vyxEventUI_ScreenCanvas;
}

namespace Hub {

class Play_Groups_GroupsHomeScreen;
class Play_Groups_MyGroupScreen;

using CircleAction = Action<const std::optional<CircleModel>&>;

/// The message of the circles screen, with one button. Errors use it too.
class Play_Groups_InfoPopup : public Behaviour {
public:
    void Show(const std::string& a_Title, const std::string& a_Message,
              const Action<>& a_OnButtonPressed = {});

private:
    Ref<Text> m_Title, m_Description;
    Ref<Button> m_Button;

    LUM_TYPE(Play_Groups_InfoPopup)
};

/// The circles screen's yes-or-no question.
class Play_Groups_ConfirmationPopup : public Behaviour {
public:
    void Show(const std::string& a_Title, const std::string& a_Message,
              const Action<>& a_OnYesButtonPressed, const Action<>& a_OnNoButtonPressed = {});

private:
    Ref<Text> m_Title, m_Description;
    Ref<Button> m_YesButton, m_NoButton;

    LUM_TYPE(Play_Groups_ConfirmationPopup)
};

/// Steps on the circles screen that do nothing while it is not open, as when a reply comes in
/// after the child has closed it.
namespace CirclesScreen {

void SetLoading(bool loading);
/// Closes the circles screen once the message is answered, if `closeScreen`.
void ShowError(const std::string& error, bool closeScreen = false, const Action<>& then = {});
void ShowInfo(const std::string& title, const std::string& message, const Action<>& then = {});

}

/// The circles screen: the board of circles, one circle's page, and the messages of both. Other
/// screens open it after setting its entry fields.
class Play_Groups_UIScreen : public ComponentSingleton<Play_Groups_UIScreen>, public GroupFlags {
public:
    enum class Tab { GroupsBoard, MyGroup, SelectGroup, LoadingScreen };

    static inline Tab TabToOpenTo = Tab::GroupsBoard;
    static inline bool OpenToMyGroups = false;

    Tab GetCurrentTab() const { return m_CurrentTab; }
    void SetCurrentTab(Tab a_Tab);
    bool IsLoading() const { return m_IsLoading; }
    void SetIsLoading(bool a_IsLoading);
    bool IsOpen() const;
    Ref<vyxEventUI_ScreenCanvas> GetScreenCanvas() const { return m_ScreenCanvas; }
    Ref<Play_Groups_GroupsHomeScreen> GetGroupsHomeScreen() const { return m_GroupsHomeScreen; }
    Ref<Play_Groups_MyGroupScreen> GetMyGroupScreen() const { return m_MyGroupScreen; }

    void ViewGroup(int64_t a_CircleID, const Action<>& a_OnOpen = {},
                   const Action<>& a_OnClose = {});
    void ViewGroup(const CircleWithMembersModel& a_CircleWithMembers,
                   const Action<>& a_OnClose = {});
    void ViewGroupsBoardTab(bool a_OpenToMyGroups);
    void ViewGroupSelection(const CircleAction& a_Callback);
    void ViewLoadingScreen() { SetCurrentTab(Tab::LoadingScreen); }

    void ShowErrorPopup(const std::string& a_ErrorMessage, bool a_CloseGroupsScreen,
                        const Action<>& a_OnButtonPressed = {});
    void ShowInfoPopup(const std::string& a_Title, const std::string& a_Message,
                       const Action<>& a_OnButtonPressed = {});
    void ShowConfirmationPopup(const std::string& a_Title, const std::string& a_Message,
                               const Action<>& a_OnYesButtonPressed,
                               const Action<>& a_OnNoButtonPressed = {});
    void Close();

    /// The one island scene that every circle's rooms share.
    static std::string CircleIslandSceneName();
    static bool IsOnCircleIsland();
    /// Travels to the island of `CircleIslandToJoinID`.
    static void GoToCircleIsland();
    /// A made-up circle, for trying screens out.
    static CircleModel GetDebugCircleModel();

    /// A circle's island is known to the server by the scene's name and the circle's id.
    static void NameCircleIsland(std::string& a_IslandName);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnScreenOpened();
    void OnScreenClosed();
    void OnCircleLoaded(const std::string& a_Error,
                        const std::optional<CircleWithMembersModel>& a_Circle,
                        const Action<>& a_OnOpen, const Action<>& a_OnClose);

    Tab m_CurrentTab = Tab::GroupsBoard;
    bool m_IsLoading = false;
    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    Ref<Play_Groups_GroupsHomeScreen> m_GroupsHomeScreen;
    Ref<Play_Groups_MyGroupScreen> m_MyGroupScreen;
    Ref<Play_Groups_InfoPopup> m_InfoPopup;
    Ref<Play_Groups_ConfirmationPopup> m_ConfirmationPopup;
    Ref<SceneObject> m_LoadingSpinner;

    LUM_TYPE(Play_Groups_UIScreen)
};

/// Lets the player pick one of their circles, for a post.
class GroupSelectorButton : public Behaviour {
public:
    Event<const std::optional<CircleModel>&> OnCircleSelected;

    const std::optional<CircleModel>& GetSelectedCircle() const { return m_SelectedCircle; }
    /// Raises `OnCircleSelected` every time, also with the same circle.
    void SetSelectedCircle(const std::optional<CircleModel>& a_Circle);
    void OnCirclesButtonPressed();
    /// The name as the label shows it.
    static std::string ShortenName(const std::string& a_Name, int a_MaxCharacters);

private:
    void OnStart() override;
    Routine ChooseOnceOpen();

    Ref<Button> m_Button;
    Ref<Text> m_Text;
    std::string m_NoCircleSelectedText;
    int m_MaxNameCharacters = -1;
    Ref<vyxEvent> OpenSelectGroupUIScreenEvent;
    std::optional<CircleModel> m_SelectedCircle;

    LUM_TYPE(GroupSelectorButton)
};

}
