/*
 * Runs the popups that make a circle, change its settings, hand it over, leave it, report it or
 * set a reading status in it. Show prepares a popup and activates it, a button handler sends a
 * request, and the answer either shows an error or hides the popup. Apart from creation, they act
 * on the circle held by the page singleton, and edits travel as changed copies of that circle.
 * Handing over spans two popups: the ticked name goes to the page's LeaveGroup, and the leave
 * popup, when it holds a new leader, changes the owner before it leaves.
 */
#include "hub/circles/group_popups.h"

#include "backend/groups/groups_api.h"
#include "backend/server/r2u_server_manager.h"
#include "engine/base/text.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/toggle.h"
#include "hub/circles/group_page.h"
#include "hub/circles/groups_board.h"
#include "hub/circles/groups_screen.h"
#include "hub/profile/summer_reading_manager.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "ui/dialogs/vyx_dialog.h"

LUM_DESCRIBE(Hub::Play_Groups_CreateGroupPopup, Engine::Behaviour,
             Fields(m_CreatePanel, m_ConfirmPanel, m_GroupNameField, m_GroupDescriptionField,
                    m_NextButton, m_GroupCategoryDropdown, m_GroupVisibilityDropdown,
                    m_GroupNameText, m_GroupDescriptionText, m_GroupCategoryText,
                    m_GroupVisibilityText, m_GroupCreatedTitle, m_GroupCreatedDescription),
             Methods(Show, Confirm, Submit, Close))
LUM_DESCRIBE(Hub::Play_Groups_GroupSettingsPopup, Engine::Behaviour,
             Fields(m_VisibilityParent, m_VisibilityDropdown, m_InvitesToggle,
                    m_SummerReadingToggle, m_DeleteGroupButton, m_LeaderOnlyNote, m_Rows),
             Methods(ShowForPage, OnDeleteGroup))
LUM_DESCRIBE(Hub::Play_Groups_ChangeLeaderPopup, Engine::Behaviour,
             Fields(m_MembersToggleGroup, m_MemberTemplate), Methods(Show, OnNextPressed))
LUM_DESCRIBE(Hub::Play_Groups_LeaveGroupPopup, Engine::Behaviour, Fields(m_NewLeaderText),
             Methods(OnLeavePressed))
LUM_DESCRIBE(Hub::Play_Groups_ReportPopup, Engine::Behaviour,
             Fields(m_ReportedUsername, m_ReportDescriptionField), Methods(SendReport, Close))
LUM_DESCRIBE(Hub::Play_Groups_ReadingPopup, Engine::Behaviour, Fields(m_ReadingField),
             Methods(Show, Close, Submit))

