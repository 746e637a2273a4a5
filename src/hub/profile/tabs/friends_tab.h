/*
 * Declares the rows for friends and for incoming requests, and the screen that owns both lists. A
 * row knows its player by user name and holds a reference back to the screen, which carries out
 * what its buttons ask. The screen keeps one list of rows for each kind, and a single friend who
 * is waiting for a removal to be confirmed.
 */
#pragma once

#include "hub/profile/friends/friends.h"

namespace Engine {
class Image;
class InputField;
class Text;
}

namespace Hub {

class Play_PlayerProfile_FriendsScreen;
class Play_PlayerProfile_UIScreen;
class ProfileTabButton;

/// A row with another player's portrait, name and level.
class ProfilePlayerRow : public Behaviour {
public:
    // Must run before any of the row's buttons is used, since they reach through m_Screen without
    // a check.
    void Initialize(const FriendsModel& a_Model, Ref<Play_PlayerProfile_FriendsScreen> a_Screen,
                    bool a_RetrieveAvatar);
    const std::string& GetFriendName() const { return m_FriendName; }

protected:
    Ref<Play_PlayerProfile_FriendsScreen> m_Screen;

private:
    void UpdateNameText();

    Ref<Image> m_Avatar;
    /// Stands in the portrait's place while there is none to show.
    Ref<SceneObject> m_NoPortrait;
    Ref<Text> m_NameText;
    /// Shown until the player's own is known.
    int m_Level = 0;
    // The user name, never the nickname, because profile lookups, removals and answers all go by
    // it.
    std::string m_FriendName;

    LUM_TYPE(ProfilePlayerRow)
};

class Play_PlayerProfile_Friend : public ProfilePlayerRow {
public:
    void OpenProfile();
    void OnRemovePressed();

    LUM_TYPE(Play_PlayerProfile_Friend)
};

// Accepting and denying both end in the screen's AnswerFriendRequest, which also removes this row.
class Play_PlayerProfile_IncomingFriendRequest : public ProfilePlayerRow {
public:
    void OpenProfile();
    void AcceptRequest();
    void DenyRequest();

    LUM_TYPE(Play_PlayerProfile_IncomingFriendRequest)
};

/// The profile's tab of friends, with sub-tabs for the list, asking by name and the requests.
class Play_PlayerProfile_FriendsScreen : public Behaviour {
public:
    Ref<Play_PlayerProfile_UIScreen> GetMainProfileScreen() const { return m_MainProfileScreen; }

    void Initialize() { OpenYourFriendsTab(); }
    void OpenYourFriendsTab();
    void OpenAddFriendTab();
    void OpenRequestsTab();
    // Replaces all request rows and then sets the badges and notices to match.
    void UpdateFriendRequests(const Friends::List& requests);

    void AddFriendPressed();
    void OnRemovePressed(Ref<Play_PlayerProfile_Friend> row);
    void OnConfirmRemove();
    void AnswerFriendRequest(Ref<Play_PlayerProfile_IncomingFriendRequest> row, bool accept);

private:
    void ShowPanel(Ref<SceneObject> panel, Ref<ProfileTabButton> tab);
    /// With none, hides them all.
    void ShowSendStatus(Ref<SceneObject> status);
    void ListFriends();
    void UpdateNotificationObjects();
    /// An empty list says so rather than standing blank.
    void ShowEmptyNotices();

    Ref<Play_PlayerProfile_UIScreen> m_MainProfileScreen;
    Ref<SceneObject> m_YourFriendsScreen, m_AddFriendScreen, m_RequestsScreen;
    Ref<ProfileTabButton> m_FriendsTab, m_AddFriendTab, m_RequestsTab;
    Ref<SceneObject> m_FriendParent, m_IncomingFriendRequestParent;
    // Copied once for each friend, under m_FriendParent.
    Ref<Play_PlayerProfile_Friend> m_FriendTemplate;
    Ref<Play_PlayerProfile_IncomingFriendRequest> m_IncomingFriendRequestTemplate;
    Ref<InputField> m_TopBarSearchField;
    Ref<SceneObject> m_RemoveConfirmationPopup;
    Ref<Text> m_RemoveConfirmationName;
    // Shown while at least one request row is left.
    std::vector<Ref<SceneObject>> m_RequestNotificationObjects;
    Ref<SceneObject> m_SendingRequestText, m_RequestSentText, m_ErrorText;
    // Either may be unset, in which case that list simply has no notice.
    Ref<SceneObject> m_NoFriendsNotice, m_NoRequestsNotice;

    // Set by OnRemovePressed and emptied by OnConfirmRemove; null means there is nothing to
    // confirm.
    Ref<Play_PlayerProfile_Friend> m_FriendToRemove;
    // These hold the rows on show, so a destroyed row must be erased here too or the notices would
    // count it.
    std::vector<Ref<Play_PlayerProfile_Friend>> m_FriendsList;
    std::vector<Ref<Play_PlayerProfile_IncomingFriendRequest>> m_IncomingFriendRequests;

    LUM_TYPE(Play_PlayerProfile_FriendsScreen)
};

}
