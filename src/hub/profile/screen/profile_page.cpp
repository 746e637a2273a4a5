/*
 * Fills the page for one player from the main screen's model and puts the player's dressed avatar
 * on that screen's stage. OpenToPlayer closes the last showing, takes the current model and draws
 * what is known; update events from the main screen then redraw level, nickname and signature as
 * answers come. The avatar takes a path of its own: it is requested, checked against the showing
 * it was asked for, then dressed, and the spinner stops at the end. Friend and report buttons are
 * redrawn from the stored status, not from what a response says.
 */
#include "hub/profile/screen/profile_page.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/mesh/blank_avatar_mesh.h"
#include "backend/login/login_manager.h"
#include "engine/animation/animator/animator.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "hub/profile/experience/experience_manager.h"
#include "hub/profile/experience/player_level_definitions.h"
#include "hub/profile/local_player.h"
#include "hub/profile/screen/profile_screen.h"
#include "hub/profile/screen/profile_text_section.h"
#include "hub/profile/tabs/friends_tab.h"
#include "ui/dialogs/vyx_dialog.h"

LUM_DESCRIBE(
    Hub::Play_PlayerProfile_ProfileScreen, Engine::Behaviour,
    Fields(m_MainProfileScreen, m_BlankAvatarTemplate, m_LoadingSpinner, m_AvatarDispalyErrorText,
           m_UsernameText, m_LevelText, m_TokenText, m_ExperienceText, m_TokenContainer,
           m_ExperienceBar, m_FriendShortcuts, m_ModifyFriendContainer, m_AddFriendButton,
           m_RemoveFriendButton, m_RequestSentImage, m_PlayerReporting, m_ReportPlayerButton,
           m_PlayerReportedObject, m_Nickname, m_Signature, m_Card, m_EmptyBottomRowHeight),
    Methods(EditNicknameButton_Clicked, AddFriend, RemoveFriend, ReportPlayer,
            OnYourFriendsButton_Clicked, OnAddFriendButton_Clicked, OnFriendRequestsButton_Clicked))

