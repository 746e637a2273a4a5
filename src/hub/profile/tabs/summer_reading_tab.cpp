/*
 * Fills in a player's reading figures and handles the buttons for checking in, the leaderboard,
 * the report, the visit and the newsfeed. The local player's figures come from the profile already
 * held by the manager, while another player's are fetched and replace placeholders when they
 * arrive. The name given to Initialise decides which of the two applies and is checked again when
 * a reply comes.
 */
#include "hub/profile/tabs/summer_reading_tab.h"
#include "hub/newsfeed/newsfeed_flags.h"

#include "engine/ui/text/text.h"
#include "hub/profile/local_player.h"
#include "hub/profile/screen/profile_screen.h"
#include "hub/summer_reading/check_in_screen.h"
#include "ui/events/vyx_event.h"

LUM_DESCRIBE(Hub::Play_PlayerProfile_SummerReading, Engine::Behaviour,
             Fields(m_ScreenCanvas, m_CheckInUI, m_LeaderboardUI, m_PlayerProfileScreen,
                    m_ButtonArea, m_OpenNewsfeedEvent, m_CurrentStreakText, m_HighestStreakText,
                    m_TotalCheckInsText, m_BooksDonatedText, m_CurrentlyReadingText),
             Methods(CheckInButton, LeaderboardButton, DownloadReadingReport, VisitButton,
                     ReadAloudButton))

namespace Hub {

void Play_PlayerProfile_SummerReading::Initialise(const std::string& a_PlayerName) {
    // Set first, because LoadFromSRCUserDetails chooses its placeholder by this name.
    m_PlayerName = a_PlayerName;
    const bool isLocal = IsLocalPlayerName(a_PlayerName);
    m_ButtonArea->SetActive(isLocal);
    // For another player this writes dashes straight away, so the figures of the player shown
    // before do not linger during the fetch.
    LoadFromSRCUserDetails(isLocal ? SummerReadingManager::GetMySRCProfile() : std::nullopt);
    if (isLocal)
        return;
    // The tab may have moved to another player before the reply comes, so the captured name must
    // still match. One name was asked for, and a list of any other length leaves the dashes.
    const auto onLoaded = [this, a_PlayerName](const std::vector<SRCUserDetails>& profiles) {
        if (a_PlayerName == m_PlayerName && profiles.size() == 1)
            LoadFromSRCUserDetails(profiles.front());
    };
    SummerReadingManager::LoadRemotePlayerProfiles({a_PlayerName}, {this, onLoaded});
}

void Play_PlayerProfile_SummerReading::LoadFromSRCUserDetails(
    const SummerReadingManager::Profile& details) {
    // The player's own numbers without a record are noughts; another's are not known yet.
    const std::string none = IsLocalPlayerName(m_PlayerName) ? "0" : "-";
    m_CurrentStreakText->SetText(details ? std::to_string(details->currentStreak) : none);
    m_HighestStreakText->SetText(details ? std::to_string(details->highestStreak) : none);
    m_TotalCheckInsText->SetText(details ? std::to_string(details->totalCheckins) : none);
    m_BooksDonatedText->SetText(details ? std::to_string(details->NumBooksDonatedToShow()) : none);
    // The title has its own fallback, used without a record and also when the record has an empty
    // title: a streak of 3 can stand beside the text for no book.
    m_CurrentlyReadingText->SetText(details && !details->currentBookTitle.empty()
                                        ? details->currentBookTitle
                                        : std::string(Play_SummerReadingCheckIn::NoBookYet));
}

void Play_PlayerProfile_SummerReading::CheckInButton() {
    m_CheckInUI->Open(m_ScreenCanvas->GetScreenOwner());
}

void Play_PlayerProfile_SummerReading::LeaderboardButton() {
    m_LeaderboardUI->Open(m_ScreenCanvas->GetScreenOwner());
}

// Opens the same screen as CheckInButton and then moves it to the report. If the script is not
// found, the screen simply stays where it opened.
void Play_PlayerProfile_SummerReading::DownloadReadingReport() {
    m_CheckInUI->Open(m_ScreenCanvas->GetScreenOwner());
    if (const auto checkIn = m_CheckInUI->GetAttachedScript<Play_SummerReadingCheckIn>())
        checkIn->GoToReadingReportTab();
}

// Both screens are closed before the visit, which may travel to another island; nothing of this
// tab is used after that.
void Play_PlayerProfile_SummerReading::VisitButton() {
    m_ScreenCanvas->CloseOwner();
    m_PlayerProfileScreen->OnQuitButtonPressed();
    SummerReadingManager::VisitReadingCorner();
}

void Play_PlayerProfile_SummerReading::ReadAloudButton() {
    // The flag is set before the event fires, so whatever the event opens can already read it.
    NewsfeedFlags::SetToReadAloudNewsfeed();
    if (m_OpenNewsfeedEvent)
        m_OpenNewsfeedEvent->FireEvent(this);
}

}
