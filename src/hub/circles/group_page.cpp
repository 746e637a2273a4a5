/*
 * Fills a circle's page and carries out its buttons: the heading, a row for each joined member,
 * and a popup where the owner answers join requests and sends invites. The circle itself must be
 * stored before its members, since the rows and the request list are worked out against its owner.
 * Each request to the groups service turns the loading state on, and its reply turns it off before
 * looking at the error. After an invite, an answered request or a removal succeeds, nothing is
 * patched in place: the page asks the groups screen to view the circle again and is filled afresh.
 */
#include "hub/circles/group_page.h"

#include "backend/groups/groups_api.h"
#include "backend/server/r2u_server_manager.h"
#include "engine/base/text.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "hub/circles/group_popups.h"
#include "hub/circles/groups_board.h"
#include "hub/circles/groups_screen.h"
#include "hub/newsfeed/newsfeed_flags.h"
#include "hub/newsfeed/newsfeed_link_utility.h"
#include "hub/newsfeed/newsfeed_screen.h"
#include "hub/profile/local_player.h"
#include "hub/profile/names/nickname_manager.h"
#include "ui/events/vyx_event.h"

LUM_DESCRIBE(Hub::Play_Groups_MemberDisplay, Engine::Behaviour,
             Fields(m_MemberName, m_MemberReading, m_OwnerIcon, m_RemoveButton,
                    m_SummerReadingParent, m_CheckinsText, m_StreakText, m_BooksText,
                    m_RemoveButtonText),
             Methods(ReportOrRemoveMember), Watched(IsOwner, IsUser))
LUM_DESCRIBE(Hub::Play_Groups_PendingMemberDisplay, Engine::Behaviour,
             Fields(m_Username, m_AcceptButton, m_RejectButton),
             Methods(AcceptMember, RejectMember))
LUM_DESCRIBE(Hub::Play_Groups_MembersPopup, Engine::Behaviour,
             Fields(m_InviteMemberField, m_PendingMembersParent, m_PendingMembersContent,
                    m_PendingMemberTemplate, m_NoPendingMembers),
             Methods(Show, SendInvite))
LUM_DESCRIBE(Hub::Play_Groups_MyGroupScreen, Engine::Behaviour,
             Fields(m_ChangeLeaderPopup, m_LeaveGroupPopup, m_ReportPopup, m_DeleteGroupPopup,
                    m_GroupName, m_GroupCode, m_GroupDescription, m_GroupDescriptionButton,
                    m_GroupIslandButton, m_GroupDescriptionField, m_GroupIslandLocked,
                    OpenNewsfeedEvent, m_MemberCountText, m_AddMembersButton,
                    m_NewMemberNotificationIcon, m_DeleteGroupButton, m_MemberDisplayTemplate,
                    m_MembersContent, m_SummerReadingButton, m_SummerReadingParent,
                    m_SummerReadingCheckinsText, m_SummerReadingBooksText),
             Methods(ClosePage, GoToGroupIsland, ViewGroupPosts, TryLeaveGroup, ChangeLeader,
                     DeleteGroup, ReportCircle, EditDescription, OpenNewsfeed, RefreshDisplay),
             Watched(m_IsOwner))

