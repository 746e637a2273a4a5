/*
 * Fills one row of a reading board, in two steps. Initialise clears what the row showed before and
 * puts in the name, plus rank, score and badge when there is a board entry. UpdateData adds the
 * reading figures and the book title once the player's details are known, and it relies on
 * Initialise having hidden the old figures. A nickname lookup may replace the shown name in
 * between. The two buttons hand the kept details or circle ID back to the screen that filled the
 * row.
 */
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/profile/names/nickname_manager.h"
#include "hub/summer_reading/leaderboards_screen.h"

LUM_DESCRIBE(Hub::SummerReadingLeaderboardObject, Engine::Behaviour,
             Fields(m_LeaderboardRankText, m_PlayerNameText, m_PlayerScoreText, m_GoldBadge,
                    m_SilverBadge, m_BronzeBadge, m_BasicBadge, m_CheckInObject, m_StreaksObject,
                    m_BooksDonatedObject, m_CheckInText, m_StreaksText, m_BooksDonatedText,
                    m_CurrentlyReadingText, m_ReportButton, m_CircleButton, m_LeaderboardManager),
             Methods(OnReportButton, OnCircleButton))

namespace Hub {

// Rank and score stay blank here, and the rank of 0 gives the basic badge. Everything is reset
// because the screen uses its own-player rows again from one fetch to the next.
void SummerReadingLeaderboardObject::Initialise(Ref<Play_SummerReadingLeaderboards> a_Screen,
                                                const std::string& a_PlayerName) {
    m_LeaderboardManager = a_Screen;
    m_LeaderboardModel = {};
    m_LeaderboardModel.userName = a_PlayerName;
    m_LeaderboardRankText->SetText("");
    m_PlayerScoreText->SetText("");
    m_ShownName = a_PlayerName;
    m_PlayerNameText->SetText(a_PlayerName);
    ShowBadge(0);
    HideFigures();
    SetCircleID(std::nullopt);
    ToggleReportButton(false);
    // Comes last because it reads m_ShownName and m_CircleID, which must already belong to this
    // entry. With an old circle ID still set, the lookup would be skipped.
    UpdatePlayerNameForNickname();
}

void SummerReadingLeaderboardObject::Initialise(Ref<Play_SummerReadingLeaderboards> a_Screen,
                                                const LeaderboardModel& a_Entry,
                                                bool a_ReplaceScore,
                                                std::optional<int64_t> a_CircleID) {
    m_LeaderboardManager = a_Screen;
    m_LeaderboardRankText->SetText(a_ReplaceScore ? "" : std::to_string(a_Entry.rank));
    m_PlayerScoreText->SetText(a_ReplaceScore ? "" : std::to_string(a_Entry.score));
    m_ShownName = a_Entry.userName;
    m_PlayerNameText->SetText(a_Entry.userName);
    // The badge would give away the rank that replace mode leaves out, so an entry of rank 1 gets
    // the basic badge here instead of the gold one.
    ShowBadge(a_ReplaceScore ? 0 : a_Entry.rank);
    HideFigures();
    SetCircleID(a_CircleID);
    ToggleReportButton(false);
    m_LeaderboardModel = a_Entry;
    UpdatePlayerNameForNickname();
}

// Exactly one badge is on for every rank: 2 lights the silver one, while 0, -1 and 4 light the
// basic one.
void SummerReadingLeaderboardObject::ShowBadge(int64_t rank) {
    m_GoldBadge->SetActive(rank == 1);
    m_SilverBadge->SetActive(rank == 2);
    m_BronzeBadge->SetActive(rank == 3);
    m_BasicBadge->SetActive(rank < 1 || rank > 3);
}

void SummerReadingLeaderboardObject::HideFigures() {
    for (const Ref<SceneObject>& figure : {m_CheckInObject, m_StreaksObject, m_BooksDonatedObject})
        figure->SetActive(false);
    // The former player's details must go too, or the report button could still name that player.
    m_UserDetails.reset();
    m_CurrentlyReadingText->SetText("");
}

void SummerReadingLeaderboardObject::UpdatePlayerNameForNickname() {
    // A circle's name is not a player name, so there is no nickname to look up.
    if (m_CircleID)
        return;
    const std::string name = m_ShownName;
    NicknameManager::GetPlayerNickname(
        name, {this, [this, name](const ModeratedText& nickname, bool) {
                   // The reply may come after the row has been given to another player or circle.
                   // The name asked for was captured, and it must still be the one shown, or a
                   // late nickname would land on the wrong entry.
                   if (nickname && !nickname->empty() && name == m_ShownName && !m_CircleID)
                       m_PlayerNameText->SetText(*nickname);
               }});
}

void SummerReadingLeaderboardObject::UpdateData(const std::optional<SRCUserDetails>& a_Details,
                                                int64_t a_Score, bool a_ReplaceScore) {
    if (!a_Details)
        return;
    m_UserDetails = a_Details;
    const auto showFigure = [](const Ref<SceneObject>& figure, const Ref<Text>& text, int count) {
        // A count of zero is not written, so a player without donations shows no figure instead of
        // a "0".
        if (count <= 0)
            return;
        figure->SetActive(true);
        text->SetText(std::to_string(count));
    };
    showFigure(m_CheckInObject, m_CheckInText, a_Details->totalCheckins);
    showFigure(m_StreaksObject, m_StreaksText, a_Details->currentStreak);
    showFigure(m_BooksDonatedObject, m_BooksDonatedText, a_Details->NumBooksDonatedToShow());
    m_CurrentlyReadingText->SetText(a_Details->currentBookTitle);
    // There is something to report only when a title is shown. For the player's own row the screen
    // switches the button off again after this call.
    ToggleReportButton(!a_Details->currentBookTitle.empty());
    m_CircleButton->GetObject()->SetActive(false);
    // Replace mode wins over a_Score: with 12 check-ins and a score of -1, the row shows 12.
    // Without it, -1 keeps the score from the board.
    if (a_ReplaceScore)
        m_PlayerScoreText->SetText(std::to_string(a_Details->totalCheckins));
    else if (a_Score >= 0)
        m_PlayerScoreText->SetText(std::to_string(a_Score));
}

void SummerReadingLeaderboardObject::ToggleReportButton(bool a_On) {
    m_ReportButton->GetObject()->SetActive(a_On);
}

void SummerReadingLeaderboardObject::SetCircleID(std::optional<int64_t> a_CircleID) {
    m_CircleID = a_CircleID;
    m_CircleButton->GetObject()->SetActive(a_CircleID.has_value());
}

void SummerReadingLeaderboardObject::OnReportButton() {
    if (m_LeaderboardManager)
        m_LeaderboardManager->ReportPlayer(m_UserDetails);
}

void SummerReadingLeaderboardObject::OnCircleButton() {
    if (m_LeaderboardManager)
        m_LeaderboardManager->ShowGroupDetails(m_CircleID);
}

}
