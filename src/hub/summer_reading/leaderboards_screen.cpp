/*
 * Runs the five summer reading boards, one to a tab. Choosing a tab fetches its entries when
 * needed; OnEntries stores them by name and has the rows built. On the player tabs a second
 * request then asks for reading figures, which OnDetails adds to the rows it finds by name. Each
 * request remembers its tab, and each tab has its own entries, rows and flags, so several can load
 * side by side. Rows call back into the screen to report a book title or open a circle.
 */
#include "hub/summer_reading/leaderboards_screen.h"

#include "backend/groups/groups_api.h"
#include "backend/login/login_manager.h"
#include "backend/requests/player/leaderboard_requests.h"
#include "backend/requests/player/reading_requests.h"
#include "backend/server/r2u_server_manager.h"
#include "engine/base/text.h"
#include "engine/ui/text/text.h"
#include "hub/circles/groups_board.h"
#include "hub/circles/groups_screen.h"
#include "hub/summer_reading/check_in_screen.h"
#include "ui/dialogs/vyx_dialog.h"

LUM_DESCRIBE_RECORD(Hub::SummerReadingLeaderboardTab,
                    Fields(Panel, On, Off, Origin, Loading, Error, ErrorText, OwnRow))
LUM_DESCRIBE(Hub::Play_SummerReadingLeaderboards, Engine::Behaviour,
             Fields(LeaderboardBrand, m_CheckInsLeaderboardID, m_ReadingStreakLeaderboardID,
                    m_LatestLeaderboardID, m_CirclesTotalLeaderboardID, m_GuestErrorMessage,
                    m_NormalErrorMessage, m_NobodyFoundMessage, m_ScreenCanvas, m_CheckInTab,
                    m_FriendsTab, m_LatestTab, m_ReadingStreakTab, m_CirclesTab,
                    m_NoFriendsFoundText, m_LeaderboardObject, m_GroupPopup, m_LoadingSpinner),
             Watched(m_StartedOnTab),
             Methods(GotoOverallTab, GotoFriendsTab, GotoLatestTab, GotoReadingStreakTab,
                     GotoCirclesTab, OnQuitButton))
LUM_DESCRIBE_ENUM(Hub::Play_SummerReadingLeaderboards::Tab, CheckIn, Friends, Latest, ReadingStreak,
                  Circles)