namespace Hub {

namespace {

Ref<Play_Groups_UIScreen> Screen() {
    return Play_Groups_UIScreen::Instance();
}

// Destroys the object behind each row and empties the list, so that no reference to a destroyed
// row is left in it. References that are already null are passed over.
template <class Row>
void DestroyAll(std::vector<Ref<Row>>& rows) {
    for (const Ref<Row>& row : rows) {
        if (row)
            Destroy(row->GetObject());
    }
    rows.clear();
}

}

// A member's row

void Play_Groups_MemberDisplay::Initialise(Ref<Play_Groups_MyGroupScreen> a_Parent,
                                           const CircleMemberModel& a_Member) {
    // The parent's circle must already be set, as ownership is judged against its circleOwner.
    // MemberModel is stored before the nickname is asked for, because the nickname's callback
    // compares against it.
    m_Parent = a_Parent;
    MemberModel = a_Member;
    IsOwner = a_Member.username == a_Parent->GetCircle().circleOwner;
    IsUser = a_Member.username == LocalPlayerName();

    const std::string name = a_Member.username;
    // The username stands in until a nickname arrives, and stays if the nickname is missing or
    // empty.
    m_MemberName->SetText(name);
    const auto showNickname = [this, name](const ModeratedText& nickname, bool) {
        // The row may have been given another member by the time the reply comes. Comparing the
        // name asked for with the row's current one keeps a late nickname off the wrong person.
        if (nickname && !nickname->empty() && MemberModel.username == name)
            m_MemberName->SetText(*nickname);
    };
    NicknameManager::GetPlayerNickname(name, {this, showNickname});

    const bool hasReading = !Strings::IsBlank(a_Member.readingBook);
    m_MemberReading->GetObject()->SetActive(hasReading);
    if (hasReading)
        m_MemberReading->SetText("Status: " + a_Member.readingBook);
    m_OwnerIcon->SetActive(IsOwner);

    // The button shows for the owner alone, and not on the owner's own row: in a circle of A
    // (owner), B and C, A sees it beside B and C, while B and C see none.
    const bool mayRemove = !IsUser && a_Parent->IsOwner();
    m_RemoveButton->GetObject()->SetActive(mayRemove);
    if (mayRemove) {
        if (m_RemoveButtonText)
            m_RemoveButtonText->SetText("Remove");
        // Old handlers are dropped first, so that initialising the same row twice doesn't make one
        // click act twice.
        m_RemoveButton->OnClick.RemoveAll();
        m_RemoveButton->OnClick.Add(this, &Play_Groups_MemberDisplay::ReportOrRemoveMember);
    }

    // All three totals must be present, as two of them are dereferenced below. If one is missing
    // the whole block is hidden rather than shown in part.
    const bool hasReadingTotals =
        a_Member.srcTotalCheckins && a_Member.srcHighestStreak && a_Member.srcNumBooksDonated;
    m_SummerReadingParent->SetActive(hasReadingTotals);
    if (hasReadingTotals) {
        m_CheckinsText->SetText(std::to_string(*a_Member.srcTotalCheckins));
        m_StreakText->SetText(std::to_string(*a_Member.srcHighestStreak));
        // The number of books comes from the model's own display method; the raw field is tested
        // above for presence and not printed.
        m_BooksText->SetText(std::to_string(a_Member.NumBooksDonatedToShow()));
    }
}

void Play_Groups_MemberDisplay::ReportOrRemoveMember() {
    m_Parent->RemoveOrReportMember(MemberModel.username);
}

// A request's row

void Play_Groups_PendingMemberDisplay::Initialise(Ref<Play_Groups_MembersPopup> a_Parent,
                                                  const CircleMemberModel& a_Member) {
    Parent = a_Parent;
    Member = a_Member;
    m_Username->SetText(a_Member.username);
    m_AcceptButton->OnClick.RemoveAll();
    m_AcceptButton->OnClick.Add(this, &Play_Groups_PendingMemberDisplay::AcceptMember);
    m_RejectButton->OnClick.RemoveAll();
    m_RejectButton->OnClick.Add(this, &Play_Groups_PendingMemberDisplay::RejectMember);
    // The popup switches the template off before copying it, so each row switches itself on once
    // it is filled.
    GetObject()->SetActive(true);
}

// Sends the answer for this row's member, with a_Approve telling acceptance from rejection; all
// that follows is the same for both.
void Play_Groups_PendingMemberDisplay::ApplyModeration(bool a_Approve) {
    CirclesScreen::SetLoading(true);
    // The reply works through the popup and not through this row, because showing the popup again
    // destroys its rows and builds new ones.
    const Ref<Play_Groups_MembersPopup> popup = Parent;
    GroupsAPI::AcceptOrRejectPlayerRequest(
        Member.circleID, Member.username, a_Approve,
        {popup, [popup](const std::string& error) {
             CirclesScreen::SetLoading(false);
             if (!error.empty())
                 return CirclesScreen::ShowError(error);
             // The popup reads its requests from the page, so its Show is handed to Reload as the
             // action on opening instead of being called here, where the page would still list the
             // member just answered.
             if (const auto page = Play_Groups_MyGroupScreen::Instance())
                 page->Reload({popup, &Play_Groups_MembersPopup::Show});
         }});
}

// The members popup

void Play_Groups_MembersPopup::Show() {
    m_InviteMemberField->SetText("");
    // The rows are rebuilt before the popup is switched on, from whatever the page holds at that
    // moment. Nothing is fetched here.
    InitialisePendingMembers();
    GetObject()->SetActive(true);
}

void Play_Groups_MembersPopup::ClearPendingMembers() {
    DestroyAll(m_PendingMembers);
}

// Rebuilds the request rows from the page's pending members. Without a page, or for someone who
// isn't the owner, it returns before touching the existing rows.
void Play_Groups_MembersPopup::InitialisePendingMembers() {
    const Ref<Play_Groups_MyGroupScreen> page = Play_Groups_MyGroupScreen::Instance();
    if (!page || !page->IsOwner())
        return;
    ClearPendingMembers();
    m_PendingMemberTemplate->GetObject()->SetActive(false);
    const bool hasNone = page->GetPendingMembers().empty();
    m_NoPendingMembers->SetActive(hasNone);
    if (m_PendingMembersParent)
        m_PendingMembersParent->SetActive(!hasNone);
    for (const CircleMemberModel& member : page->GetPendingMembers()) {
        const Ref<Play_Groups_PendingMemberDisplay> row =
            Instantiate(m_PendingMemberTemplate, m_PendingMembersContent);
        row->Initialise(this, member);
        m_PendingMembers.push_back(row);
    }
}

// Invites the player named in the field. An empty name, or no page to take the circle's ID from,
// ends it silently with no request sent.
void Play_Groups_MembersPopup::SendInvite() {
    const std::string name = m_InviteMemberField->GetText();
    const Ref<Play_Groups_MyGroupScreen> page = Play_Groups_MyGroupScreen::Instance();
    if (name.empty() || !page)
        return;
    CirclesScreen::SetLoading(true);
    GroupsAPI::InvitePlayer(page->CircleID(), name,
                            {this, [this](const std::string& error) {
                                 CirclesScreen::SetLoading(false);
                                 if (!error.empty())
                                     return CirclesScreen::ShowError(error);
                                 CirclesScreen::ShowInfo("Invite Player",
                                                         "Your invite has been sent!");
                                 // The page is looked up again when the reply comes, not carried
                                 // over from the time of the click, and is skipped if there is
                                 // none by then.
                                 if (const auto page = Play_Groups_MyGroupScreen::Instance())
                                     page->Reload({this, &Play_Groups_MembersPopup::Show});
                             }});
}

// The page

void Play_Groups_MyGroupScreen::Initialise(
    const std::optional<CircleWithMembersModel>& a_CircleWithMembers, const Action<>& a_OnClose) {
    // The close action is kept even when no circle is given; in that case the rest of the page
    // stays as it was.
    OnClose = a_OnClose;
    if (!a_CircleWithMembers)
        return;
    // The order matters: InitialiseMembers reads the circle's owner and m_IsOwner, both set by
    // InitialiseGroup. The other way round, members would be judged against the previous circle.
    InitialiseGroup(a_CircleWithMembers->circleModel);
    InitialiseMembers(a_CircleWithMembers->circleMembers);
}

void Play_Groups_MyGroupScreen::InitialiseGroup(const CircleModel& a_CircleModel) {
    m_Circle = a_CircleModel;
    m_IsOwner = LocalPlayerName() == m_Circle.circleOwner;
    // The code shown to players is converted from the circle's ID and isn't a field of its own, so
    // it has to be worked out after m_Circle is set.
    CircleCode = NewsfeedLinkUtility::ConvertLinkToString(CircleID());
    m_GroupName->SetText(m_Circle.circleName);
    m_GroupCode->SetText("Circle code: " + CircleCode);
    m_GroupDescription->SetText(m_Circle.circleDescription);
    if (m_GroupDescriptionField)
        m_GroupDescriptionField->SetText(m_Circle.circleDescription);
    m_GroupDescriptionButton->SetInteractable(m_IsOwner);
    m_AddMembersButton->SetActive(m_IsOwner);
    if (m_DeleteGroupButton)
        m_DeleteGroupButton->SetActive(m_IsOwner);
    m_MemberCountText->SetText(
        fmt::format("{} / {}", m_Circle.circleCurrentMemberCount, m_Circle.circleMaxMembers));
    m_SummerReadingButton->SetActive(true);
    m_SummerReadingParent->SetActive(true);
    // A circle without a check-in total shows 0 here, whereas a member's row hides its totals when
    // they are missing.
    m_SummerReadingCheckinsText->SetText(std::to_string(m_Circle.srcTotalCheckins.value_or(0)));
    m_SummerReadingBooksText->SetText(std::to_string(m_Circle.NumBooksDonatedToShow()));
}

void Play_Groups_MyGroupScreen::ClearMembers() {
    DestroyAll(m_MembersList);
}

// Takes the list by value on purpose: it reorders its copy, and RefreshDisplay passes in Members
// itself, which is trimmed below while the copy is being walked.
void Play_Groups_MyGroupScreen::InitialiseMembers(std::vector<CircleMemberModel> a_CircleMembers) {
    ClearMembers();
    Members = a_CircleMembers;
    PendingMembers.clear();
    User.reset();
    const std::string me = LocalPlayerName();
    for (size_t i = 0; i < a_CircleMembers.size(); ++i) {
        // This test must come before the rotation, which puts a different member at position i.
        if (a_CircleMembers[i].username == me)
            User = a_CircleMembers[i];
        if (a_CircleMembers[i].username == m_Circle.circleOwner) {
            // Moves the owner to the front and shifts those before them back by one, keeping their
            // order: A, B, Owner, C becomes Owner, A, B, C. Position i then holds B, who was
            // already looked at, so the loop misses nobody. Members keeps the order it was given.
            std::rotate(a_CircleMembers.begin(), a_CircleMembers.begin() + ptrdiff_t(i),
                        a_CircleMembers.begin() + ptrdiff_t(i) + 1);
        }
    }
    m_MemberDisplayTemplate->GetObject()->SetActive(false);
    for (const CircleMemberModel& member : a_CircleMembers) {
        if (member.memberStatus == CircleMemberStatus::Joined) {
            const Ref<Play_Groups_MemberDisplay> row =
                Instantiate(m_MemberDisplayTemplate, m_MembersContent);
            row->GetObject()->SetActive(true);
            row->Initialise(this, member);
            m_MembersList.push_back(row);
        } else if (member.memberStatus == CircleMemberStatus::RequestedJoin) {
            // Someone asking to join gets no row on the page; they are held here for the members
            // popup and for the owner's notification icon.
            PendingMembers.push_back(member);
        } else {
            // Members with a status other than joined or requesting are dropped by username, so
            // Members ends up holding the joined and the requesting.
            std::erase_if(Members, [&](const CircleMemberModel& kept) {
                return kept.username == member.username;
            });
        }
    }
    m_NewMemberNotificationIcon->SetActive(m_IsOwner && !PendingMembers.empty());
    const bool islandOpen = Members.size() >= MembersForIsland;
    m_GroupIslandButton->SetInteractable(islandOpen);
    if (m_GroupIslandLocked)
        m_GroupIslandLocked->SetActive(!islandOpen);
}

// Redraws from what the page already holds, without asking the server.
void Play_Groups_MyGroupScreen::RefreshDisplay() {
    InitialiseGroup(m_Circle);
    InitialiseMembers(Members);
}

void Play_Groups_MyGroupScreen::Reload(const Action<>& a_OnOpen) {
    // OnClose is passed along so that the page, once opened again, still knows what to do on
    // closing.
    if (const Ref<Play_Groups_UIScreen> screen = Screen())
        screen->ViewGroup(CircleID(), a_OnOpen, OnClose);
}

void Play_Groups_MyGroupScreen::RemoveOrReportMember(const std::string& a_Username) {
    if (m_IsOwner)
        RemoveMember(a_Username);
    else
        Report(a_Username);
}

void Play_Groups_MyGroupScreen::RemoveMember(const std::string& a_UserToRemove) {
    const Ref<Play_Groups_UIScreen> screen = Screen();
    if (!screen)
        return;
    // Runs once the player confirms, after this method has returned, so the name is captured by
    // copy.
    const auto remove = [this, a_UserToRemove] {
        CirclesScreen::SetLoading(true);
        GroupsAPI::RemovePlayer(CircleID(), a_UserToRemove,
                                {this, [this](const std::string& error) {
                                     CirclesScreen::SetLoading(false);
                                     if (!error.empty())
                                         return CirclesScreen::ShowError(error);
                                     Reload();
                                 }});
    };
    screen->ShowConfirmationPopup(
        "Remove User", "Are you sure you wish to remove '" + a_UserToRemove + "' from your Circle?",
        {this, remove});
}

void Play_Groups_MyGroupScreen::EditDescription(Ref<InputField> a_DescriptionField) {
    if (!a_DescriptionField || a_DescriptionField->GetText().empty())
        return;
    // The edit is made on a copy: m_Circle keeps the old description, and a failed request leaves
    // nothing to undo.
    CircleModel edited = m_Circle;
    edited.circleDescription = a_DescriptionField->GetText();
    CirclesScreen::SetLoading(true);
    GroupsAPI::CreateOrEditGroup(
        edited, {this, [](const std::string& error) {
                     CirclesScreen::SetLoading(false);
                     if (!error.empty())
                         return CirclesScreen::ShowError("Failed to update Circle description.");
                     CirclesScreen::ShowInfo("Edit Description",
                                             "Your Circle's description has been "
                                             "updated and sent to our mods for "
                                             "approval.");
                 }});
}

void Play_Groups_MyGroupScreen::ClosePage() {
    const Ref<Play_Groups_GroupsHomeScreen> board = Play_Groups_GroupsHomeScreen::Instance();
    if (const Ref<Play_Groups_UIScreen> screen = Screen())
        screen->ViewGroupsBoardTab(board && board->OnlyShowMyGroups());
    // OnClose is emptied before it is called, so it runs once for each time it is set, and a new
    // one set during the call isn't wiped afterwards.
    std::exchange(OnClose, {})();
}

void Play_Groups_MyGroupScreen::GoToGroupIsland() {
    // The ID is left in a static of the groups screen, and must be there before the journey
    // starts, as GoToCircleIsland takes no argument.
    Play_Groups_UIScreen::CircleIslandToJoinID = CircleID();
    Play_Groups_UIScreen::GoToCircleIsland();
}

void Play_Groups_MyGroupScreen::OpenNewsfeed() {
    // Looked up on first use and kept, inactive objects included. It comes before the event test
    // because ViewGroupPosts uses the result even when there is no event to fire.
    if (!m_NewsfeedUIScreen)
        m_NewsfeedUIScreen = FindComponent<Play_Newsfeed_UIScreen>(Search::WithInactive);
    if (!OpenNewsfeedEvent)
        return;
    if (const Ref<Play_Groups_UIScreen> screen = Screen())
        screen->Close();
    OpenNewsfeedEvent->FireEvent(this);
}

void Play_Groups_MyGroupScreen::ViewGroupPosts() {
    Play_Newsfeed_UIScreen::ExitToCirclesBoard = true;
    // The exit flag and the circle are set before the newsfeed opens, so that they are in place by
    // the time the event fires.
    NewsfeedFlags::CircleToOpenTo = m_Circle;
    // A separate copy, since opening the newsfeed and closing this page both run other code before
    // the filter is applied.
    const CircleModel circle = m_Circle;
    OpenNewsfeed();
    ClosePage();
    if (m_NewsfeedUIScreen)
        m_NewsfeedUIScreen->SetCircleFilter(circle);
}

void Play_Groups_MyGroupScreen::TryLeaveGroup() {
    // An owner whose Members holds more than one entry is sent to the leader popup first. Everyone
    // else, an owner alone included, goes straight to the leave popup with no new leader named.
    if (m_IsOwner && Members.size() > 1)
        m_ChangeLeaderPopup->Show();
    else
        m_LeaveGroupPopup->Show(std::nullopt);
}

void Play_Groups_MyGroupScreen::ChangeLeader() {
    m_ChangeLeaderPopup->Show();
}

void Play_Groups_MyGroupScreen::LeaveGroup(const std::string& a_NewLeader) {
    m_LeaveGroupPopup->Show(a_NewLeader);
}

void Play_Groups_MyGroupScreen::DeleteGroup() {
    m_DeleteGroupPopup->SetActive(true);
}

void Play_Groups_MyGroupScreen::Report(const std::string& a_UserToReport) {
    m_ReportPopup->Show(a_UserToReport);
}

}