namespace Hub {

namespace {

Ref<Play_Groups_UIScreen> GroupsScreen() {
    return Play_Groups_UIScreen::Instance();
}

// Looked up on each call rather than kept, so the popups follow the page that is live at that
// moment, also when an answer arrives later.
Ref<Play_Groups_MyGroupScreen> CirclePage() {
    return Play_Groups_MyGroupScreen::Instance();
}

void Hide(Behaviour& popup) {
    popup.GetObject()->SetActive(false);
}

}

// Making a circle

void Play_Groups_CreateGroupPopup::Show() {
    // Emptied on each opening, so words from an abandoned attempt don't come back. OnFrame then
    // keeps Next disabled until both fields are filled.
    m_GroupNameField->SetText("");
    m_GroupDescriptionField->SetText("");
    m_GroupCategoryDropdown.InitialiseValues();
    m_GroupVisibilityDropdown.InitialiseValues();
    // Both panels are set, because the popup may have last been closed while the confirm panel was
    // showing.
    m_CreatePanel->SetActive(true);
    m_ConfirmPanel->SetActive(false);
    GetObject()->SetActive(true);
}

void Play_Groups_CreateGroupPopup::OnFrame() {
    // Checked every frame, so no listener on either field is needed. A field of nothing but spaces
    // counts as blank and keeps Next disabled. The button itself is optional.
    if (m_NextButton)
        m_NextButton->SetInteractable(!Strings::IsBlank(m_GroupNameField->GetText()) &&
                                      !Strings::IsBlank(m_GroupDescriptionField->GetText()));
}

void Play_Groups_CreateGroupPopup::Confirm() {
    // The same test as in OnFrame, needed because Confirm can also be reached without the button,
    // and because no button is disabled at all when m_NextButton is unset.
    if (Strings::IsBlank(m_GroupNameField->GetText()) ||
        Strings::IsBlank(m_GroupDescriptionField->GetText()))
        return;
    m_GroupNameText->SetText(m_GroupNameField->GetText());
    m_GroupDescriptionText->SetText(m_GroupDescriptionField->GetText());
    // The last look shows the names of the dropdowns' displayed values, while Submit sends what
    // GetRealValue gives. A new option must therefore be right in both forms.
    m_GroupCategoryText->SetText(EnumName(m_GroupCategoryDropdown.GetValue()));
    m_GroupVisibilityText->SetText(EnumName(m_GroupVisibilityDropdown.GetValue()));
    m_CreatePanel->SetActive(false);
    m_ConfirmPanel->SetActive(true);
}

void Play_Groups_CreateGroupPopup::Close() {
    // Words in either field are enough. A dropdown changed on its own does not count as something
    // written.
    const bool written = !Strings::IsBlank(m_GroupNameField->GetText()) ||
                         !Strings::IsBlank(m_GroupDescriptionField->GetText());
    vyxDialog::AskBeforeLeaving(written, "Stop making your circle?", "What you wrote will be lost.",
                                "Keep writing", {this, [this] { GetObject()->SetActive(false); }});
}

void Play_Groups_CreateGroupPopup::Submit() {
    // No circleId is given here. The settings and leader popups use the same API call, but their
    // circles are copies of a loaded one and bring its id along.
    const CircleModel circle{.circleName = m_GroupNameField->GetText(),
                             .circleDescription = m_GroupDescriptionField->GetText(),
                             .circleType = m_GroupVisibilityDropdown.GetRealValue(),
                             .circleCategory = m_GroupCategoryDropdown.GetRealValue()};
    // The create panel is already hidden by Confirm, so with this one gone nothing is left to
    // press twice while the request runs. OnCreated brings the create panel back if it fails.
    m_ConfirmPanel->SetActive(false);
    CirclesScreen::SetLoading(true);
    GroupsAPI::CreateOrEditGroup(circle, {this, &Play_Groups_CreateGroupPopup::OnCreated});
}

void Play_Groups_CreateGroupPopup::OnCreated(const std::string& a_Error) {
    CirclesScreen::SetLoading(false);
    if (!a_Error.empty()) {
        // What the player typed stays, for another try.
        CirclesScreen::ShowError(a_Error);
        m_CreatePanel->SetActive(true);
        return;
    }
    CirclesScreen::ShowInfo(m_GroupCreatedTitle, m_GroupCreatedDescription);
    // Counted after the server has agreed, so a failed attempt adds nothing to the trophy.
    TrophyProgress::Add("CIRC_CREATE");
    Hide(*this);
    // The new circle belongs in the player's own list at once.
    if (const Ref<Play_Groups_GroupsHomeScreen> board = Play_Groups_GroupsHomeScreen::Instance())
        board->RefreshGroupsLists();
}

// Settings

Ref<Play_Groups_MyGroupScreen> Play_Groups_GroupSettingsPopup::Page() const {
    // The page given to Show comes first. Without one, the live page stands in, so the handlers
    // can also work before this popup was ever opened.
    return m_Parent ? m_Parent : CirclePage();
}

void Play_Groups_GroupSettingsPopup::ShowForPage() {
    Show(CirclePage());
}

void Play_Groups_GroupSettingsPopup::Show(Ref<Play_Groups_MyGroupScreen> a_Parent) {
    m_Parent = a_Parent;
    const CircleModel& circle = a_Parent->GetCircle();
    const bool isLeader = a_Parent->IsOwner();

    m_VisibilityDropdown.InitialiseValues();
    // Listeners come off before the value is set and go back on afterwards. Otherwise filling in
    // the popup could pass for a choice by the player, and each opening would add one more
    // handler. The two toggles below follow the same order.
    m_VisibilityDropdown.dropdown->OnValueChanged.RemoveAll();
    m_VisibilityDropdown.SetRealValue(circle.circleType);
    m_VisibilityParent->SetActive(isLeader);
    if (m_LeaderOnlyNote)
        m_LeaderOnlyNote->SetActive(!isLeader);
    m_VisibilityDropdown.dropdown->OnValueChanged.Add(
        this, &Play_Groups_GroupSettingsPopup::OnVisibilityChanged);

    m_InvitesToggle->OnValueChanged.RemoveAll();
    m_InvitesToggle->SetOn(circle.circleJoinEnabled);
    // The row for invitations needs both conditions. The leader of a public circle sees the
    // visibility dropdown but not this toggle, and a member who doesn't lead sees neither.
    m_InvitesToggle->GetObject()->SetActive(isLeader && circle.circleType == CircleType::Private);
    m_InvitesToggle->OnValueChanged.Add(this, &Play_Groups_GroupSettingsPopup::OnInvitesChanged);

    // The profile may be absent. The toggle is then hidden and gets no listener, as there is no
    // choice to show or change.
    const SummerReadingManager::Profile& profile = SummerReadingManager::GetMySRCProfile();
    m_SummerReadingToggle->OnValueChanged.RemoveAll();
    m_SummerReadingToggle->GetObject()->SetActive(profile.has_value());
    if (profile) {
        m_SummerReadingToggle->SetOn(profile->showInLeaderboards);
        m_SummerReadingToggle->OnValueChanged.Add(
            this, &Play_Groups_GroupSettingsPopup::OnSummerReadingChanged);
    }
    m_DeleteGroupButton->SetActive(false);
    GetObject()->SetActive(true);
    // Has to come last: the height depends on which rows were shown or hidden above.
    FitWindowToRows();
}

void Play_Groups_GroupSettingsPopup::FitWindowToRows() {
    if (!m_Rows)
        return;
    // Offsets are measured from the parent's edges, the upper one being negative when the body
    // ends below the top. With a lower offset of 20 and an upper one of -60, the frame is 20 -
    // (-60) = 80; rows that prefer a height of 300 then give a window of 380.
    const Ref<RectTransform> rows = m_Rows->GetRect();
    // The body fills the window but for the frame: the title above, the edge below.
    const float frame = rows->GetOffsetMin().y - rows->GetOffsetMax().y;
    m_Rows->GetParent()->GetRect()->SetHeight(frame + Layout::GetPreferredSize(m_Rows).y);
}

// Runs after success and failure alike. The reload after a failed edit makes the page show what
// the server holds, and the next Show fills the controls from that.
void Play_Groups_GroupSettingsPopup::Finish() {
    Hide(*this);
    if (const Ref<Play_Groups_MyGroupScreen> page = Page())
        page->Reload();
}

// Both messages are captured by value, because the references are gone by the time the answer
// arrives. On failure the player sees a_Failure rather than the server's own text.
void Play_Groups_GroupSettingsPopup::SendEdit(const CircleModel& a_Edited,
                                              const std::string& a_Success,
                                              const std::string& a_Failure) {
    CirclesScreen::SetLoading(true);
    GroupsAPI::CreateOrEditGroup(a_Edited,
                                 {this, [this, a_Success, a_Failure](const std::string& error) {
                                      CirclesScreen::SetLoading(false);
                                      if (error.empty())
                                          CirclesScreen::ShowInfo("Edit Circle", a_Success);
                                      else
                                          CirclesScreen::ShowError(a_Failure);
                                      Finish();
                                  }});
}

void Play_Groups_GroupSettingsPopup::OnVisibilityChanged(int) {
    const CircleType chosen = m_VisibilityDropdown.GetRealValue();
    // Picking the value the circle already has sends nothing and leaves the popup open.
    if (chosen == Page()->GetCircle().circleType)
        return;
    // A copy, so the page's circle stays as loaded until Finish reloads it. The other fields go
    // back to the server just as the page last received them.
    CircleModel edited = Page()->GetCircle();
    edited.circleType = chosen;
    SendEdit(edited,
             fmt::format("Your Circle's visibility has been set to {}.",
                         m_VisibilityDropdown.GetCurrentOptionName()),
             "Failed to change Circle visibility. Please try again later.");
}

void Play_Groups_GroupSettingsPopup::OnInvitesChanged(bool) {
    const bool enabled = m_InvitesToggle->IsOn();
    // As with visibility, a toggle that matches the loaded circle causes no request.
    if (enabled == Page()->GetCircle().circleJoinEnabled)
        return;
    CircleModel edited = Page()->GetCircle();
    edited.circleJoinEnabled = enabled;
    SendEdit(edited,
             std::string("Invites to your Circle have been ") + (enabled ? "enabled" : "disabled") +
                 ".",
             "Failed to change Circle invite settings. Please try again later.");
}

void Play_Groups_GroupSettingsPopup::OnSummerReadingChanged(bool) {
    const bool shown = m_SummerReadingToggle->IsOn();
    const SummerReadingManager::Profile& profile = SummerReadingManager::GetMySRCProfile();
    // The toggle is compared with the cached profile, which the callback below fetches again after
    // each change. Without that fetch, this test would go by an old value.
    if (profile && profile->showInLeaderboards == shown)
        return;
    CirclesScreen::SetLoading(true);
    R2UServerManager::SRC_UpdateProfile(
        {shown}, {this, [this](const ServerRequest&, const ServerResponse& response) {
                      // Noted now, because the message waits for the second request. The profile
                      // is fetched whether or not the update failed, and the loading state ends
                      // once that is done, so the popup closes with the cached profile renewed.
                      const bool failed = response->hasError();
                      SummerReadingManager::GetMyProfileData(
                          {this, [this, failed] {
                               CirclesScreen::SetLoading(false);
                               if (failed)
                                   CirclesScreen::ShowError("Failed to change Summer "
                                                            "Reading settings. Please "
                                                            "try again later.");
                               else
                                   CirclesScreen::ShowInfo("Edit Circle", "Your Summer Reading "
                                                                          "settings have been "
                                                                          "updated.");
                               Finish();
                           }});
                  }});
}

void Play_Groups_GroupSettingsPopup::OnDeleteGroup() {
    const Ref<Play_Groups_UIScreen> screen = GroupsScreen();
    // The page of the circle on show: this popup may not have been opened yet.
    const Ref<Play_Groups_MyGroupScreen> page = CirclePage();
    if (!screen || !page)
        return;
    // The id is taken before the question is put, so the circle deleted is the one on show when
    // the player pressed the button, even if the page changes before the answer.
    const int64_t circleId = page->CircleID();
    const auto remove = [this, circleId] {
        CirclesScreen::SetLoading(true);
        GroupsAPI::DeleteGroup(circleId,
                               {this, [](const std::string& error) {
                                    CirclesScreen::SetLoading(false);
                                    if (!error.empty())
                                        return CirclesScreen::ShowError(error);
                                    // Looked up again rather than captured, since the screen may
                                    // be gone by the time the server answers.
                                    if (const Ref<Play_Groups_UIScreen> screen = GroupsScreen())
                                        screen->ViewGroupsBoardTab(false);
                                }});
    };
    screen->ShowConfirmationPopup("Delete Circle", "Are you sure you wish to delete this Circle?",
                                  {this, remove});
}

// Handing over

void Play_Groups_ChangeLeaderPopup::ClearMembers() {
    // Rows whose toggle is already gone are skipped. The map is emptied afterwards, so no entry is
    // left that refers to a destroyed row.
    for (const auto& [toggle, member] : m_Members) {
        if (toggle)
            Destroy(toggle->GetObject());
    }
    m_Members.clear();
}

void Play_Groups_ChangeLeaderPopup::Show() {
    // The rows are copied from this template. It has to be off and hidden, or it would stand among
    // the choices as a name of its own.
    m_MemberTemplate->SetOnQuietly(false);
    m_MemberTemplate->GetObject()->SetActive(false);
    ClearMembers();
    const Ref<Play_Groups_MyGroupScreen> page = CirclePage();
    // The player can't hand the circle to themselves, so their own name is left out below. With
    // members ann, ben and cleo and ben viewing, the rows are ann and cleo. Without a record of
    // the viewer the name is empty, and matches no named member.
    const std::string me = page->GetUser() ? page->GetUser()->username : std::string();
    for (const CircleMemberModel& member : page->GetMembers()) {
        if (member.username == me)
            continue;
        const Ref<Toggle> toggle = Instantiate(m_MemberTemplate, m_MembersToggleGroup->GetObject());
        // All rows join one group, which makes them a single choice; OnNextPressed relies on this
        // when it takes the first toggle that is on.
        toggle->SetGroup(m_MembersToggleGroup);
        toggle->SetOnQuietly(false);
        if (const Ref<Text> label = toggle->GetComponentInChildren<Text>())
            label->SetText(member.username);
        toggle->GetObject()->SetActive(true);
        // The member is stored beside its toggle, so the choice is read from the record and not
        // from the label's text.
        m_Members.emplace(toggle, member);
    }
    GetObject()->SetActive(true);
}

// With nothing ticked the loop runs to its end, no request is made and the popup stays open. The
// map is ordered by toggle and not by name, which doesn't matter while one toggle at most is on.
void Play_Groups_ChangeLeaderPopup::OnNextPressed() {
    for (const auto& [toggle, member] : m_Members) {
        if (toggle && toggle->IsOn()) {
            CirclePage()->LeaveGroup(member.username);
            return Hide(*this);
        }
    }
}

// Leaving

void Play_Groups_LeaveGroupPopup::Show(const std::optional<std::string>& a_NewLeader) {
    // Set on each opening, also to nothing, so a leader named earlier can't be carried into a
    // plain departure. OnLeavePressed picks its path by this value alone.
    m_NewLeader = a_NewLeader;
    m_NewLeaderText->GetObject()->SetActive(a_NewLeader.has_value());
    if (a_NewLeader)
        m_NewLeaderText->SetText("New Leader: " + *a_NewLeader);
    GetObject()->SetActive(true);
}

void Play_Groups_LeaveGroupPopup::OnLeavePressed() {
    if (m_NewLeader)
        ChangeLeader();
    else
        LeaveGroup();
}

void Play_Groups_LeaveGroupPopup::ChangeLeader() {
    // Only the owner differs from the loaded circle. The name is also copied into the callback,
    // which needs it for the error message.
    CircleModel edited = CirclePage()->GetCircle();
    const std::string leader = m_NewLeader.value_or("");
    edited.circleOwner = leader;
    CirclesScreen::SetLoading(true);
    GroupsAPI::CreateOrEditGroup(edited, {this, [this, leader](const std::string& error) {
                                              CirclesScreen::SetLoading(false);
                                              if (!error.empty())
                                                  return CirclesScreen::ShowError(
                                                      "Failed to change Circle owner to player '" +
                                                      leader + "'.");
                                              // Leaving waits until the new owner has been
                                              // accepted. If that request fails, the callback has
                                              // already returned, so no leave request goes out and
                                              // the popup stays open for another try.
                                              LeaveGroup();
                                          }});
}

void Play_Groups_LeaveGroupPopup::LeaveGroup() {
    CirclesScreen::SetLoading(true);
    GroupsAPI::LeaveGroup(CirclePage()->CircleID(),
                          {this, [this](const std::string& error) {
                               CirclesScreen::SetLoading(false);
                               // On an error the popup stays up and the player stays on the page.
                               // After success the popup is hidden first, then the screen moves to
                               // the board, as the player no longer belongs to the circle on the
                               // page.
                               if (!error.empty())
                                   return CirclesScreen::ShowError(error);
                               Hide(*this);
                               if (const Ref<Play_Groups_UIScreen> screen = GroupsScreen())
                                   screen->ViewGroupsBoardTab(false);
                           }});
}

// Reporting

void Play_Groups_ReportPopup::Show(const std::string& a_UserToReport) {
    // The label is also where the name is kept: SendReport reads it back. It is therefore set even
    // for an empty name, when it is hidden, so that a user reported earlier isn't named again.
    m_ReportedUsername->SetText(a_UserToReport);
    m_ReportedUsername->GetObject()->SetActive(!a_UserToReport.empty());
    m_ReportDescriptionField->SetText("");
    GetObject()->SetActive(true);
}

void Play_Groups_ReportPopup::Close() {
    vyxDialog::AskBeforeLeaving(!Strings::IsBlank(m_ReportDescriptionField->GetText()),
                                "Stop your report?", "What you wrote will be lost.", "Keep writing",
                                {this, [this] { GetObject()->SetActive(false); }});
}

void Play_Groups_ReportPopup::SendReport() {
    const std::string typed = m_ReportDescriptionField->GetText();
    if (typed.empty())
        return;
    const std::string name = m_ReportedUsername->GetText();
    // The name travels inside the text, since the call takes a circle id and one string. For user
    // sam and the words "Rude posts" it becomes "(Reporting user 'sam') ", a line break, then
    // "Rude posts". With no name the text goes as typed.
    const std::string report = name.empty() ? typed : "(Reporting user '" + name + "') \n" + typed;
    CirclesScreen::SetLoading(true);
    GroupsAPI::ReportGroup(CirclePage()->CircleID(), report,
                           {this, [this](const std::string& error) {
                                CirclesScreen::SetLoading(false);
                                // Returning before Hide keeps the popup open with the words still
                                // in it, so the report can be sent again.
                                if (!error.empty())
                                    return CirclesScreen::ShowError(error);
                                CirclesScreen::ShowInfo(
                                    "Report Circle",
                                    "Your report has been sent and our moderators will "
                                    "take a look as soon as possible.");
                                Hide(*this);
                            }});
}

// The reading status

std::string Play_Groups_ReadingPopup::CurrentStatus() const {
    const std::optional<CircleMemberModel>& own = CirclePage()->GetUser();
    // Without a record of the viewer the status is empty, which Show and Close then treat as the
    // starting text.
    return own ? own->readingBook : "";
}

void Play_Groups_ReadingPopup::Show() {
    m_ReadingField->SetText(CurrentStatus());
    GetObject()->SetActive(true);
}

void Play_Groups_ReadingPopup::Close() {
    // Compared with the page's status and not with blank, unlike the other popups. Emptying a
    // field that held a book title therefore counts as a change, while typing the same title again
    // does not.
    const bool changed = m_ReadingField->GetText() != CurrentStatus();
    vyxDialog::AskBeforeLeaving(changed, "Stop changing your status?",
                                "What you wrote will be lost.", "Keep writing",
                                {this, [this] { GetObject()->SetActive(false); }});
}

// The text is sent as it stands, even when empty. The page is not reloaded afterwards, because the
// new status still waits for the moderators. Until then Show goes on offering the old one.
void Play_Groups_ReadingPopup::Submit() {
    GroupsAPI::SetReading(CirclePage()->CircleID(), m_ReadingField->GetText(),
                          {this, [this](const std::string& error) {
                               if (!error.empty())
                                   return CirclesScreen::ShowError(error);
                               Hide(*this);
                               CirclesScreen::ShowInfo(
                                   "Status Submitted",
                                   "Your status will be updated as soon as our mods have a "
                                   "chance to look at it.");
                           }});
}

}