namespace Hub {

namespace {

using Tab = Play_SummerReadingLeaderboards::Tab;
// ShowTab walks this list to switch panels, so a tab left out of it would never be hidden or
// shown.
constexpr Tab AllTabs[] = {Tab::CheckIn, Tab::Friends, Tab::Latest, Tab::ReadingStreak,
                           Tab::Circles};

// On these boards a new reply is laid over the stored entries, so a name missing from it stays
// listed. The other two start afresh with each reply.
bool MergesEntries(Tab tab) {
    return tab == Tab::CheckIn || tab == Tab::Latest || tab == Tab::Circles;
}

// These tabs ask again on every visit. The others keep their rows once a fetch has succeeded, even
// when it brought no entries.
bool FetchesEveryTime(Tab tab) {
    return tab == Tab::Latest || tab == Tab::Circles;
}

bool ReplacesScore(Tab tab) {
    return tab == Tab::Latest;
}

/// What the own row shows before the board has answered.
int64_t OwnScore(Tab tab, const SRCUserDetails& profile) {
    // The latest board has no score to show yet: -1 means "leave the score" to UpdateData, and
    // replace mode then writes the total check-ins.
    switch (tab) {
    case Tab::Latest:
        return -1;
    case Tab::ReadingStreak:
        return profile.highestStreak;
    default:
        return profile.totalCheckins;
    }
}

}

// The screen

SummerReadingLeaderboardTab& Play_SummerReadingLeaderboards::TabOf(Tab tab) {
    // Indexed by the enum's value, so the order must match Tab exactly: Friends is 1 and gives the
    // second element. StateOf indexes its array in the same way.
    SummerReadingLeaderboardTab* tabs[] = {&m_CheckInTab, &m_FriendsTab, &m_LatestTab,
                                           &m_ReadingStreakTab, &m_CirclesTab};
    return *tabs[size_t(tab)];
}

void Play_SummerReadingLeaderboards::OnStart() {
    // A tab may have been chosen before this runs; the default must not override it.
    if (!m_StartedOnTab)
        GotoOverallTab();
}

void Play_SummerReadingLeaderboards::GotoOverallTab() {
    ChooseTab(Tab::CheckIn);
}

void Play_SummerReadingLeaderboards::GotoFriendsTab() {
    ChooseTab(Tab::Friends);
}

void Play_SummerReadingLeaderboards::GotoLatestTab() {
    ChooseTab(Tab::Latest);
}

void Play_SummerReadingLeaderboards::GotoReadingStreakTab() {
    ChooseTab(Tab::ReadingStreak);
}

void Play_SummerReadingLeaderboards::GotoCirclesTab() {
    ChooseTab(Tab::Circles);
}

void Play_SummerReadingLeaderboards::ChooseTab(Tab tab) {
    m_StartedOnTab = true;
    // After a failed first fetch hasBuiltRows is still false, so choosing the tab again is also
    // how the player retries.
    if (FetchesEveryTime(tab) || !StateOf(tab).hasBuiltRows)
        Fetch(tab);
    ShowTab(tab);
}

// Only switches the visible parts. A caller that uses this directly gets no fetch, unlike with
// ChooseTab.
void Play_SummerReadingLeaderboards::ShowTab(Tab a_Tab) {
    for (const Tab tab : AllTabs) {
        const SummerReadingLeaderboardTab& parts = TabOf(tab);
        parts.Panel->SetActive(tab == a_Tab);
        parts.On->SetActive(tab == a_Tab);
        parts.Off->SetActive(tab != a_Tab);
    }
}

void Play_SummerReadingLeaderboards::OnQuitButton() {
    m_ScreenCanvas->CloseOwner();
}

// Fetching a board

void Play_SummerReadingLeaderboards::Fetch(Tab tab) {
    TabState& state = StateOf(tab);
    // One request per tab at a time. Two replies would each build rows, and the second set would
    // overwrite the first in the map, leaving objects on the screen that DestroyRows can no longer
    // reach.
    if (state.isFetching)
        return;
    state.isFetching = true;
    SummerReadingLeaderboardTab& parts = TabOf(tab);
    parts.Loading->SetActive(true);
    parts.Error->SetActive(false);
    if (tab == Tab::Friends)
        m_NoFriendsFoundText->SetActive(false);
    // Rows go at once, while the stored entries stay, since the merging tabs still need them when
    // the reply comes.
    DestroyRows(tab);

    // Fills the own row from the local profile, so that it has figures even if the player turns
    // out not to be on the board. The report button goes off after UpdateData, which may have
    // turned it on.
    if (parts.OwnRow) {
        if (const SummerReadingManager::Profile& profile =
                SummerReadingManager::GetMySRCProfile()) {
            parts.OwnRow->Initialise(this, profile->userName);
            parts.OwnRow->UpdateData(profile, OwnScore(tab, *profile), ReplacesScore(tab));
            parts.OwnRow->ToggleReportButton(false);
        }
        // Hidden until a reply decides: the latest tab shows it when the player is among the
        // entries, the other player tabs when the details arrive.
        parts.OwnRow->GetObject()->SetActive(false);
    }

    // Friends has no ID of its own and falls through to the reading streak one; what sets its
    // request apart is the last argument, true for that tab alone.
    const std::string& board = tab == Tab::CheckIn   ? m_CheckInsLeaderboardID
                               : tab == Tab::Latest  ? m_LatestLeaderboardID
                               : tab == Tab::Circles ? m_CirclesTotalLeaderboardID
                                                     : m_ReadingStreakLeaderboardID;
    const auto onReply = [this, tab](const ServerRequest&, const ServerResponse& response) {
        OnEntries(tab, response);
    };
    SendRequest<HttpServerRequest_Leaderboards_GetLeaderboardEntries>(
        {this, onReply}, LeaderboardBrand, board, tab == Tab::Friends);
}

void Play_SummerReadingLeaderboards::DestroyRows(Tab tab) {
    TabState& state = StateOf(tab);
    // The own row is not in this map, so it outlives every fetch and is filled again instead.
    for (const auto& [name, row] : state.rows)
        if (row)
            Destroy(row->GetObject());
    state.rows.clear();
}

void Play_SummerReadingLeaderboards::OnEntries(Tab tab, const ServerResponse& response) {
    TabState& state = StateOf(tab);
    const auto* reply =
        response ? response->As<HttpServerResponse_Leaderboards_GetLeaderboardEntries>() : nullptr;
    if (!reply) {
        if (tab != Tab::Friends)
            Log::Warning("[Play_SummerReadingLeaderboards] Get Entries response was null or had "
                         "error");
        else if (response && response->hasError())
            Log::Warning("[Play_SummerReadingLeaderboards] Get ShowFriendsLeaderboardCallback "
                         "returned an error");
        else
            Log::Warning("[Play_SummerReadingLeaderboards] Get ShowFriendsLeaderboardCallback was "
                         "null");
        // The flag has to be cleared on this path as well, or the tab could never be fetched
        // again.
        ShowError(tab);
        state.isFetching = false;
        return;
    }
    // If A has 5 and B has 3 in the store and the reply holds just A with 6, a merging tab ends
    // with A at 6 and B at 3, the others with A alone.
    if (!MergesEntries(tab) || !state.hasEntries)
        state.entries.clear();
    state.hasEntries = true;
    for (const LeaderboardModel& entry : reply->Model)
        state.entries.insert_or_assign(entry.userName, entry);
    if (tab == Tab::Circles)
        RefreshCirclesTab();
    else
        RefreshPlayerTab(tab);
    state.isFetching = false;
}

void Play_SummerReadingLeaderboards::ShowError(Tab tab) {
    SummerReadingLeaderboardTab& parts = TabOf(tab);
    // Any failure shows a guest the call to register instead of the general error.
    parts.ErrorText->SetText(LoginManager::IsGuestAccount() ? m_GuestErrorMessage
                                                            : m_NormalErrorMessage);
    parts.Loading->SetActive(false);
    parts.Error->SetActive(true);
}

// Building the rows

void Play_SummerReadingLeaderboards::RefreshPlayerTab(Tab tab) {
    TabState& state = StateOf(tab);
    SummerReadingLeaderboardTab& parts = TabOf(tab);
    const SummerReadingManager::Profile& profile = SummerReadingManager::GetMySRCProfile();
    const bool replace = ReplacesScore(tab);
    std::vector<std::string> names;
    // Goes through all stored entries, not just those of the last reply, because Fetch has already
    // destroyed every older row.
    for (const auto& [name, entry] : state.entries) {
        const Ref<SummerReadingLeaderboardObject> row =
            Instantiate(m_LeaderboardObject, parts.Origin);
        row->GetObject()->SetActive(true);
        row->Initialise(this, entry, replace);
        state.rows.insert_or_assign(name, row);
        names.push_back(name);
        // The player's entry moves to the own row and its list row is hidden. That hidden row
        // still stays in the map, because OnDetails updates the own row only after finding a list
        // row of the same name.
        if (profile && name == profile->userName && parts.OwnRow) {
            parts.OwnRow->Initialise(this, entry, replace);
            parts.OwnRow->ToggleReportButton(false);
            row->GetObject()->SetActive(false);
            if (tab == Tab::Latest)
                parts.OwnRow->GetObject()->SetActive(true);
        }
    }
    // Set for an empty board too, so an empty friends list counts as loaded and is not asked for
    // again.
    state.hasBuiltRows = true;
    parts.Loading->SetActive(false);
    parts.Error->SetActive(false);
    if (names.empty() && tab == Tab::Friends) {
        m_NoFriendsFoundText->SetActive(true);
    } else if (names.empty() && tab == Tab::Latest) {
        parts.ErrorText->SetText(m_NobodyFoundMessage);
        parts.Error->SetActive(true);
    } else {
        // The overall and streak boards come here even with no names, since it is the details
        // reply that brings their own row into view.
        const auto onReply = [this, tab](const ServerRequest&, const ServerResponse& response) {
            OnDetails(tab, response);
        };
        R2UServerManager::SRC_GetOtherUserDetails(names, {this, onReply});
    }
}

// Without usable details the rows keep what the board gave them, and the own row stays hidden on
// every tab but the latest.
void Play_SummerReadingLeaderboards::OnDetails(Tab tab, const ServerResponse& response) {
    if (response && response->hasError()) {
        Log::Warning("[Play_SummerReadingLeaderboards] SRC_GetOtherUserDetails returned an error");
        return;
    }
    const auto* reply =
        response ? response->As<HttpServerResponse_SRC_GetOtherUserDetails>() : nullptr;
    if (!reply) {
        Log::Warning("[Play_SummerReadingLeaderboards] SRC_GetOtherUserDetails returned null");
        return;
    }
    const SummerReadingManager::Profile& profile = SummerReadingManager::GetMySRCProfile();
    const Ref<SummerReadingLeaderboardObject> ownRow = TabOf(tab).OwnRow;
    // Shown even if the player has no entry here, with the profile figures that Fetch put in. On
    // the latest tab that would claim a recent check-in, so there only an entry brings it up.
    if (tab != Tab::Latest && profile && ownRow)
        ownRow->GetObject()->SetActive(true);
    const bool replace = ReplacesScore(tab);
    for (const SRCUserDetails& details : reply->SRCUsers) {
        // Looked up by name when the reply arrives, not remembered from the request, since a newer
        // fetch may have replaced or removed the rows meanwhile.
        const Ref<SummerReadingLeaderboardObject>* row = StateOf(tab).rows.Find(details.userName);
        if (!row || !*row)
            continue;
        (*row)->UpdateData(details, -1, replace);
        if (profile && details.userName == profile->userName && ownRow) {
            ownRow->UpdateData(details, -1, replace);
            ownRow->ToggleReportButton(false);
        }
    }
}

bool Play_SummerReadingLeaderboards::ReadCircleKey(const std::string& key, int64_t& id,
                                                   std::string& name) {
    // Splits at the first underscore, so the name may contain more: "7_a_b" gives 7 and "a_b". A
    // key that starts with one has no ID and is refused.
    const size_t split = key.find('_');
    if (split == std::string::npos || split == 0)
        return false;
    const std::string_view digits = std::string_view(key).substr(0, split);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // The whole part before the underscore must be a number that fits: "42_Book%20Club" gives 42
    // and "Book Club", while "4x_Club" fails. In that case id may already hold the 4, so callers
    // must check the result first.
    if (error != std::errc() || end != digits.data() + digits.size())
        return false;
    name = Strings::PercentDecode(std::string_view(key).substr(split + 1));
    return true;
}

void Play_SummerReadingLeaderboards::RefreshCirclesTab() {
    TabState& state = StateOf(Tab::Circles);
    for (const auto& [key, original] : state.entries) {
        int64_t id = 0;
        std::string name;
        if (!ReadCircleKey(key, id, name)) {
            Log::Error("[Play_SummerReadingLeaderboards] Cannot read the circle key [{}]", key);
            continue;
        }
        // Works on a copy, because the stored entry is filed under its raw key and only the row
        // should show the readable name.
        LeaderboardModel entry = original;
        entry.userName = name;
        const Ref<SummerReadingLeaderboardObject> row =
            Instantiate(m_LeaderboardObject, m_CirclesTab.Origin);
        row->GetObject()->SetActive(true);
        // Passing the ID turns on the row's circle button and keeps it from looking up a nickname.
        row->Initialise(this, entry, false, id);
        // By key: two circles may share a name, and each row must be found again to be removed.
        state.rows.insert_or_assign(key, row);
    }
    state.hasBuiltRows = true;
    m_CirclesTab.Loading->SetActive(false);
    // Tests the rows rather than the entries, so a board whose keys were all unreadable also shows
    // the message instead of a blank panel.
    if (state.rows.empty())
        m_CirclesTab.ErrorText->SetText(m_NobodyFoundMessage);
    m_CirclesTab.Error->SetActive(state.rows.empty());
}

// Reporting a title, and the circles

void Play_SummerReadingLeaderboards::ReportPlayer(const std::optional<SRCUserDetails>& a_Details) {
    if (!a_Details)
        return;
    // Kept for ConfirmReportPlayer, which gets no arguments from the dialog. Being a copy, it
    // still holds if the row is refilled or destroyed before the player answers.
    m_ReportingPlayer = a_Details;
    vyxDialog::DisplayDialog(
        "Report Book Title",
        fmt::format("Are you sure you want to report {0} for the book title: {1}?",
                    a_Details->userName, a_Details->currentBookTitle),
        "Yes", {this, &Play_SummerReadingLeaderboards::ConfirmReportPlayer}, "No", {});
}

void Play_SummerReadingLeaderboards::ConfirmReportPlayer() {
    if (!m_ReportingPlayer)
        return;
    const std::string name = m_ReportingPlayer->userName;
    // Captures the name by value and nothing of the screen, since the reply is bound to Forever
    // instead of to this and may come after the screen has closed.
    const auto onReply = [name](const ServerRequest&, const ServerResponse& response) {
        if (response->hasError()) {
            Log::Warning("[Play_SummerReadingLeaderboards] Reporting a book title failed: {}",
                         response->Error);
            vyxDialog::DisplayDialog(
                "Report Book Title",
                fmt::format("Your report about {0} could not be sent. Please try again later.",
                            name),
                "Okay", {});
            return;
        }
        vyxDialog::DisplayDialog(
            "Report Book Title",
            fmt::format("Reported {0}. Thank you for making Lumtree a better place!", name), "Okay",
            {});
    };
    // The report goes by the check-in's ID, not by the title or the name shown in the dialog.
    R2UServerManager::SRC_ReportBookTitle(m_ReportingPlayer->currentCheckinId, {Forever, onReply});
}

void Play_SummerReadingLeaderboards::ShowGroupDetails(std::optional<int64_t> a_GroupID) {
    if (!a_GroupID)
        return;
    m_LoadingSpinner->SetActive(true);
    const int64_t id = *a_GroupID;
    GroupsAPI::GetCircleWithMembers(
        id, {this, [this, id](const std::string& error,
                              const std::optional<CircleWithMembersModel>& circle) {
                 // First in the reply, so the spinner goes away on failure as well as on success.
                 m_LoadingSpinner->SetActive(false);
                 if (!error.empty() || !circle) {
                     Log::Error("Failed to fetch group with ID [{0}].", id);
                     return;
                 }
                 m_GroupPopup->Show(circle->circleModel,
                                    {this, &Play_SummerReadingLeaderboards::OnGroupPopupClosed},
                                    {this, &Play_SummerReadingLeaderboards::OnGroupChosen});
             }});
}

void Play_SummerReadingLeaderboards::OnGroupPopupClosed() {
    if (const Ref<Play_Groups_UIScreen> groups = Play_Groups_UIScreen::Instance())
        groups->Close();
}

void Play_SummerReadingLeaderboards::OnGroupChosen() {
    OnQuitButton();
    // Choosing a group leaves the boards and also the check-in screen behind them, if Initialise
    // gave one.
    if (m_Parent)
        m_Parent->QuitButton();
}

std::vector<LeaderboardModel> Play_SummerReadingLeaderboards::GetDebugLeaderboardModels() {
    std::vector<LeaderboardModel> entries;
    // Scores rise with the rank number: Reader1 has 13 and Reader10 has 130.
    for (int rank = 1; rank <= 10; ++rank)
        entries.push_back(
            {.rank = rank, .score = 13 * rank, .userName = fmt::format("Reader{}", rank)});
    return entries;
}

}
