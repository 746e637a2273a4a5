/*
 * Fills the screen shown after a round: a banner with the score, medal and result rows, and the
 * board, a waiting sign or a note. The controller's opening event reaches
 * OpenAndInitialiseLeaderboard::Run, which binds the screen once and then has LeaderboardOpened
 * draw what is already known. The entries come later, when the controller's events call
 * RefreshLeaderboardEntries or OnError. The heights as laid out are taken once at binding and
 * later fits start from them, so a round with few rows does not shrink the next.
 */
#include "hub/progress/leaderboards/leaderboard_screen.h"

#include "backend/login/login_manager.h"
#include "backend/server/r2u_server_manager.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/profile/names/nickname_manager.h"
#include "hub/progress/leaderboards/leaderboard_controller.h"
#include "hub/progress/rows.h"
#include "minigames/host/interface/post_game.h"
#include "minigames/host/mini_game_manager.h"
#include "ui/screens/event_ui_screen.h"

LUM_DESCRIBE(Hub::UI_LeaderboardModelDisplay, Engine::Behaviour,
             Fields(m_UserNameDisplay, m_RankDisplay, m_ScoreDisplay, m_basicBackObject,
                    m_bronzeBackObject, m_silverBackObject, m_goldBackObject, m_standardBackground,
                    m_goldBackground))
LUM_DESCRIBE(Hub::Play_Minigame_Leaderboard_UIScreen, Engine::Behaviour,
             Fields(m_StatsBannerMinimizedHeight, m_EntryTemplate, m_LastScoreDisplay, m_GoldFrame,
                    m_SilverFrame, m_BronzeFrame, m_BasicFrame, m_ContentArea,
                    m_CustomResultsDisplay, m_CustomResultTemplate, m_CustomResultMessageTemplate,
                    m_CustomResultTextBreakTemplate, m_LoadingIndicator, m_ErrorIndicator,
                    m_Errortext, m_RetryButton, m_GuestErrorMessage, m_NormalErrorMessage,
                    m_PlaceText, m_PlaceTextSuffix, m_ReplayButton, m_QuitButton, m_PlacementFrame,
                    m_StatsBanner, m_ScoreTitle, m_ResultsList, m_GuestPicture, m_ErrorPicture,
                    m_Window, m_GuestBoardHeight, m_EmptyBoardMessage, m_PlaceCheer, m_NoScoreTitle,
                    m_NoScoreWords, m_Board),
             Methods(LeaderboardOpened, RetryControllerFlow))
LUM_DESCRIBE(Hub::OpenAndInitialiseLeaderboard, Ui::vyxEventScriptableMethod,
             Fields(m_LeaderboardUI))

