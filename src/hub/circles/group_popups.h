#pragma once

#include "backend/groups/group_dropdowns.h"
#include "engine/engine.h"

namespace Engine {
class Button;
class InputField;
class Text;
class Toggle;
class ToggleGroup;
}

namespace Hub {

class Play_Groups_MyGroupScreen;

/// Makes a new circle: its name, description, category and visibility, then a last look.
class Play_Groups_CreateGroupPopup : public Behaviour {
public:
    void Show();
    void Confirm();
    void Submit();
    /// With words written, asks first whether to leave them; they are lost once it closes.
    void Close();

private:
    /// Next can be pressed once the circle has a name and words about it.
    void OnFrame() override;
    void OnCreated(const std::string& a_Error);

    Ref<SceneObject> m_CreatePanel, m_ConfirmPanel;
    Ref<InputField> m_GroupNameField, m_GroupDescriptionField;
    Ref<Button> m_NextButton;
    Groups::CategoryDropdown m_GroupCategoryDropdown;
    Groups::VisibilityDropdown m_GroupVisibilityDropdown;
    Ref<Text> m_GroupNameText, m_GroupDescriptionText, m_GroupCategoryText, m_GroupVisibilityText;
    std::string m_GroupCreatedTitle, m_GroupCreatedDescription;

    LUM_TYPE(Play_Groups_CreateGroupPopup)
};

/// A circle's settings: visibility and invitations for its leader, and the player's own choice
/// about the reading leaderboards.
class Play_Groups_GroupSettingsPopup : public Behaviour {
public:
    void Show(Ref<Play_Groups_MyGroupScreen> a_Parent);
    void ShowForPage();
    void OnVisibilityChanged(int);
    void OnInvitesChanged(bool);
    void OnSummerReadingChanged(bool);
    void OnDeleteGroup();

private:
    /// Sends an edited copy of the page's circle, says how it went, and shows the circle anew.
    void SendEdit(const CircleModel& a_Edited, const std::string& a_Success,
                  const std::string& a_Failure);
    void Finish();
    void FitWindowToRows();
    Ref<Play_Groups_MyGroupScreen> Page() const;

    Ref<SceneObject> m_VisibilityParent;
    Groups::VisibilityDropdown m_VisibilityDropdown;
    Ref<Toggle> m_InvitesToggle, m_SummerReadingToggle;
    Ref<SceneObject> m_DeleteGroupButton;
    /// Tells other members why the circle's own settings are not theirs to change.
    Ref<SceneObject> m_LeaderOnlyNote;
    /// The window's body, whose rows stand one under another; the window fits those that show.
    Ref<SceneObject> m_Rows;
    Ref<Play_Groups_MyGroupScreen> m_Parent;

    LUM_TYPE(Play_Groups_GroupSettingsPopup)
};

/// Chooses who leads the circle after the player.
class Play_Groups_ChangeLeaderPopup : public Behaviour {
public:
    void Show();
    void ClearMembers();
    void OnNextPressed();

private:
    Ref<ToggleGroup> m_MembersToggleGroup;
    Ref<Toggle> m_MemberTemplate;
    std::map<Ref<Toggle>, CircleMemberModel> m_Members;

    LUM_TYPE(Play_Groups_ChangeLeaderPopup)
};

/// Leaves the circle, after handing it over when a new leader is named.
class Play_Groups_LeaveGroupPopup : public Behaviour {
public:
    void Show(const std::optional<std::string>& a_NewLeader);
    void OnLeavePressed();
    void LeaveGroup();
    void ChangeLeader();

private:
    Ref<Text> m_NewLeaderText;
    std::optional<std::string> m_NewLeader;

    LUM_TYPE(Play_Groups_LeaveGroupPopup)
};

/// Tells the moderators about a circle or one of its members.
class Play_Groups_ReportPopup : public Behaviour {
public:
    void Show(const std::string& a_UserToReport);
    /// Its close button, and Escape: asks first when a report is written.
    void Close();
    void SendReport();

private:
    Ref<Text> m_ReportedUsername;
    Ref<InputField> m_ReportDescriptionField;

    LUM_TYPE(Play_Groups_ReportPopup)
};

/// What the player is reading now, for the circle's page.
class Play_Groups_ReadingPopup : public Behaviour {
public:
    void Show();
    /// Its close button, and Escape: asks first when the status was changed.
    void Close();
    void Submit();

private:
    /// The player's status in the page's circle, empty without a record there.
    std::string CurrentStatus() const;

    Ref<InputField> m_ReadingField;

    LUM_TYPE(Play_Groups_ReadingPopup)
};

}
