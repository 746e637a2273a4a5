#pragma once

#include "hub/summer_reading/summer_reading_rewards.h"
#include "ui/screens/event_ui_screen.h"

namespace Engine {
class Dropdown;
class InputField;
class Picture;
}

namespace Hub {

class Play_SummerReadingLeaderboards;
class SummerReading_PDFMaker;

/// A tab of the check-in screen: its page, the marker of the chosen tab and the button that
/// chooses it.
struct SummerReadingTab {
    Ref<SceneObject> Panel;
    Ref<SceneObject> On;
    Ref<SceneObject> Off;

    void Show(bool shown) const;

    LUM_RECORD(SummerReadingTab)
};

/// The summer reading programme's screen. A registered player checks in once a day with a title
/// and the minutes read, which lengthens the streak, counts for trophies and may pay a streak
/// reward. Its other tabs list the rewards and make the reading report.
class Play_SummerReadingCheckIn : public Behaviour {
public:
    /// What "Reading now" says until the player names a book at a check-in.
    static constexpr std::string_view NoBookYet = "No book yet";

    void GoToCheckInTab();
    void GoToRewardsTab();
    void GoToReadingReportTab();

    void CheckInButton();
    void OnLeaderboardAccept() { LeaderboardStatusUpdate(true); }
    void OnLeaderboardDecline() { LeaderboardStatusUpdate(false); }
    void LeaderboardButton();
    void OnRewardCollect();
    void DownloadPDFButton();
    void NextRewardPage();
    void PreviousRewardPage();
    void QuitButton();
    /// Takes the player to the reading corner of the main island.
    void VisitButton();

    void OnSRCProfileUpdated(const SummerReadingManager::Profile& profile);
    void DoCheckinNow();
    /// Pays the rewards of the current streak; true when the reward popup is to be shown.
    bool CheckRewards();
    void LeaderboardStatusUpdate(bool a_ShowInLeaderboards);
    void OnLeaderboardResponseHandled();
    void UpdateTimeLeftForCheckinText();

    /// Sets the trophy counters of a check-in made at `now`, when that is inside the programme's
    /// window.
    static void SetCheckInTrophies(const SRCUserDetails& profile, DateTime now);
    static bool IsInTrophyWindow(DateTime now);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void InitialiseRewardTab();
    void UpdateRewardPage();
    void ShowTab(int shown);
    void ShowOnly(Ref<SceneObject> area);
    void ShowEmptyForm();
    void AskForGlobalStats();
    void ShowGlobalStats(const std::optional<SRCGlobalStatsData>& stats);
    void SendProfile(bool showInLeaderboards, bool isRetry);
    void OnCheckInReply(const ServerRequest& request, const ServerResponse& response);
    void AfterCheckIn(const std::string& title, int minutes);
    void ShowItemReward(const SummerReadingReward& reward);
    void ShowItemIcon(Ref<Sprite> icon);
    Ref<Play_SummerReadingLeaderboards> OpenLeaderboards();
    void OpenLatestLeaderboard();
    void OnCheckinsForReport(const ServerRequest& request, const ServerResponse& response);
    void OnReportRendered(Picture picture);
    void ForgetReport();
    void HideReportPanel();

    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    Ref<vyxEventUI_ScreenObject> m_LeaderboardUI;
    Ref<SummerReadingRewardList> m_RewardList;
    SummerReadingTab m_CheckInTab, m_RewardsTab, m_ReadingReportTab;

    Ref<SceneObject> m_CheckInArea;
    Ref<InputField> m_BookTitleInput;
    Ref<Dropdown> m_MinutesDropdown;
    std::vector<int> m_MinutesToDropdownIndex;
    Ref<SceneObject> m_CheckInLoadingObject;
    Ref<SceneObject> m_LeaderboardArea;
    Ref<Text> m_TimeLeftForNextCheckInText;
    Ref<SceneObject> m_GuestArea;

    Ref<Text> m_CurrentStreakText, m_HighestSteakText, m_TotalCheckInsText, m_BookDonatedText;
    Ref<Text> m_CurrentlyReadingText, m_MyCheckinsText;
    Ref<Text> m_Global_TotalBooksDonatedText, m_Global_TotalCheckinsText;

    Ref<SceneObject> m_PopupBackground;
    Ref<SceneObject> m_RewardPopup;
    Ref<SceneObject> m_TokensArea, m_XPArea, m_ClothingItemArea;
    Ref<Text> m_TokensText, m_XPText, m_ClothingText;
    Ref<Image> m_ClothingItemImage;
    Ref<SceneObject> m_ClothingLoadingObject;
    Ref<SceneObject> m_LeaderBoardCheckPopup;

    Ref<SceneObject> m_RewardObjectParent;
    Ref<SummerReading_RewardObject> m_RewardObject;
    Ref<SceneObject> m_NextPageButton, m_PreviousPageButton;

    Ref<Template> m_PDFMakerTemplate;
    Ref<SceneObject> m_PDFPanel;
    Ref<SceneObject> m_PDFLoadingSpinner;
    Ref<Text> m_PDFExplanationText;
    std::string m_OtherPDFText;

    bool m_DoCheckinAfterCreatingProfile = false;
    bool m_HasGlobalStats = false;
    std::vector<Ref<SummerReading_RewardObject>> m_RewardObjects;
    RewardPaging m_Paging;
    Ref<SummerReading_PDFMaker> m_PDFMaker;
    Ref<Play_SummerReadingLeaderboards> m_LeaderboardsScreen;
    /// The icon that the reward popup waits for; a later reward replaces it.
    int m_ItemIconRequest = 0;

    LUM_TYPE(Play_SummerReadingCheckIn)
};

}
