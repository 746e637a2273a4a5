/*
 * Declares one circle's page together with the member rows, request rows and invite popup that
 * belong to it. The page keeps the circle record, its members, those still pending, the viewer's
 * own record and whether the viewer owns the circle, and lends them out through const getters. The
 * settings, leader, leaving, report and reading popups take what they need from there, so the page
 * must be filled before one of them opens. An edit is sent as a changed copy, and the settings
 * popup then calls Reload to bring the page up to date.
 */
#pragma once

#include "backend/models/circle_models.h"
#include "core/singletons/component_singleton.h"

namespace Engine {
class Button;
class InputField;
class ScrollView;
class Text;
}

namespace Ui {
class vyxEvent;
}

namespace Hub {

class Play_Groups_ChangeLeaderPopup;
class Play_Groups_LeaveGroupPopup;
class Play_Groups_MembersPopup;
class Play_Groups_MyGroupScreen;
class Play_Groups_ReportPopup;
class Play_Newsfeed_UIScreen;

/// One member on a circle's page. Its leader may remove them.
class Play_Groups_MemberDisplay : public Behaviour {
public:
    void Initialise(Ref<Play_Groups_MyGroupScreen> a_Parent, const CircleMemberModel& a_Member);
    void ReportOrRemoveMember();
    const CircleMemberModel& GetMember() const { return MemberModel; }

private:
    Ref<Text> m_MemberName, m_MemberReading;
    Ref<SceneObject> m_OwnerIcon;
    Ref<Button> m_RemoveButton;
    Ref<SceneObject> m_SummerReadingParent;
    Ref<Text> m_CheckinsText, m_StreakText, m_BooksText;
    // The row's own copy of the member, so it stays valid when the page's vector is cleared or
    // refilled.
    CircleMemberModel MemberModel;
    bool IsOwner = false;
    bool IsUser = false;
    Ref<Text> m_RemoveButtonText;
    Ref<Play_Groups_MyGroupScreen> m_Parent;

    LUM_TYPE(Play_Groups_MemberDisplay)
};

/// A player who asks to join, for the leader to let in or turn away.
class Play_Groups_PendingMemberDisplay : public Behaviour {
public:
    void Initialise(Ref<Play_Groups_MembersPopup> a_Parent, const CircleMemberModel& a_Member);
    void AcceptMember() { ApplyModeration(true); }
    void RejectMember() { ApplyModeration(false); }
    // Both answers end here and differ only by the flag: true from AcceptMember, false from
    // RejectMember.
    void ApplyModeration(bool a_Approve);

private:
    Ref<Text> m_Username;
    Ref<Button> m_AcceptButton, m_RejectButton;
    Ref<Play_Groups_MembersPopup> Parent;
    CircleMemberModel Member;

    LUM_TYPE(Play_Groups_PendingMemberDisplay)
};

/// The leader's popup for inviting players and answering requests.
class Play_Groups_MembersPopup : public Behaviour {
public:
    void Show();
    void InitialisePendingMembers();
    void ClearPendingMembers();
    void SendInvite();

private:
    Ref<InputField> m_InviteMemberField;
    Ref<SceneObject> m_PendingMembersParent;
    Ref<SceneObject> m_PendingMembersContent;
    Ref<Play_Groups_PendingMemberDisplay> m_PendingMemberTemplate;
    Ref<SceneObject> m_NoPendingMembers;
    std::vector<Ref<Play_Groups_PendingMemberDisplay>> m_PendingMembers;

    LUM_TYPE(Play_Groups_MembersPopup)
};

/// One circle: its code, description, totals and members, with what the viewer may do there.
class Play_Groups_MyGroupScreen : public ComponentSingleton<Play_Groups_MyGroupScreen> {
public:
    /// The island opens once the circle has this many, counting those who asked to join.
    static constexpr size_t MembersForIsland = 5;

