#pragma once

#include "backend/models/player_models.h"
#include "backend/models/social_models.h"
#include "hub/profile/summer_reading_manager.h"
#include "ui/screens/event_ui_screen.h"

namespace Engine {
class Button;
class Text;
}

namespace Hub {

class Play_Groups_GroupPopup;
class Play_SummerReadingCheckIn;
class Play_SummerReadingLeaderboards;

/// One row of a reading board: a player, or a circle, with its rank badge and reading figures.
class SummerReadingLeaderboardObject : public Behaviour {
public:
    /// Only the name, until more is known.
    void Initialise(Ref<Play_SummerReadingLeaderboards> a_Screen, const std::string& a_PlayerName);
    /// In replace mode the rank is left out and the score becomes the player's check-ins.
    void Initialise(Ref<Play_SummerReadingLeaderboards> a_Screen, const LeaderboardModel& a_Entry,
                    bool a_ReplaceScore, std::optional<int64_t> a_CircleID = std::nullopt);
    /// Only the friend's name, as the first form.
    void Initialise(Ref<Play_SummerReadingLeaderboards> a_Screen, const FriendsModel& a_Friend) {
        Initialise(a_Screen, a_Friend.friendUserName);
    }
    /// A negative score leaves the shown one.
    void UpdateData(const std::optional<SRCUserDetails>& a_Details, int64_t a_Score,
                    bool a_ReplaceScore);
    void ToggleReportButton(bool a_On);
    void SetCircleID(std::optional<int64_t> a_CircleID);
    void OnReportButton();
    void OnCircleButton();

    const std::optional<SRCUserDetails>& GetUserDetails() const { return m_UserDetails; }

private:
    void ShowBadge(int64_t rank);
    void HideFigures();
    void UpdatePlayerNameForNickname();

    Ref<Text> m_LeaderboardRankText, m_PlayerNameText, m_PlayerScoreText;
    Ref<SceneObject> m_GoldBadge, m_SilverBadge, m_BronzeBadge, m_BasicBadge;
    Ref<SceneObject> m_CheckInObject, m_StreaksObject, m_BooksDonatedObject;
    Ref<Text> m_CheckInText, m_StreaksText, m_BooksDonatedText, m_CurrentlyReadingText;
    Ref<Button> m_ReportButton, m_CircleButton;

    Ref<Play_SummerReadingLeaderboards> m_LeaderboardManager;
    LeaderboardModel m_LeaderboardModel;
    std::optional<SRCUserDetails> m_UserDetails;
    std::optional<int64_t> m_CircleID;
    std::string m_ShownName;

    LUM_TYPE(SummerReadingLeaderboardObject)
};

/// What one tab of the reading boards is made of in the screen.
struct SummerReadingLeaderboardTab {
    Ref<SceneObject> Panel;
    Ref<SceneObject> On;
    Ref<SceneObject> Off;
    Ref<SceneObject> Origin;
    Ref<SceneObject> Loading;
    Ref<SceneObject> Error;
    Ref<Text> ErrorText;
    /// The player's own row, apart from the list; the circles tab has none.
    Ref<SummerReadingLeaderboardObject> OwnRow;

    LUM_RECORD(SummerReadingLeaderboardTab)
};

/// How players and circles stand in the summer reading programme, on five boards.
class Play_SummerReadingLeaderboards : public Behaviour {
public:
    enum class Tab { CheckIn, Friends, Latest, ReadingStreak, Circles };

    void GotoOverallTab();
    void GotoFriendsTab();
    void GotoLatestTab();
    void GotoReadingStreakTab();
    void GotoCirclesTab();
    void OnQuitButton();
    void ShowTab(Tab a_Tab);

    void Initialise(Ref<Play_SummerReadingCheckIn> a_Parent) { m_Parent = a_Parent; }
    void ShowGroupDetails(std::optional<int64_t> a_GroupID);
    void ReportPlayer(const std::optional<SRCUserDetails>& a_Details);
    void ConfirmReportPlayer();

    /// Ten made-up entries, for trying out the layout.
    static std::vector<LeaderboardModel> GetDebugLeaderboardModels();
    /// A circle's key is its id, "_" and its escaped name. False when it cannot be read.
    static bool ReadCircleKey(const std::string& key, int64_t& id, std::string& name);

private:
    /// What is kept of one tab while the screen lives.
    struct TabState {
        OrderedMap<std::string, LeaderboardModel> entries;
        bool hasEntries = false;
        OrderedMap<std::string, Ref<SummerReadingLeaderboardObject>> rows;
        bool hasBuiltRows = false;
        bool isFetching = false;
    };

    void OnStart() override;

    SummerReadingLeaderboardTab& TabOf(Tab tab);
    TabState& StateOf(Tab tab) { return m_States[size_t(tab)]; }
    void ChooseTab(Tab tab);
    void Fetch(Tab tab);
    void OnEntries(Tab tab, const ServerResponse& response);
    void ShowError(Tab tab);
    void RefreshPlayerTab(Tab tab);
    void RefreshCirclesTab();
    void OnDetails(Tab tab, const ServerResponse& response);
    void DestroyRows(Tab tab);
    void OnGroupPopupClosed();
    void OnGroupChosen();

    std::string LeaderboardBrand = "LMTR";
    std::string m_CheckInsLeaderboardID = "SRCTotal";
    std::string m_ReadingStreakLeaderboardID = "SRCStreak";
    std::string m_LatestLeaderboardID = "SRCCheckinHistory";
    std::string m_CirclesTotalLeaderboardID = "CirclesSRCTotal";
    std::string m_GuestErrorMessage = "To see your score here, register an account!";
    std::string m_NormalErrorMessage = "Error";
    std::string m_NobodyFoundMessage = "Nobody has checked in lately";

    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    SummerReadingLeaderboardTab m_CheckInTab, m_FriendsTab, m_LatestTab, m_ReadingStreakTab,
        m_CirclesTab;
    Ref<SceneObject> m_NoFriendsFoundText;
    Ref<SummerReadingLeaderboardObject> m_LeaderboardObject;
    Ref<Play_Groups_GroupPopup> m_GroupPopup;
    Ref<SceneObject> m_LoadingSpinner;

    std::array<TabState, 5> m_States;
    bool m_StartedOnTab = false;
    std::optional<SRCUserDetails> m_ReportingPlayer;
    Ref<Play_SummerReadingCheckIn> m_Parent;

    LUM_TYPE(Play_SummerReadingLeaderboards)
};

}