namespace Hub {

using Minigames::MinigameInfo;
using Minigames::MinigameMedal;
using Minigames::MinigameOutputData;

namespace {

/// How long the board may take before its waiting sign shows, in seconds.
constexpr double LoadingSignDelay = 0.6;

/// The height at which `list`, standing at its tallest, shows every row of `content`, its window's
/// frame included, and no more than that: past it, the list scrolls.
float HeightForRows(const RectTransform& list, const Ref<SceneObject>& content) {
    // New rows are laid out before they are measured. With a list of 400 around a window of 380
    // the frame is 20, so rows of 150 give 170, and rows of 500 are held at 400. The caller must
    // first set the list back to its tallest, as its current height is the cap.
    Layout::Rebuild(content);
    const float frame = list.GetHeight() - content->GetParent()->GetRect()->GetHeight();
    return std::min(Layout::GetPreferredSize(content).y + frame, list.GetHeight());
}

}

void UI_LeaderboardModelDisplay::Initialise(const LeaderboardModel& a_Model) {
    m_UserNameDisplay->SetText(a_Model.userName);
    // The colour is set for the player's own row and not set back for others, which works because
    // each refresh makes its rows anew from the template.
    if (const std::shared_ptr<User>& user = R2UServerManager::GetUser();
        user && user->UserName() == a_Model.userName)
        m_UserNameDisplay->SetColor(Color::White);
    NicknameManager::ShowNickname(a_Model.userName, m_UserNameDisplay);

    const int64_t rank = a_Model.rank;
    m_RankDisplay->SetText(std::to_string(rank));
    // Past the listed ranks the number is hidden, which covers NotPlaced too, and none of the four
    // back objects shows: a rank of 25 has the standard background alone. A rank below 1 keeps its
    // number and gets the basic back object.
    m_RankDisplay->GetObject()->SetActive(rank <= LeaderboardController::ListedRanks);
    m_standardBackground->SetActive(rank != 1);
    m_goldBackground->SetActive(rank == 1);
    m_goldBackObject->SetActive(rank == 1);
    m_silverBackObject->SetActive(rank == 2);
    m_bronzeBackObject->SetActive(rank == 3);
    m_basicBackObject->SetActive(rank < 1 ||
                                 (rank > 3 && rank <= LeaderboardController::ListedRanks));
    // The board reads its scores as the banner above it reads the player's own: a time with its
    // unit, so that "5 min 40 s" over the list does not stand beside a bare "340" in it.
    m_ScoreDisplay->SetText(MinigameInfo::DescribeScore(
        Minigames::MiniGameManager::GetCurrentMinigameData(), a_Model.score));
}

std::string Play_Minigame_Leaderboard_UIScreen::RankToSuffix(int rank) {
    static constexpr const char* Suffixes[] = {"st", "nd", "rd"};
    const int lastDigit = rank % 10;
    // The tens digit decides first: 21 gives "st", but 11 and 112 give "th".
    const bool isTeen = rank / 10 % 10 == 1;
    return !isTeen && lastDigit >= 1 && lastDigit <= 3 ? Suffixes[lastDigit - 1] : "th";
}

void Play_Minigame_Leaderboard_UIScreen::Initialise(Ref<LeaderboardController> a_Controller) {
    // A second binding would add the handlers again and measure heights that earlier fits have
    // already changed.
    if (m_Controller) {
        Log::Warning("[Play_Minigame_Leaderboard_UIScreen] Trying to open leaderboard twice");
        return;
    }
    if (!a_Controller) {
        Log::Warning("[Play_Minigame_Leaderboard_UIScreen] Leaderboard controller was null");
        return;
    }
    m_Controller = a_Controller;
    m_Controller->OnLeaderboardRefreshed.Add(
        this, &Play_Minigame_Leaderboard_UIScreen::RefreshLeaderboardEntries);
    m_Controller->OnLeaderboardError.Add(this, &Play_Minigame_Leaderboard_UIScreen::OnError);
    m_ReplayButton->OnClick.Add(m_Controller, &LeaderboardController::ReplayCurrentMiniGame);
    m_QuitButton->OnClick.Add(m_Controller, &LeaderboardController::QuitCurrentMinigame);
    // Measured while everything still stands as laid out. FitBannerToRows overwrites both banner
    // heights, the described m_StatsBannerMinimizedHeight included, so their first values are kept
    // apart.
    m_StatsBannerExpandedHeight = m_StatsBanner->GetHeight();
    m_TallestExpanded = m_StatsBannerExpandedHeight;
    m_TallestMinimized = m_StatsBannerMinimizedHeight;
    if (m_ResultsList)
        m_TallestList = m_ResultsList->GetHeight();
    if (m_Board) {
        m_TallestBoard = m_Board->GetHeight();
        m_BoardLowerEdge = m_Board->GetOffsetMin();
    }
    if (m_Window) {
        m_WindowHeight = m_Window->GetHeight();
        // The error indicator's height stands for the board's room; the rest is the frame that
        // FitGuestWindow adds back around its content.
        m_WindowFrame = m_WindowHeight - m_ErrorIndicator->GetRect()->GetHeight();
    }
}

// Runs for each opening, also when Initialise has refused a second binding. The last round's rows
// and place go first, because the new entries are still to come; the result needs no reply and is
// drawn at once.
void Play_Minigame_Leaderboard_UIScreen::LeaderboardOpened() {
    if (!m_Controller)
        return;
    ShowWaiting(true, false);
    DestroyRows(m_EntryDisplays);
    FitBoardToRows();
    ShowPlace(nullptr);
    const MinigameInfo::MinigameInfoData& game =
        Minigames::MiniGameManager::GetCurrentMinigameData();
    const int64_t score = m_Controller->GetLastScore();
    const bool isTime = MinigameInfo::IsScoreATime(game);
    // A round that scored nothing and won nothing is told so in words, kindly, where a bare gold
    // 0 beside the thumbs-up read as if the banner had been left empty.
    const bool isScoreless = !isTime && score == 0 && !m_NoScoreWords.empty() &&
                             m_Controller->GetResultData().GetMedal() == MinigameMedal::NONE;
    m_LastScoreDisplay->SetText(isScoreless ? m_NoScoreWords
                                            : MinigameInfo::DescribeScore(game, score));
    if (m_ScoreTitle)
        m_ScoreTitle->SetText(isScoreless ? m_NoScoreTitle : isTime ? "Your time" : "Your score");
    // The order counts: the banner is fitted to the rows just made, and a guest's window, further
    // down, to the banner.
    ShowResultRows();
    FitBannerToRows();
    ShowMedalFrame();
    // The window takes its size now, not when the board's reply comes, so that its buttons stand
    // still under a child's finger: a guest's closes around the result at once.
    if (m_Window)
        m_Window->SetHeight(m_WindowHeight);
    if (LoginManager::IsGuestAccount())
        FitGuestWindow();
}

void Play_Minigame_Leaderboard_UIScreen::FitBannerToRows() {
    if (!m_ResultsList)
        return;
    // A list shortened in an earlier round must stand at its tallest again, or HeightForRows would
    // hold the new rows to the old height.
    m_ResultsList->SetHeight(m_TallestList);
    const float list =
        m_CustomResultUIList.empty() ? 0 : HeightForRows(*m_ResultsList, m_CustomResultsDisplay);
    m_ResultsList->GetObject()->SetActive(!m_CustomResultUIList.empty());
    m_ResultsList->SetHeight(list);
    // If the list was laid out at 200 and its rows need 120, 80 is saved and both banner heights
    // drop by 80. Starting from the tallest values keeps the cuts from adding up over rounds.
    const float saved = m_TallestList - list;
    m_StatsBannerExpandedHeight = m_TallestExpanded - saved;
    m_StatsBannerMinimizedHeight = m_TallestMinimized - saved;
    // Applies the new heights without changing whether the place is shown.
    SetPlacementVisible(m_PlacementFrame->IsActiveSelf());
}

// Makes a row for each output value but the score, which the banner shows, and a text break after
// each row. The breaks have a list of their own so that the next round can destroy them too.
void Play_Minigame_Leaderboard_UIScreen::ShowResultRows() {
    DestroyRows(m_CustomResultUIList);
    DestroyRows(m_CustomResultTextBreaks);
    const MinigameOutputData& result = m_Controller->GetResultData();
    for (const auto& [key, value] : result.GetOutputData()) {
        if (key == MinigameOutputData::SCORE_KEY)
            continue;
        // The game's message is words for the player, not a value: its row reads it whole.
        const bool isMessage = key == MinigameOutputData::MESSAGE_KEY;
        const auto row = m_CustomResultUIList.emplace_back(
            Instantiate(isMessage && m_CustomResultMessageTemplate ? m_CustomResultMessageTemplate
                                                                   : m_CustomResultTemplate,
                        m_CustomResultsDisplay));
        if (isMessage) {
            row->LeftText->SetText(result.GetMessage());
            // A message row may come without a right text; where it has one, as the ordinary
            // template must for its values, it is blanked.
            if (row->RightText)
                row->RightText->SetText("");
        } else {
            const bool isMedal = key == MinigameOutputData::MEDAL_KEY;
            row->LeftText->SetText(isMedal ? "Medal" : key);
            row->RightText->SetText(isMedal ? Minigames::DescribeMedal(result.GetMedal())
                                            : value.ToString());
        }
        m_CustomResultTextBreaks.push_back(
            Instantiate(m_CustomResultTextBreakTemplate, m_CustomResultsDisplay));
    }
}

void Play_Minigame_Leaderboard_UIScreen::ShowMedalFrame() {
    using enum MinigameMedal;
    const MinigameMedal medal = m_Controller->GetResultData().GetMedal();
    m_GoldFrame->SetActive(medal == GOLD);
    m_SilverFrame->SetActive(medal == SILVER);
    m_BronzeFrame->SetActive(medal == BRONZE);
    // The basic frame takes whatever the other three do not, so exactly one frame is active.
    m_BasicFrame->SetActive(medal != GOLD && medal != SILVER && medal != BRONZE);
}

void Play_Minigame_Leaderboard_UIScreen::RefreshLeaderboardEntries() {
    // This comes first because it hides the error indicator, which the note for an empty board
    // turns on again below.
    ShowWaiting(false, false);
    DestroyRows(m_EntryDisplays);
    // Points into the controller's own list, so it holds only while that list is unchanged. If
    // several entries carry the player's name, the last one counts.
    const LeaderboardModel* ownEntry = nullptr;
    for (const LeaderboardModel& entry : m_Controller->GetLeaderboardEntries()) {
        if (entry.userName == m_Controller->GetUsername())
            ownEntry = &entry;
        m_EntryDisplays.emplace_back(Instantiate(m_EntryTemplate, m_ContentArea))
            ->Initialise(entry);
    }
    FitBoardToRows();
    ShowPlace(ownEntry);
    // A board that no one is on yet says so over the podium, where its rows would have stood; the
    // window keeps its size, so that Replay and Quit stay under the finger.
    if (m_EntryDisplays.empty() && !m_EmptyBoardMessage.empty())
        ShowNote(m_EmptyBoardMessage, false);
}

void Play_Minigame_Leaderboard_UIScreen::FitBoardToRows() {
    if (!m_Board)
        return;
    const bool hasRows = !m_EntryDisplays.empty();
    m_Board->GetObject()->SetActive(hasRows);
    // The board gets its full room back before it is measured. With 600 of room and rows that need
    // 250, the lower edge then rises by 350.
    m_Board->SetOffsetMin(m_BoardLowerEdge);
    const float height = hasRows ? HeightForRows(*m_Board, m_ContentArea) : 0;
    // Its top stays where it was laid out, and its lower edge comes up by the room not needed.
    m_Board->SetOffsetMin(m_BoardLowerEdge + Vector2(0, m_TallestBoard - height));
}

/// The place shows only when this round's score is the one on the board.
void Play_Minigame_Leaderboard_UIScreen::ShowPlace(const LeaderboardModel* ownEntry) {
    // With biggest first, a best of 500 in third place shows no place after a round of 300,
    // because the entry's score is the better one. An equal score does show it.
    const bool isEarned = ownEntry && ownEntry->rank != LeaderboardController::NotPlaced &&
                          !m_Controller->IsBetter(ownEntry->score, m_Controller->GetLastScore());
    m_PlaceText->SetText(isEarned ? std::to_string(ownEntry->rank) : "");
    m_PlaceTextSuffix->SetText(isEarned ? RankToSuffix(int(ownEntry->rank)) : "");
    if (m_PlaceCheer)
        m_PlaceCheer->SetActive(m_Controller->GetResultData().GetMedal() != MinigameMedal::NONE);
    SetPlacementVisible(isEarned);
}

// FitBannerToRows calls this again after changing the two heights. It also replaces the height
// that FitGuestWindow gave the banner, so a guest's fit has to come after it.
void Play_Minigame_Leaderboard_UIScreen::SetPlacementVisible(bool a_Visible) {
    m_StatsBanner->SetHeight(a_Visible ? m_StatsBannerExpandedHeight
                                       : m_StatsBannerMinimizedHeight);
    m_PlacementFrame->SetActive(a_Visible);
}

void Play_Minigame_Leaderboard_UIScreen::OnError() {
    ShowWaiting(false, true);
    const bool isGuest = LoginManager::IsGuestAccount();
    ShowNote(isGuest ? m_GuestErrorMessage : m_NormalErrorMessage, !isGuest);
    if (isGuest)
        FitGuestWindow();
}

// Serves failures and the empty board alike, so it turns the indicator on itself. Without a retry,
// the guest picture stands in for the error's, whoever the player is.
void Play_Minigame_Leaderboard_UIScreen::ShowNote(const std::string& words, bool canRetry) {
    m_ErrorIndicator->SetActive(true);
    m_Errortext->SetText(words);
    if (m_RetryButton)
        m_RetryButton->SetActive(canRetry);
    if (m_GuestPicture)
        m_GuestPicture->SetActive(!canRetry);
    if (m_ErrorPicture)
        m_ErrorPicture->SetActive(canRetry);
}

void Play_Minigame_Leaderboard_UIScreen::FitGuestWindow() {
    if (!m_Window)
        return;
    // With a frame of 120, a banner of 280 and 340 for the guest's board, the window becomes 460
    // and the banner is stretched to 340. A repeated call gives the same sizes, so OnError may fit
    // again after LeaderboardOpened has.
    const float content = std::max(m_StatsBanner->GetHeight(), m_GuestBoardHeight);
    m_Window->SetHeight(m_WindowFrame + content);
    m_StatsBanner->SetHeight(content);
}

// When it was the entries request that failed, the controller still holds the score as pending,
// and the reply to this fetch records it.
void Play_Minigame_Leaderboard_UIScreen::RetryControllerFlow() {
    ShowWaiting(true, false);
    m_Controller->FetchAllEntries();
}

void Play_Minigame_Leaderboard_UIScreen::ShowWaiting(bool isLoading, bool hasFailed) {
    // Set before the routine starts, which reads it after its delay: a reply that comes sooner
    // leaves the sign off. Hiding is immediate, and a sign that already shows is not started
    // again.
    m_IsLoading = isLoading;
    if (m_LoadingIndicator && !isLoading)
        m_LoadingIndicator->SetActive(false);
    else if (m_LoadingIndicator && !m_LoadingIndicator->IsActiveSelf())
        StartRoutine(ShowLoadingSoon());
    m_ErrorIndicator->SetActive(hasFailed);
}

Routine Play_Minigame_Leaderboard_UIScreen::ShowLoadingSoon() {
    co_await RealSeconds(LoadingSignDelay);
    // The indicator itself is not checked here, since ShowWaiting starts this routine only when
    // there is one.
    if (m_IsLoading)
        m_LoadingIndicator->SetActive(true);
}

void OpenAndInitialiseLeaderboard::Run(Ref<vyxEvent>, Ref<Behaviour> a_runner) {
    const auto screen = m_LeaderboardUI->Open()->GetComponent<Play_Minigame_Leaderboard_UIScreen>();
    const auto controller = a_runner ? a_runner->GetComponent<LeaderboardController>() : nullptr;
    if (!screen || !controller)
        return;
    // Binding comes before LeaderboardOpened, which returns at once without a controller. On later
    // firings the first call only logs a warning, and the second shows the new round.
    screen->Initialise(controller);
    screen->LeaderboardOpened();
}

}
