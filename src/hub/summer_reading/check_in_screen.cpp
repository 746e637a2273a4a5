/*
 * Runs the summer reading screen, from the check-in form to trophies, streak rewards and
 * leaderboards. A check-in starts at CheckInButton, which first asks a player without a profile
 * about the leaderboards, and is sent by DoCheckinNow. Its reply fetches the profile again, and
 * AfterCheckIn then sets trophies, reports analytics and pays the streak's rewards. The profile
 * held by SummerReadingManager drives the texts and, with the guest check, which area of the
 * check-in tab is visible. Server answers arrive later, so their callbacks carry copies of the
 * title and minutes.
 */
#include "hub/summer_reading/check_in_screen.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/home/furniture_asset.h"
#include "avatar/home/home_island_asset_loader.h"
#include "avatar/parts/textured_components.h"
#include "backend/login/login_manager.h"
#include "backend/login/tokens.h"
#include "backend/server/r2u_server_manager.h"
#include "core/helpers/value_extensions.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/main_menu/main_menu_screen.h"
#include "hub/profile/experience/experience_manager.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "hub/summer_reading/leaderboards_screen.h"
#include "ui/dialogs/vyx_dialog.h"

LUM_DESCRIBE_RECORD(Hub::SummerReadingTab, Fields(Panel, On, Off))
LUM_DESCRIBE(Hub::Play_SummerReadingCheckIn, Engine::Behaviour,
             Fields(m_ScreenCanvas, m_LeaderboardUI, m_RewardList, m_CheckInTab, m_RewardsTab,
                    m_ReadingReportTab, m_CheckInArea, m_BookTitleInput, m_MinutesDropdown,
                    m_MinutesToDropdownIndex, m_CheckInLoadingObject, m_LeaderboardArea,
                    m_TimeLeftForNextCheckInText, m_GuestArea, m_CurrentStreakText,
                    m_HighestSteakText, m_TotalCheckInsText, m_BookDonatedText,
                    m_CurrentlyReadingText, m_MyCheckinsText, m_Global_TotalBooksDonatedText,
                    m_Global_TotalCheckinsText, m_PopupBackground, m_RewardPopup, m_TokensArea,
                    m_XPArea, m_ClothingItemArea, m_TokensText, m_XPText, m_ClothingText,
                    m_ClothingItemImage, m_ClothingLoadingObject, m_LeaderBoardCheckPopup,
                    m_RewardObjectParent, m_RewardObject, m_NextPageButton, m_PreviousPageButton,
                    m_PDFMakerTemplate, m_PDFPanel, m_PDFLoadingSpinner, m_PDFExplanationText,
                    m_OtherPDFText),
             Watched(m_DoCheckinAfterCreatingProfile),
             Methods(GoToCheckInTab, GoToRewardsTab, GoToReadingReportTab, CheckInButton,
                     OnLeaderboardAccept, OnLeaderboardDecline, LeaderboardButton, OnRewardCollect,
                     DownloadPDFButton, NextRewardPage, PreviousRewardPage, QuitButton,
                     VisitButton))

