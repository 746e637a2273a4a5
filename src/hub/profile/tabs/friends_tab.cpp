/*
 * Lists a player's friends and incoming friend requests as rows, and sends, accepts, denies and
 * removes friendships. The screen builds the rows from friend models, and each row asks for its
 * portrait, level and nickname on its own, so its text fills in as replies come. A press on a row
 * goes back to the screen, which tells the server and drops the row without waiting for the reply.
 * The two row lists are the shared state: the notices and badges are worked out from whether they
 * are empty, so they must be refreshed after every change.
 */
#include "hub/profile/tabs/friends_tab.h"

#include "backend/login/login_manager.h"
#include "engine/base/text.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/input_field.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/profile/experience/experience_manager.h"
#include "hub/profile/names/nickname_manager.h"
#include "hub/profile/portraits/avatar_portrait_creator.h"
#include "hub/profile/screen/profile_screen.h"
#include "hub/profile/tabs/tab_button.h"
#include "hub/progress/rows.h"
#include "hub/progress/trophies/trophy_progress.h"

LUM_DESCRIBE(Hub::ProfilePlayerRow, Engine::Behaviour,
             Fields(m_Avatar, m_NoPortrait, m_NameText, m_Level))
LUM_DESCRIBE(Hub::Play_PlayerProfile_Friend, Hub::ProfilePlayerRow,
             Methods(OpenProfile, OnRemovePressed))
LUM_DESCRIBE(Hub::Play_PlayerProfile_IncomingFriendRequest, Hub::ProfilePlayerRow,
             Methods(OpenProfile, AcceptRequest, DenyRequest))
LUM_DESCRIBE(Hub::Play_PlayerProfile_FriendsScreen, Engine::Behaviour,
             Fields(m_MainProfileScreen, m_YourFriendsScreen, m_AddFriendScreen, m_RequestsScreen,
                    m_FriendsTab, m_AddFriendTab, m_RequestsTab, m_FriendParent,
                    m_IncomingFriendRequestParent, m_FriendTemplate,
                    m_IncomingFriendRequestTemplate, m_TopBarSearchField, m_RemoveConfirmationPopup,
                    m_RemoveConfirmationName, m_RequestNotificationObjects, m_NoFriendsNotice,
                    m_NoRequestsNotice, m_SendingRequestText, m_RequestSentText, m_ErrorText),
             Methods(OpenYourFriendsTab, OpenAddFriendTab, OpenRequestsTab, AddFriendPressed,
                     OnConfirmRemove))

