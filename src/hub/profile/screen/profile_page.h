#pragma once

#include "avatar/appearance/avatar_appearance_data.h"
#include "hub/profile/friends/friends.h"
#include "hub/profile/profile_records.h"

namespace Engine {
class Image;
class Text;
}
namespace Avatar {
class BlankAvatarMesh;
}

namespace Hub {

class Play_PlayerProfile_ReportPlayer;
class Play_PlayerProfile_UIScreen;
class ProfileTextSection;

/// The profile's first tab: one player's avatar, level, nickname and signature.
class Play_PlayerProfile_ProfileScreen : public Behaviour {
public:
    /// Shows the player of the profile screen's model.
    void OpenToPlayer();
    void Close();

    void EditNicknameButton_Clicked();
    void AddFriend();
    void RemoveFriend();
    void ReportPlayer();
    void OnYourFriendsButton_Clicked();
    void OnAddFriendButton_Clicked();
    void OnFriendRequestsButton_Clicked();

private:
    void SetUp();
    void OnModelUpdated(const PlayerProfileUserModel& model);
    void ShowExperience();
    void RequestAppearance();
    void OnAvatarAppearance_Ready(const Avatar::AppearancePtr& appearance);
    void OnAvatarDressed();
    void SetFriendRequestButtons(Friends::FriendStatus status);
    void ShowFriendStatus();
    void SetReportPlayerObjects();
    bool IsOwnProfile() const;

    Ref<Play_PlayerProfile_UIScreen> m_MainProfileScreen;
    Ref<Avatar::BlankAvatarMesh> m_BlankAvatarTemplate;
    Ref<SceneObject> m_LoadingSpinner, m_AvatarDispalyErrorText;
    Ref<Text> m_UsernameText, m_LevelText, m_TokenText, m_ExperienceText;
    Ref<SceneObject> m_TokenContainer;
    Ref<Image> m_ExperienceBar;
    Ref<SceneObject> m_FriendShortcuts, m_ModifyFriendContainer;
    Ref<SceneObject> m_AddFriendButton, m_RemoveFriendButton, m_RequestSentImage;
    Ref<Play_PlayerProfile_ReportPlayer> m_PlayerReporting;
    Ref<SceneObject> m_ReportPlayerButton, m_PlayerReportedObject;
    Ref<ProfileTextSection> m_Nickname, m_Signature;
    /// The card of the texts and buttons, whose bottom row holds the friends' buttons or, on
    /// another's profile, the report button.
    Ref<RectTransform> m_Card;
    /// Units: how far the card's foot rises over its bottom row where that row has nothing to
    /// show, as on a guest's own profile.
    float m_EmptyBottomRowHeight = 84;

    std::shared_ptr<PlayerProfileUserModel> m_Model;
    Ref<Avatar::BlankAvatarMesh> m_AvatarDisplay;
    /// Counts the closings, so that a look which was asked for before one is dropped.
    int m_Showing = 0;

    LUM_TYPE(Play_PlayerProfile_ProfileScreen)
};

}