namespace Hub {

namespace {

enum TabIndex { CheckInTab, RewardsTab, ReportTab };

// One trophy rule: from fromYear to toYear, both included, each key receives the same number,
// worked out from the profile. With `adds` the number is added to the counter instead of replacing
// it.
struct TrophyRow {
    int fromYear, toYear;
    std::initializer_list<const char*> keys;
    int (*value)(const SRCUserDetails&);
    bool adds = false;
};

int TotalCheckins(const SRCUserDetails& profile) {
    return profile.totalCheckins;
}
int CurrentStreak(const SRCUserDetails& profile) {
    return profile.currentStreak;
}
int BooksShown(const SRCUserDetails& profile) {
    return profile.NumBooksDonatedToShow();
}
// Ignores the profile, so a row that adds counts check-ins one by one.
int One(const SRCUserDetails&) {
    return 1;
}

// Open ends for a row's range: they lie below and above any real year, so the plain comparisons in
// SetCheckInTrophies need no special case.
constexpr int AnyYear = 0;
constexpr int NoYear = 99999;

/// In the order in which they are set; the last two rows count in every year.
const TrophyRow TrophyRows[] = {
    {AnyYear, 2020, {"VLMP_CHECK_ALL"}, &TotalCheckins},
    {AnyYear,
     2020,
     {"VLMP_CHECK_BRONZE", "VLMP_CHECK_SILVER", "VLMP_CHECK_DIAMOND", "VLMP_CHECK_PLAT",
      "VLMP_CHECK_TITAN"},
     &CurrentStreak},
    {2021, 2021, {"SUMMER_READING_21", "SR_STREAK_TWENTY", "SR_STREAK_FIFTY"}, &CurrentStreak},
    {2022, 2022, {"VLMP_WELCOME_2022"}, &One, true},
    {2022,
     2022,
     {"VLMP_CHECK_BRONZE_2022", "VLMP_CHECK_SILVER_2022", "VLMP_CHECK_GOLD_2022",
      "VLMP_CHECK_DIAM_2022", "VLMP_CHECK_PLAT_2022"},
     &CurrentStreak},
    {AnyYear, NoYear, {"VLMP_CHECK_FIRST"}, &TotalCheckins},
    {AnyYear,
     NoYear,
     {"VLMP_BOOK_BRONZE", "VLMP_BOOK_SILVER", "VLMP_BOOK_GOLD", "VLMP_BOOK_DIAMOND"},
     &BooksShown},
};

/// The last second of a day that bounds the programme's trophy window.
DateTime WindowEdge(int year, int month, int day) {
    return DateTime(year, month, day, 23, 59, 59);
}

}

void SummerReadingTab::Show(bool shown) const {
    Panel->SetActive(shown);
    On->SetActive(shown);
    Off->SetActive(!shown);
}

// Both comparisons are strict and use the year of `now`. 26 April 23:59:59 is outside and 27 April
// 00:00:00 inside; 3 September 23:59:58 is inside and 23:59:59 outside.
bool Play_SummerReadingCheckIn::IsInTrophyWindow(DateTime now) {
    const int year = now.GetYear();
    return now > WindowEdge(year, 4, 26) && now < WindowEdge(year, 9, 3);
}

void Play_SummerReadingCheckIn::SetCheckInTrophies(const SRCUserDetails& profile, DateTime now) {
    if (!IsInTrophyWindow(now))
        return;
    const int year = now.GetYear();
    // In June 2022 with a streak of 7 and 12 check-ins, the welcome key gains 1, the five 2022
    // streak keys become 7, VLMP_CHECK_FIRST becomes 12 and the book keys get the books shown. In
    // 2023 only the last two rows apply. Because of the adding row, a second call for the same
    // check-in would count twice in 2022.
    for (const TrophyRow& row : TrophyRows) {
        if (year < row.fromYear || year > row.toYear)
            continue;
        for (const char* key : row.keys) {
            if (row.adds)
                TrophyProgress::Add(key, row.value(profile));
            else
                TrophyProgress::Set(key, row.value(profile));
        }
    }
}

void Play_SummerReadingCheckIn::OnCreate() {
    for (const Ref<SceneObject>& hidden :
         {m_PopupBackground, m_RewardPopup, m_LeaderBoardCheckPopup, m_PDFPanel})
        hidden->SetActive(false);
    m_PDFExplanationText->SetText(m_OtherPDFText);
    InitialiseRewardTab();
    // Draws the profile as it stands now; the subscription that follows takes care of later
    // updates.
    OnSRCProfileUpdated(SummerReadingManager::GetMySRCProfile());
    SummerReadingManager::OnMyProfileUpdated.Add(this,
                                                 &Play_SummerReadingCheckIn::OnSRCProfileUpdated);
    GoToCheckInTab();
    // Asking at each opening gives a player who was offline, or whose request failed, another try.
    // Once stats have arrived, m_HasGlobalStats ends the asking.
    m_ScreenCanvas->OnOpenScreenEvent.Add(this, &Play_SummerReadingCheckIn::AskForGlobalStats);
    AskForGlobalStats();
}

void Play_SummerReadingCheckIn::AskForGlobalStats() {
    // Only an account may ask; one who signs in later gets them at the next opening.
    if (!m_HasGlobalStats && LoginManager::IsOnline())
        SummerReadingManager::GetGlobalStatsData(
            {this, &Play_SummerReadingCheckIn::ShowGlobalStats});
}

void Play_SummerReadingCheckIn::OnDestroy() {
    // The event belongs to SummerReadingManager and outlives this screen, so the listener has to
    // be taken off here.
    SummerReadingManager::OnMyProfileUpdated.Remove(
        this, &Play_SummerReadingCheckIn::OnSRCProfileUpdated);
}

void Play_SummerReadingCheckIn::ShowGlobalStats(const std::optional<SRCGlobalStatsData>& stats) {
    // No stats means no answer to show: the texts stay as they are and the flag stays false, so
    // the next opening asks again.
    if (!stats)
        return;
    m_HasGlobalStats = true;
    m_Global_TotalBooksDonatedText->SetText(std::to_string(stats->NumBooksDonatedToShow()));
    m_Global_TotalCheckinsText->SetText(std::to_string(stats->totalCheckins));
}

void Play_SummerReadingCheckIn::OnFrame() {
    // ShowEmptyForm hides the leaderboard area, so this test also makes the switch to the form
    // happen once. Without it the title would be emptied on each frame while the player types.
    if (!m_LeaderboardArea->IsActive())
        return;
    UpdateTimeLeftForCheckinText();
    if (SummerReadingManager::CanCheckIn())
        ShowEmptyForm();
}

// The tabs

void Play_SummerReadingCheckIn::ShowTab(int shown) {
    m_CheckInTab.Show(shown == CheckInTab);
    m_RewardsTab.Show(shown == RewardsTab);
    m_ReadingReportTab.Show(shown == ReportTab);
}

void Play_SummerReadingCheckIn::GoToCheckInTab() {
    ShowTab(CheckInTab);
}

void Play_SummerReadingCheckIn::GoToRewardsTab() {
    ShowTab(RewardsTab);
}

void Play_SummerReadingCheckIn::GoToReadingReportTab() {
    ShowTab(ReportTab);
}

void Play_SummerReadingCheckIn::QuitButton() {
    m_ScreenCanvas->CloseOwner();
}

void Play_SummerReadingCheckIn::VisitButton() {
    m_ScreenCanvas->CloseOwner();
    // Without a main menu to hand the visit to, the manager makes it directly.
    if (const Ref<MainMenuScreen> menu = FindComponent<MainMenuScreen>())
        menu->OnVisitPressed();
    else
        SummerReadingManager::VisitReadingCorner();
}

// The check-in tab

void Play_SummerReadingCheckIn::ShowOnly(Ref<SceneObject> area) {
    // Expects one of these four; any other object would leave them all hidden.
    for (const Ref<SceneObject>& each :
         {m_CheckInArea, m_CheckInLoadingObject, m_LeaderboardArea, m_GuestArea})
        each->SetActive(each == area);
}

void Play_SummerReadingCheckIn::ShowEmptyForm() {
    ShowOnly(m_CheckInArea);
    m_BookTitleInput->SetText("");
    m_MinutesDropdown->SetValue(0);
}

void Play_SummerReadingCheckIn::OnSRCProfileUpdated(const SummerReadingManager::Profile& profile) {
    // Guests are sorted out first, so CanCheckIn decides only for players with an account.
    if (LoginManager::IsGuestAccount()) {
        ShowOnly(m_GuestArea);
    } else if (SummerReadingManager::CanCheckIn()) {
        ShowEmptyForm();
    } else {
        ShowOnly(m_LeaderboardArea);
        UpdateTimeLeftForCheckinText();
    }
    // A member who has never checked in has noughts; a guest takes no part, so has none.
    const std::string none = LoginManager::IsGuestAccount() ? "-" : "0";
    // Labels that are not set are passed over, and `value` is called only when there is a profile
    // to read.
    const auto show = [&](const Ref<Text>& text, auto value) {
        if (text)
            text->SetText(profile ? fmt::format("{}", value(*profile)) : none);
    };
    show(m_MyCheckinsText, TotalCheckins);
    show(m_TotalCheckInsText, TotalCheckins);
    show(m_CurrentStreakText, CurrentStreak);
    show(m_HighestSteakText, [](const SRCUserDetails& p) { return p.highestStreak; });
    show(m_BookDonatedText, BooksShown);
    if (m_CurrentlyReadingText)
        m_CurrentlyReadingText->SetText(profile && !profile->currentBookTitle.empty()
                                            ? profile->currentBookTitle
                                            : std::string(NoBookYet));
}

void Play_SummerReadingCheckIn::UpdateTimeLeftForCheckinText() {
    const SummerReadingManager::Profile& profile = SummerReadingManager::GetMySRCProfile();
    // Without a profile there is no last check-in to count from, so a dash takes the place of the
    // time.
    if (!profile)
        return m_TimeLeftForNextCheckInText->SetText("- left");
    const TimeSpan left = profile->NextCheckinAtDate() - Time::LocalNow();
    m_TimeLeftForNextCheckInText->SetText(TimeSpanExtensions::ToNiceLongString(left) + " left");
}

void Play_SummerReadingCheckIn::CheckInButton() {
    // A missing profile means "never created" only once loading is done. Before that it is merely
    // unknown, and the check-in goes ahead without the question.
    if (SummerReadingManager::HasLoadedSRCProfile() && !SummerReadingManager::GetMySRCProfile()) {
        // Remembers the check-in while the popup is open; OnLeaderboardResponseHandled picks it up
        // after the player's choice has been sent.
        m_DoCheckinAfterCreatingProfile = true;
        m_PopupBackground->SetActive(true);
        m_LeaderBoardCheckPopup->SetActive(true);
        return;
    }
    DoCheckinNow();
}

void Play_SummerReadingCheckIn::LeaderboardStatusUpdate(bool a_ShowInLeaderboards) {
    // Only the question goes away here. The background stays until the server has answered, when
    // OnLeaderboardResponseHandled removes it.
    m_LeaderBoardCheckPopup->SetActive(false);
    SendProfile(a_ShowInLeaderboards, false);
}

// Tries to create the profile and, if that fails, sends the same choice once more as an update.
// isRetry marks the second request, so there are at most two, and the flow goes on after the
// second whether or not it succeeded.
void Play_SummerReadingCheckIn::SendProfile(bool showInLeaderboards, bool isRetry) {
    const SRCProfileData profile{.showInLeaderboards = showInLeaderboards};
    const auto onReply = [this, showInLeaderboards, isRetry](const ServerRequest&,
                                                             const ServerResponse& response) {
        if (response->hasError() && !isRetry)
            return SendProfile(showInLeaderboards, true);
        OnLeaderboardResponseHandled();
    };
    if (isRetry)
        R2UServerManager::SRC_UpdateProfile(profile, {this, onReply});
    else
        R2UServerManager::SRC_CreateProfile(profile, {this, onReply});
}

void Play_SummerReadingCheckIn::OnLeaderboardResponseHandled() {
    m_PopupBackground->SetActive(false);
    // Reads and clears the flag in one step, so a later leaderboard choice does not set off
    // another check-in.
    if (std::exchange(m_DoCheckinAfterCreatingProfile, false))
        DoCheckinNow();
    else
        GoToCheckInTab();
}

void Play_SummerReadingCheckIn::DoCheckinNow() {
    // Taken from the form now, because a profile update may empty it before the reply comes.
    const std::string title = m_BookTitleInput->GetText();
    // The dropdown's position is looked up in a list of minutes. With a list of 0, 15 and 30,
    // position 2 gives 30; a negative position counts as 0, and one past the end gives 0 minutes.
    const size_t option = size_t(std::max(0, m_MinutesDropdown->GetValue()));
    const int minutes =
        option < m_MinutesToDropdownIndex.size() ? m_MinutesToDropdownIndex[option] : 0;
    ShowOnly(m_CheckInLoadingObject);
    const auto onReply = [this, title, minutes](const ServerRequest&,
                                                const ServerResponse& response) {
        if (response->hasError()) {
            Log::Warning("Check-in failed, not giving rewards. Error was [{}]", response->Error);
            vyxDialog::DisplayDialog(
                "Check-in Failed",
                "Failed to complete your check-in request - please try again later.");
            // This area lasts only while no check-in is possible: if CanCheckIn still holds,
            // OnFrame replaces it with an empty form.
            ShowOnly(m_LeaderboardArea);
            return;
        }
        // Trophies and rewards depend on the streak, so the profile is fetched again before
        // AfterCheckIn reads it.
        SummerReadingManager::GetMyProfileData(
            {this, [this, title, minutes] { AfterCheckIn(title, minutes); }});
    };
    SummerReadingManager::CheckIn(title, minutes, {this, onReply});
}

void Play_SummerReadingCheckIn::AfterCheckIn(const std::string& title, int minutes) {
    // May still be null after the fetch. Trophies, the streak report and the rewards are then left
    // out, while the other analytics are sent.
    const SummerReadingManager::Profile& profile = SummerReadingManager::GetMySRCProfile();
    if (profile)
        SetCheckInTrophies(*profile, Time::LocalNow());

    AdobeAnalyticsActions::OnSRCCheckIn();
    if (!title.empty())
        AdobeAnalyticsActions::OnSRCBookTitleEntered(title);
    // Zero is also what DoCheckinNow falls back on for an unknown option, so it is not reported as
    // time read.
    if (minutes > 0)
        AdobeAnalyticsActions::OnSRCMinutesReadEntered(minutes);
    if (profile)
        AdobeAnalyticsActions::OnSRCReadingStreak(profile->currentStreak);

    // CheckRewards pays as well as answers, so it must run once per check-in; a second call would
    // add the tokens and XP again. When it asks for the popup, the move to the leaderboard waits
    // for OnRewardCollect.
    if (CheckRewards()) {
        m_PopupBackground->SetActive(true);
        m_RewardPopup->SetActive(true);
    } else {
        GoToCheckInTab();
        OpenLatestLeaderboard();
    }
    // Replaces the loading object in both cases, behind the popup or the leaderboards.
    ShowOnly(m_LeaderboardArea);
    UpdateTimeLeftForCheckinText();
}

// Streak rewards

bool Play_SummerReadingCheckIn::CheckRewards() {
    const SummerReadingManager::Profile& profile = SummerReadingManager::GetMySRCProfile();
    if (!profile || !m_RewardList)
        return false;
    const int streak = profile->currentStreak;
    for (const SummerReadingReward& reward : m_RewardList->SummerReadingRewards()) {
        // The streak has to match exactly: a reward for 7 is paid at 7 and not again at 8.
        if (reward.Streak != streak)
            continue;
        if (reward.Tokens >= 1) {
            m_TokensText->SetText(std::to_string(reward.Tokens));
            Tokens::AddOrRemoveTokens(reward.Tokens);
        }
        m_TokensArea->SetActive(reward.Tokens >= 1);
        if (reward.XP >= 1) {
            m_XPText->SetText(std::to_string(reward.XP));
            ExperienceManager::AddXP(reward.XP);
        }
        m_XPArea->SetActive(reward.XP >= 1);
        // Tokens and XP are paid by now, and only an item ends the search and asks for the popup.
        // Given two entries for the current streak, the first with 50 tokens and the second with
        // an item, the tokens are paid, the loop goes on, and the second returns true.
        if (!reward.HasItem())
            continue;
        ShowItemReward(reward);
        return true;
    }
    return false;
}

void Play_SummerReadingCheckIn::ShowItemReward(const SummerReadingReward& reward) {
    const std::string key = reward.ItemKey();
    const ValueMap owned = Avatar::AvatarAssetsManager::GetOwnedItems();
    const Value* flag = owned.Find(key);
    // Owned means that the entry exists, is a boolean and is true; with anything else the item is
    // granted. An item already owned only hides its part of the popup.
    if (flag && flag->IsBool() && flag->AsBool()) {
        m_ClothingItemArea->SetActive(false);
        return;
    }
    // Granted before the icon is asked for, so the item does not depend on the picture loading.
    Avatar::AvatarAssetsManager::GrantItem(key, StorageVisiblity::Private);
    m_ClothingItemArea->SetActive(true);
    m_ClothingItemImage->GetObject()->SetActive(false);
    m_ClothingLoadingObject->SetActive(true);
    // Numbers the icon requests so that a late answer can be told apart. If request 1 answers
    // after request 2 has begun, its number no longer matches and its icon is dropped.
    const int request = ++m_ItemIconRequest;
    const Action<Ref<Sprite>> onIcon{this, [this, request](Ref<Sprite> icon) {
                                         if (request == m_ItemIconRequest)
                                             ShowItemIcon(icon);
                                     }};
    // The other branch uses FurnitureItem unchecked, so this method may be called only for a
    // reward that passed HasItem.
    if (reward.ClothingItem) {
        m_ClothingText->SetText(reward.DisplayName);
        reward.ClothingItem->LoadIconFromAddressables(onIcon);
    } else {
        m_ClothingText->SetText(reward.FurnitureItem->GetName());
        Avatar::HomeIslandAssetLoader::LoadPreviewSprite(reward.FurnitureItem->GetIconName(),
                                                         onIcon);
    }
}

void Play_SummerReadingCheckIn::ShowItemIcon(Ref<Sprite> icon) {
    if (!icon)
        return;
    m_ClothingItemImage->SetSprite(icon);
    m_ClothingItemImage->GetObject()->SetActive(true);
    m_ClothingLoadingObject->SetActive(false);
}

// Does what AfterCheckIn put off while the popup was open.
void Play_SummerReadingCheckIn::OnRewardCollect() {
    m_PopupBackground->SetActive(false);
    m_RewardPopup->SetActive(false);
    GoToCheckInTab();
    OpenLatestLeaderboard();
}

// The rewards tab

void Play_SummerReadingCheckIn::InitialiseRewardTab() {
    if (!m_RewardList)
        return;
    for (const SummerReadingReward& reward : m_RewardList->SummerReadingRewards()) {
        const Ref<SummerReading_RewardObject> row =
            Instantiate(m_RewardObject, m_RewardObjectParent);
        // A copy may take over the inactive state of the row it was made from, so it is switched
        // on explicitly.
        row->GetObject()->SetActive(true);
        row->Initialise(reward);
        m_RewardObjects.push_back(row);
    }
    m_Paging.pageCount = RewardPaging::PageCountFor(int(m_RewardObjects.size()));
}

// Turning a page only shows and hides rows. They are made once, in InitialiseRewardTab, and their
// position in m_RewardObjects is the index that the paging tests.
void Play_SummerReadingCheckIn::UpdateRewardPage() {
    for (size_t i = 0; i < m_RewardObjects.size(); ++i)
        m_RewardObjects[i]->GetObject()->SetActive(m_Paging.IsRowShown(int(i)));
    m_PreviousPageButton->SetActive(m_Paging.HasPrevious());
    m_NextPageButton->SetActive(m_Paging.HasNext());
}

void Play_SummerReadingCheckIn::NextRewardPage() {
    // Keeps the page within range even if the button is pressed on the last page; the redraw then
    // changes nothing.
    if (m_Paging.HasNext())
        ++m_Paging.page;
    UpdateRewardPage();
}

void Play_SummerReadingCheckIn::PreviousRewardPage() {
    if (m_Paging.HasPrevious())
        --m_Paging.page;
    UpdateRewardPage();
}

// The leaderboards

Ref<Play_SummerReadingLeaderboards> Play_SummerReadingCheckIn::OpenLeaderboards() {
    m_LeaderboardUI->Open(m_ScreenCanvas->GetScreenOwner());
    // The script may be missing, so both callers test the result before using it.
    return m_LeaderboardUI->GetAttachedScript<Play_SummerReadingLeaderboards>();
}

void Play_SummerReadingCheckIn::LeaderboardButton() {
    m_LeaderboardsScreen = OpenLeaderboards();
    if (m_LeaderboardsScreen)
        m_LeaderboardsScreen->Initialise(this);
}

void Play_SummerReadingCheckIn::OpenLatestLeaderboard() {
    const Ref<Play_SummerReadingLeaderboards> screen = OpenLeaderboards();
    if (!screen)
        return;
    // Going on to a circle closes this screen too, which would otherwise hide the circles.
    screen->Initialise(this);
    // Follows Initialise, so the leaderboards already know this screen when the tab changes.
    screen->GotoLatestTab();
}

}