namespace Hub {

namespace {

constexpr int ShortestUserName = 5;
/// Each portrait takes an avatar to be built and drawn, so longer lists go without.
constexpr size_t MostPortraits = 15;

// Rebuilds the list from nothing rather than matching old rows to new models, so a reference to an
// earlier row must not be relied on after a refill.
template <class Row>
void FillRows(std::vector<Ref<Row>>& rows, const Friends::List& models, Ref<Row> rowTemplate,
              Ref<SceneObject> parent, Ref<Play_PlayerProfile_FriendsScreen> screen) {
    DestroyRows(rows);
    // The size of the whole list decides for every row alike: with 15 models each row asks for a
    // portrait, with 16 none does.
    for (const FriendsModel& model : models)
        rows.emplace_back(Instantiate(rowTemplate, parent))
            ->Initialize(model, screen, models.size() <= MostPortraits);
}

}

// The name and screen are set before anything is requested, because the lookups go by the name and
// the row's buttons call the screen.
void ProfilePlayerRow::Initialize(const FriendsModel& a_Model,
                                  Ref<Play_PlayerProfile_FriendsScreen> a_Screen,
                                  bool a_RetrieveAvatar) {
    m_FriendName = a_Model.friendUserName;
    m_Screen = a_Screen;
    UpdateNameText();

    const auto onPortrait = [this](Ref<Sprite> portrait) {
        m_Avatar->SetSprite(portrait);
        m_Avatar->GetObject()->SetActive(bool(portrait));
        if (m_NoPortrait)
            m_NoPortrait->SetActive(!portrait);
    };
    if (a_RetrieveAvatar)
        AvatarPortraitCreator::GetPlayerAvatarPortrait(m_FriendName, {this, onPortrait});

    // A reply without a level leaves the number already shown.
    const auto onLevel = [this](const ExperienceManager::LevelData& data) {
        if (!data.HasLevel())
            return;
        m_Level = data.Level;
        UpdateNameText();
    };
    ExperienceManager::GetLevelDataForRemoteUser(m_FriendName, {this, onLevel});
}

// Writes the user name at once and again when the nickname is known. The callback reads m_Level
// when it runs, so a nickname that comes after the level does not bring back the old number. For
// example, "reader42 LVL 0" may become "reader42 LVL 7" and then "Lily LVL 7".
void ProfilePlayerRow::UpdateNameText() {
    const auto show = [this](const ModeratedText& nickname, bool) {
        const bool hasNickname = nickname && !nickname->empty();
        m_NameText->SetText(
            fmt::format("{} LVL {}", hasNickname ? *nickname : m_FriendName, m_Level));
    };
    show(std::nullopt, false);
    NicknameManager::GetPlayerNickname(m_FriendName, {this, show});
}

void Play_PlayerProfile_Friend::OpenProfile() {
    m_Screen->GetMainProfileScreen()->Initialize(Play_PlayerProfile_Data(GetFriendName()));
}

// Only asks for confirmation; the friendship ends in the screen's OnConfirmRemove.
void Play_PlayerProfile_Friend::OnRemovePressed() {
    m_Screen->OnRemovePressed(this);
}

void Play_PlayerProfile_IncomingFriendRequest::OpenProfile() {
    // The whole profile, or the other tabs would show our own figures under this name.
    m_Screen->GetMainProfileScreen()->Initialize(Play_PlayerProfile_Data(GetFriendName()));
}

void Play_PlayerProfile_IncomingFriendRequest::AcceptRequest() {
    m_Screen->AnswerFriendRequest(this, true);
}

void Play_PlayerProfile_IncomingFriendRequest::DenyRequest() {
    m_Screen->AnswerFriendRequest(this, false);
}

void Play_PlayerProfile_FriendsScreen::ShowPanel(Ref<SceneObject> panel,
                                                 Ref<ProfileTabButton> tab) {
    for (const Ref<SceneObject>& each : {m_YourFriendsScreen, m_AddFriendScreen, m_RequestsScreen})
        each->SetActive(each == panel);
    ProfileTabButton::Choose({m_FriendsTab, m_AddFriendTab, m_RequestsTab}, tab);
}

// A guest sees the panel, but no list is built and no menu opening is reported.
void Play_PlayerProfile_FriendsScreen::OpenYourFriendsTab() {
    ShowPanel(m_YourFriendsScreen, m_FriendsTab);
    if (LoginManager::IsGuestAccount())
        return;
    AdobeAnalyticsActions::OnMenuOpen("friends");
    ListFriends();
}

void Play_PlayerProfile_FriendsScreen::ListFriends() {
    FillRows(m_FriendsList, Friends::GetFriendsList(), m_FriendTemplate, m_FriendParent, this);
    ShowEmptyNotices();
}

void Play_PlayerProfile_FriendsScreen::OpenAddFriendTab() {
    ShowPanel(m_AddFriendScreen, m_AddFriendTab);
    ShowSendStatus({});
}

void Play_PlayerProfile_FriendsScreen::OpenRequestsTab() {
    ShowPanel(m_RequestsScreen, m_RequestsTab);
}

// Takes the full set of open requests, not just the new ones, since the rows it had are replaced.
void Play_PlayerProfile_FriendsScreen::UpdateFriendRequests(const Friends::List& requests) {
    FillRows(m_IncomingFriendRequests, requests, m_IncomingFriendRequestTemplate,
             m_IncomingFriendRequestParent, this);
    UpdateNotificationObjects();
}

// Goes by the rows, so call it after they have been added or erased.
void Play_PlayerProfile_FriendsScreen::UpdateNotificationObjects() {
    for (const Ref<SceneObject>& badge : m_RequestNotificationObjects)
        badge->SetActive(!m_IncomingFriendRequests.empty());
    ShowEmptyNotices();
}

void Play_PlayerProfile_FriendsScreen::ShowEmptyNotices() {
    if (m_NoFriendsNotice)
        m_NoFriendsNotice->SetActive(m_FriendsList.empty());
    if (m_NoRequestsNotice)
        m_NoRequestsNotice->SetActive(m_IncomingFriendRequests.empty());
}

void Play_PlayerProfile_FriendsScreen::ShowSendStatus(Ref<SceneObject> status) {
    for (const Ref<SceneObject>& each : {m_SendingRequestText, m_RequestSentText, m_ErrorText})
        each->SetActive(each == status);
}

void Play_PlayerProfile_FriendsScreen::AddFriendPressed() {
    const std::string name = m_TopBarSearchField->GetText();
    // A name that is too short is ignored without a message and stays in the field: "Anna" has 4
    // letters and does nothing, "Annab" has 5 and is sent.
    if (LoginManager::IsGuestAccount() || Strings::Length(name) < ShortestUserName)
        return;
    const bool isRepeated = std::ranges::count(Friends::GetOutgoingFriendRequests(), name) > 0;
    // Set before sending, as the reply writes to the same three texts and must have the last word.
    // A name already among the outgoing requests shows no sending text, though its reply still
    // shows a result.
    ShowSendStatus(isRepeated ? nullptr : m_SendingRequestText);
    TrophyProgress::Add("FIRST_FRIEND_REQUEST");
    const auto onReply = [this](const ServerResponse& response) {
        ShowSendStatus(response->hasError() ? m_ErrorText : m_RequestSentText);
    };
    Friends::SendFriendRequest(name, {this, onReply});
    m_TopBarSearchField->SetText("");
}

// Remembers the row for OnConfirmRemove. Pressing another row's button replaces it, so the popup's
// name and the remembered row stay in step.
void Play_PlayerProfile_FriendsScreen::OnRemovePressed(Ref<Play_PlayerProfile_Friend> row) {
    m_RemoveConfirmationPopup->SetActive(true);
    m_RemoveConfirmationName->SetText(fmt::format("\"{}\"", row->GetFriendName()));
    m_FriendToRemove = row;
}

void Play_PlayerProfile_FriendsScreen::OnConfirmRemove() {
    // Taking the row out as it is read makes a second confirmation find nothing and end in the
    // warning, instead of removing the same friend twice.
    const auto row = std::exchange(m_FriendToRemove, {});
    if (!row)
        return Log::Warning(
            "Friends_OnConfirmRemove was called, but there's no friend subject for removal");
    m_RemoveConfirmationPopup->SetActive(false);
    // The row is already gone when the reply comes, so a failure rebuilds the list from the
    // friends still known.
    const auto onReply = [this](const ServerResponse& response) {
        if (response->hasError())
            ListFriends();
    };
    // The name is a reference into the row, so the request is made before the row is destroyed.
    Friends::RemoveFriend(row->GetFriendName(), {this, onReply});
    std::erase(m_FriendsList, row);
    Destroy(row->GetObject());
    ShowEmptyNotices();
}

void Play_PlayerProfile_FriendsScreen::AnswerFriendRequest(
    Ref<Play_PlayerProfile_IncomingFriendRequest> row, bool accept) {
    // No reply is awaited here. The name is read before the row is destroyed, and the badges are
    // updated after the erase, so answering the last request turns them off and shows the empty
    // notice.
    Friends::AnswerFriendRequest({.approve = accept, .friendUserName = row->GetFriendName()});
    std::erase(m_IncomingFriendRequests, row);
    Destroy(row->GetObject());
    UpdateNotificationObjects();
}

}