namespace Hub {

using Avatar::AvatarAssetsManager;
using Friends::FriendStatus;

// Runs once, with m_AvatarDisplay as the mark that it has. A second run would add another avatar
// and subscribe the handlers again.
void Play_PlayerProfile_ProfileScreen::SetUp() {
    m_AvatarDisplay = Instantiate(m_BlankAvatarTemplate,
                                  m_MainProfileScreen->GetStage()->m_AvatarDisplayContainer);
    m_MainProfileScreen->OnModelXPUpdated.Add(this, &Self::OnModelUpdated);
    m_MainProfileScreen->OnModelSignatureUpdated.Add(this, &Self::OnModelUpdated);
    m_MainProfileScreen->OnModelNicknameUpdated.Add(this, &Self::OnModelUpdated);
    Play_PlayerProfile_ReportPlayer::OnReportFailed.Add(this, &Self::SetReportPlayerObjects);
}

// Reads m_Model, so it may be called only after OpenToPlayer has set it.
bool Play_PlayerProfile_ProfileScreen::IsOwnProfile() const {
    return IsLocalPlayerName(m_Model->Username);
}

void Play_PlayerProfile_ProfileScreen::OpenToPlayer() {
    if (!m_AvatarDisplay)
        SetUp();
    // Closing first hides the last player's avatar and raises m_Showing, so that RequestAppearance
    // below captures the new number.
    Close();
    m_Model = m_MainProfileScreen->GetUserModel();
    GetObject()->SetActive(true);
    m_MainProfileScreen->GetStage()->m_WorldSpaceContent->SetActive(true);

    m_UsernameText->SetText(m_Model->Username);
    ShowExperience();
    m_Nickname->Open(m_Model);
    m_Signature->Open(m_Model);
    m_TokenContainer->SetActive(IsOwnProfile());
    // For another player this writes -1, which stays unseen because the container is hidden.
    m_TokenText->SetText(std::to_string(m_Model->Tokens));
    m_FriendShortcuts->SetActive(IsOwnProfile() && LoginManager::IsOnline());
    m_ModifyFriendContainer->SetActive(!IsOwnProfile() && LoginManager::IsOnline());
    ShowFriendStatus();
    SetReportPlayerObjects();
    // Offline, one's own profile shows neither friend buttons nor report button, so the card's
    // lower offset becomes 84 by default. In other cases it is 0: another player's page keeps its
    // report button or reported mark even offline.
    const bool bottomRowEmpty = IsOwnProfile() && !LoginManager::IsOnline();
    m_Card->SetOffsetMin({m_Card->GetOffsetMin().x, bottomRowEmpty ? m_EmptyBottomRowHeight : 0});
    RequestAppearance();
}

void Play_PlayerProfile_ProfileScreen::Close() {
    ++m_Showing;
    GetObject()->SetActive(false);
    // The stage belongs to the main screen, so its avatar and world content are switched off
    // separately from this page.
    const Ref<ProfileStage> stage = m_MainProfileScreen->GetStage();
    stage->m_AvatarDisplayContainer->SetActive(false);
    stage->m_WorldSpaceContent->SetActive(false);
}

void Play_PlayerProfile_ProfileScreen::OnModelUpdated(const PlayerProfileUserModel& model) {
    // Compared by address: an answer still on its way for an earlier player fills that player's
    // model and must not redraw this page.
    if (&model != m_Model.get())
        return;
    ShowExperience();
    m_Nickname->Refresh();
    m_Signature->Refresh();
}

void Play_PlayerProfile_ProfileScreen::ShowExperience() {
    const PlayerProfileUserModel& model = *m_Model;
    const auto& levels = ExperienceManager::GetLevelDefinitions()->GetLevelDefinitions();
    m_LevelText->SetText(model.HasExperience() ? std::to_string(model.Level) : "Loading");
    if (!model.HasExperience()) {
        m_ExperienceText->SetText("Loading");
        m_ExperienceBar->SetFillAmount(0);
    } else if (model.Level < int(levels.size())) {
        // With 30 of 120 the text is 30/120 and the bar stands at 0.25.
        m_ExperienceText->SetText(fmt::format("{}/{}", model.Experience, model.MaxExperience));
        m_ExperienceBar->SetFillAmount(float(model.Experience) / float(model.MaxExperience));
    } else {
        // With 10 definitions, level 10 ends here. MaxExperience may still be -1 at that level, so
        // it is neither shown nor divided by.
        m_ExperienceText->SetText("Max Level");
        m_ExperienceBar->SetFillAmount(1);
    }
}

void Play_PlayerProfile_ProfileScreen::RequestAppearance() {
    m_LoadingSpinner->SetActive(true);
    m_AvatarDispalyErrorText->SetActive(false);
    // The number is copied when the request is made: if it was 1 and the page has since been
    // reopened, m_Showing is 2 and the answer is ignored.
    const auto onReady = [this, showing = m_Showing](Avatar::AppearancePtr appearance) {
        if (showing == m_Showing)
            OnAvatarAppearance_Ready(appearance);
    };
    if (IsOwnProfile())
        AvatarAssetsManager::GetLocalAppearanceData({this, onReady});
    else
        AvatarAssetsManager::GetAppearanceData(m_Model->Username, {this, onReady});
}

void Play_PlayerProfile_ProfileScreen::OnAvatarAppearance_Ready(
    const Avatar::AppearancePtr& appearance) {
    // Without an appearance the error text takes the spinner's place and the avatar container
    // stays off.
    if (!appearance) {
        m_LoadingSpinner->SetActive(false);
        m_AvatarDispalyErrorText->SetActive(true);
        return;
    }
    m_MainProfileScreen->GetStage()->m_AvatarDisplayContainer->SetActive(true);
    m_AvatarDisplay->UpdateAppearance(appearance, {this, &Self::OnAvatarDressed});
}

void Play_PlayerProfile_ProfileScreen::OnAvatarDressed() {
    m_LoadingSpinner->SetActive(false);
    m_AvatarDisplay->SetLayerForAvatar(Layers::FromName("UI"));
    m_AvatarDisplay->GetAnimator()->SetTrigger("ExitPortal");
}

void Play_PlayerProfile_ProfileScreen::EditNicknameButton_Clicked() {
    m_Nickname->Edit();
}

// At most one of the three shows; a status outside these hides them all.
void Play_PlayerProfile_ProfileScreen::SetFriendRequestButtons(FriendStatus status) {
    m_AddFriendButton->SetActive(status == FriendStatus::NotFriend);
    m_RemoveFriendButton->SetActive(status == FriendStatus::Friend);
    m_RequestSentImage->SetActive(status == FriendStatus::RequestSent);
}

void Play_PlayerProfile_ProfileScreen::ShowFriendStatus() {
    SetFriendRequestButtons(Friends::GetFriendStatus(m_Model->Username));
}

void Play_PlayerProfile_ProfileScreen::AddFriend() {
    if (IsOwnProfile())
        return;
    // Shown before the answer, so the add button is gone at once; the answer, good or bad, then
    // brings back the stored status.
    SetFriendRequestButtons(FriendStatus::RequestSent);
    Friends::SendFriendRequest(m_Model->Username,
                               {this, [this](const ServerResponse&) { ShowFriendStatus(); }});
}

void Play_PlayerProfile_ProfileScreen::RemoveFriend() {
    if (IsOwnProfile())
        return;
    // The name is copied when the question is asked, so Yes removes the player it was about even
    // if the page has moved on to another.
    const auto onYes = [this, name = m_Model->Username] {
        Friends::RemoveFriend(name, {this, [this](const ServerResponse&) { ShowFriendStatus(); }});
        ShowFriendStatus();
    };
    vyxDialog::DisplayDialog("Remove Friend?", "Are you sure", "Yes", {this, onYes}, "No", {});
}

// Also runs when a report fails, so the button returns if the player no longer counts as reported.
void Play_PlayerProfile_ProfileScreen::SetReportPlayerObjects() {
    const bool isReported = Play_PlayerProfile_ReportPlayer::HasBeenReported(m_Model->Username);
    m_ReportPlayerButton->SetActive(!IsOwnProfile() && !isReported);
    m_PlayerReportedObject->SetActive(!IsOwnProfile() && isReported);
}

void Play_PlayerProfile_ProfileScreen::ReportPlayer() {
    if (!IsOwnProfile())
        m_PlayerReporting->DisplayReport(m_Model->Username,
                                         {this, [this](bool) { SetReportPlayerObjects(); }});
}

// This and the next two shortcuts open the friends tab and then choose a page inside it; their
// container shows only on one's own profile while online.
void Play_PlayerProfile_ProfileScreen::OnYourFriendsButton_Clicked() {
    m_MainProfileScreen->OpenFriendsTab();
    m_MainProfileScreen->GetFriendsTabScreen()->OpenYourFriendsTab();
}

void Play_PlayerProfile_ProfileScreen::OnAddFriendButton_Clicked() {
    m_MainProfileScreen->OpenFriendsTab();
    m_MainProfileScreen->GetFriendsTabScreen()->OpenAddFriendTab();
}

void Play_PlayerProfile_ProfileScreen::OnFriendRequestsButton_Clicked() {
    m_MainProfileScreen->OpenFriendsTab();
    m_MainProfileScreen->GetFriendsTabScreen()->OpenRequestsTab();
}

}