    // The circle may be absent, so the page has to cope with an empty optional as well as a loaded
    // circle.
    void Initialise(const std::optional<CircleWithMembersModel>& a_CircleWithMembers,
                    const Action<>& a_OnClose);
    void InitialiseGroup(const CircleModel& a_CircleModel);
    // Taken by value, so the page can sort or split the list without touching the caller's.
    void InitialiseMembers(std::vector<CircleMemberModel> a_CircleMembers);
    void ClearMembers();
    void RefreshDisplay();

    void ClosePage();
    void GoToGroupIsland();
    void ViewGroupPosts();
    void TryLeaveGroup();
    void ChangeLeader();
    void DeleteGroup();
    void Report(const std::string& a_UserToReport);
    // An empty name stands for the circle itself. The report popup hides its name label for it and
    // adds no user prefix to the text.
    void ReportCircle() { Report(""); }
    void EditDescription(Ref<InputField> a_DescriptionField);
    void OpenNewsfeed();
    // The change-leader popup calls this with the username that was ticked; it sends nothing to
    // the server itself.
    void LeaveGroup(const std::string& a_NewLeader);
    void RemoveOrReportMember(const std::string& a_Username);
    void RemoveMember(const std::string& a_UserToRemove);

    // The popups copy this before they change a field, so the page goes on showing the last loaded
    // circle if the edit fails.
    const CircleModel& GetCircle() const { return m_Circle; }
    const std::string& GetCircleCode() const { return CircleCode; }
    const std::vector<CircleMemberModel>& GetMembers() const { return Members; }
    const std::vector<CircleMemberModel>& GetPendingMembers() const { return PendingMembers; }
    // Empty when the viewer has no record in this circle, so test it before reading. The reading
    // popup, for one, falls back to an empty status.
    const std::optional<CircleMemberModel>& GetUser() const { return User; }
    bool IsOwner() const { return m_IsOwner; }
    // Gives 0 for a circle without an id. Zero is no usable id: joining by code refuses 0 and
    // anything below it.
    int64_t CircleID() const { return m_Circle.circleId.value_or(0); }
    /// Loads the circle again, and shows it.
    void Reload(const Action<>& a_OnOpen = {});

private:
    Ref<Play_Groups_ChangeLeaderPopup> m_ChangeLeaderPopup;
    Ref<Play_Groups_LeaveGroupPopup> m_LeaveGroupPopup;
    Ref<Play_Groups_ReportPopup> m_ReportPopup;
    Ref<SceneObject> m_DeleteGroupPopup;
    Ref<Text> m_GroupName, m_GroupCode, m_GroupDescription;
    Ref<Button> m_GroupDescriptionButton, m_GroupIslandButton;
    /// The leader's editor of the description, which starts from the one shown.
    Ref<InputField> m_GroupDescriptionField;
    Ref<SceneObject> m_GroupIslandLocked;
    Ref<vyxEvent> OpenNewsfeedEvent;
    Ref<Text> m_MemberCountText;
    Ref<SceneObject> m_AddMembersButton, m_NewMemberNotificationIcon;
    /// Only the leader may delete the circle.
    Ref<SceneObject> m_DeleteGroupButton;
    Ref<Play_Groups_MemberDisplay> m_MemberDisplayTemplate;
    Ref<SceneObject> m_MembersContent;
    Ref<SceneObject> m_SummerReadingButton, m_SummerReadingParent;
    Ref<Text> m_SummerReadingCheckinsText, m_SummerReadingBooksText;

    CircleModel m_Circle;
    std::string CircleCode;
    std::vector<CircleMemberModel> Members;
    std::vector<CircleMemberModel> PendingMembers;
    std::optional<CircleMemberModel> User;
    bool m_IsOwner = false;
    std::vector<Ref<Play_Groups_MemberDisplay>> m_MembersList;
    Action<> OnClose;
    Ref<Play_Newsfeed_UIScreen> m_NewsfeedUIScreen;

    LUM_TYPE(Play_Groups_MyGroupScreen)
};

}
