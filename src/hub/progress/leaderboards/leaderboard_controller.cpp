/*
 * Sends a finished round's score to the server and builds the list that the leaderboard screen
 * reads. ShowLeaderboard marks the score as pending and asks for the entries; the reply records
 * the score if it beats the stored best and merges it into the list. When the player is neither
 * listed nor improved, their own entry is fetched too. The outcome is announced through
 * OnLeaderboardRefreshed or OnLeaderboardError. Initialise comes first, as it supplies the brand
 * and board ID used in the requests and in the key of the stored bests.
 */
#include "hub/progress/leaderboards/leaderboard_controller.h"

#include "backend/login/login_manager.h"
#include "backend/requests/player/leaderboard_requests.h"
#include "backend/server/r2u_server_manager.h"
#include "core/save/vyx_prefs.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/host/mini_game_base.h"
#include "minigames/host/mini_game_manager.h"
#include "ui/events/vyx_event.h"

LUM_DESCRIBE(Hub::LeaderboardController, Engine::Behaviour,
             Fields(m_Brand, m_CurrentID, m_minigameInfo, m_OpenLeaderboardUI,
                    m_CloseLeaderboardUI))

namespace Hub {

using Minigames::MiniGameManager;

namespace {

constexpr int NotFound = 404;

/// The best that the server has accepted, by board. Never kept, so never another player's.
ValueMap ReadBestScores() {
    return vyxPrefs::GetValueOr<ValueMap>(LeaderboardController::VYX_PREFS_HIGHSCORES_KEY, {});
}

}

void LeaderboardController::Initialise(Ref<Minigames::MiniGameBase> a_Minigame) {
    m_Minigame = a_Minigame;
    m_Brand = MiniGameManager::GetMinigameBrand();
    m_CurrentID = MiniGameManager::GetMinigameLeaderboardID();
}

// The result is stored before the event fires, because the screen reads it as soon as it opens.
// Offline, the entries are still asked for, but the score is not marked for recording.
void LeaderboardController::ShowLeaderboard(const Minigames::MinigameOutputData& a_Data) {
    m_ResultData = a_Data;
    if (LoginManager::IsOnline())
        m_LeaderboardScorePending = true;
    FetchAllEntries();
    if (m_OpenLeaderboardUI)
        m_OpenLeaderboardUI->FireEvent(this);
}

bool LeaderboardController::IsBetter(int64_t score, int64_t than) const {
    return m_SortLeaderboardBiggestToSmallest ? score > than : score < than;
}

void LeaderboardController::FetchAllEntries() {
    SendRequest<HttpServerRequest_Leaderboards_GetLeaderboardEntries>(
        {this, &LeaderboardController::FetchEntriesCallback}, m_Brand, m_CurrentID, false);
}

void LeaderboardController::FetchEntriesCallback(const ServerRequest&,
                                                 const ServerResponse& response) {
    const auto* answer = response->As<HttpServerResponse_Leaderboards_GetLeaderboardEntries>();
    if (!answer) {
        Log::Warning("[LeaderboardController] Get Entries response was null or had error");
        OnLeaderboardError();
        return;
    }
    m_LeaderboardEntries = answer->Model;
    // The first good reply clears the flag, so later fetches do not send the score again; a failed
    // one returns above and leaves it set for a retry. The sort direction must be known before
    // RecordScore compares scores, and RecordScore sets the m_Username that MergeScore looks for.
    if (std::exchange(m_LeaderboardScorePending, false) && LoginManager::IsOnline()) {
        m_SortLeaderboardBiggestToSmallest =
            m_minigameInfo->GetInfoFromMinigameType(MiniGameManager::GetCurrentMinigameType())
                .m_SortLeaderboardBiggestToSmallest;
        const bool wasRecorded = RecordScore();
        if (!MergeScore(wasRecorded) && !wasRecorded) {
            m_LeaderboardPrevScorePending = true;
            FetchUserEntry();
            return;
        }
    }
    OnLeaderboardRefreshed();
}

// Compares two positions: the first entry that the score beats, and the player's own. With 100, 80
// and an own 60, biggest first, a score of 90 gives place 1 and own 2, so the list becomes 100,
// 90, 80. A score of 70 gives 2 for both and is only raised where it stands.
bool LeaderboardController::MergeScore(bool wasRecorded) {
    Entries& entries = m_LeaderboardEntries;
    const int score = GetLastScore();
    const auto isBeaten = [&](const LeaderboardModel& entry) {
        return IsBetter(score, entry.score);
    };
    const auto isOwn = [&](const LeaderboardModel& entry) { return entry.userName == m_Username; };
    // Both are the list's length when there is no such entry.
    const size_t place = std::ranges::find_if(entries, isBeaten) - entries.begin();
    const size_t own = std::ranges::find_if(entries, isOwn) - entries.begin();
    const bool wasListed = own < entries.size();

    // Both positions are found before this loop, since an own entry raised to the score no longer
    // counts as beaten.
    for (LeaderboardModel& entry : entries)
        if (isOwn(entry) && isBeaten(entry))
            entry.score = score;
    // For an unlisted player own is the list's length, so place reaches it only when no entry is
    // beaten; the score then still joins a list of fewer than 20.
    const bool fitsAtTheEnd = !wasListed && entries.size() < ListedRanks;
    if (!wasRecorded || (place >= own && !fitsAtTheEnd))
        return wasListed;

    // Here place is below own, so the erase does not shift the point of insertion.
    if (wasListed)
        entries.erase(entries.begin() + own);
    entries.insert(entries.begin() + place, MakeEntry(place + 1));
    for (size_t below = place + 1; below < entries.size(); ++below)
        entries[below].rank = below + 1;
    TrophyProgress::Add("BE_ON_LEADERBOARD", int(std::ranges::count_if(entries, isOwn)));
    return true;
}

// True tells that a request has gone out, not that the server accepted it; the stored best changes
// only in the reply.
bool LeaderboardController::RecordScore() {
    m_Username = R2UServerManager::GetUser()->UserName();
    const ValueMap bestScores = ReadBestScores();
    const Value* best = bestScores.Find(GetVyxPrefsKey());
    if (!best)
        CreatePlayerEntry();
    else if (IsBetter(GetLastScore(), best->IntOr(0)))
        UpdatePlayerEntry();
    else
        return false;
    return true;
}

LeaderboardModel LeaderboardController::MakeEntry(int64_t rank) const {
    return {.brand = m_Brand,
            .leaderboardId = m_CurrentID,
            .rank = rank,
            .score = GetLastScore(),
            .timestamp = R2UServerManager::GetUser()->ServerTimeNowUnix(),
            .userName = m_Username};
}

LeaderboardModel LeaderboardController::MakeSignedEntry() const {
    LeaderboardModel entry = MakeEntry(0);
    entry.securityKey = R2UServerManager::GetSecurityKey(
        {m_Brand, m_CurrentID, m_Username, std::to_string(entry.score)});
    return entry;
}

void LeaderboardController::CreatePlayerEntry() const {
    SendRequest<HttpServerRequest_Leaderboards_CreateLeaderboardEntry>(
        RememberWhenAccepted("Create"), m_Brand, m_CurrentID, m_Username, MakeSignedEntry());
}

void LeaderboardController::UpdatePlayerEntry() const {
    SendRequest<HttpServerRequest_Leaderboards_UpdateLeaderboardEntry>(
        RememberWhenAccepted("Update"), MakeSignedEntry());
}

/// The reply may come after the next round has ended, or after the game has been left.
HttpServerCallback LeaderboardController::RememberWhenAccepted(const char* operation) const {
    return {
        Forever,
        [operation, key = GetVyxPrefsKey(), score = GetLastScore(),
         user = R2UServerManager::GetUser()](const ServerRequest&, const ServerResponse& response) {
            if (response->hasError()) {
                Log::Warning("[LeaderboardController]  {} Leaderboard Entry had error", operation);
            } else if (user == R2UServerManager::GetUser()) {
                // Read again in the reply, because another board's best may have been stored since
                // the request was sent, and writing back an older map would drop it.
                ValueMap bestScores = ReadBestScores();
                bestScores.insert_or_assign(key, score);
                vyxPrefs::Set(VYX_PREFS_HIGHSCORES_KEY, bestScores, StorageVisiblity::Friends);
            }
        }};
}

void LeaderboardController::FetchUserEntry() {
    if (!LoginManager::IsLoggedIn())
        return;
    m_Username = R2UServerManager::GetUser()->UserName();
    SendRequest<HttpServerRequest_Leaderboards_GetUserLeaderboardEntry>(
        {this, &LeaderboardController::FetchUserEntryCallback}, m_Brand, m_CurrentID, m_Username);
}

void LeaderboardController::FetchUserEntryCallback(const ServerRequest&,
                                                   const ServerResponse& response) {
    // The flag tells two uses apart: an entry fetched to complete the list is shown, while one
    // fetched by a direct call is only compared with the last score. It is cleared even when the
    // request failed.
    const bool isToBeShown = std::exchange(m_LeaderboardPrevScorePending, false);
    const auto* answer = response->As<HttpServerResponse_Leaderboards_GetUserLeaderboardEntry>();
    if (!answer) {
        OnUserEntryFailed(*response);
    } else if (isToBeShown) {
        AddNonTopPlacement(answer->Model);
        OnLeaderboardRefreshed();
    } else if (IsBetter(GetLastScore(), answer->Model.score)) {
        UpdatePlayerEntry();
    }
}

void LeaderboardController::OnUserEntryFailed(const HttpServerResponse& response) {
    Log::Warning("[LeaderboardController] Fetch user entry was null or had error [{} | {}]",
                 response.Error, response.ErrorCode);
    if (response.ErrorCode != NotFound) {
        OnLeaderboardError();
        return;
    }
    Log::Info(
        "[LeaderboardController] Fetch user entry error was 404, sending off a create entry request");
    // A score that is still pending is left to the entries reply; creating it here as well could
    // send it twice.
    if (!m_LeaderboardScorePending)
        CreatePlayerEntry();
    OnLeaderboardRefreshed();
}

// If the server holds 500 and this round made 600, biggest first, the 600 is appended with the
// NotPlaced rank, since its real place is not known here. Otherwise the server's entry is
// appended, unless the board is biggest first and that entry's score is zero or less.
void LeaderboardController::AddNonTopPlacement(const LeaderboardModel& ownEntry) {
    if (IsBetter(GetLastScore(), ownEntry.score))
        m_LeaderboardEntries.push_back(MakeEntry(NotPlaced));
    else if (!m_SortLeaderboardBiggestToSmallest || ownEntry.score > 0)
        m_LeaderboardEntries.push_back(ownEntry);
}

void LeaderboardController::CloseScreen() {
    if (m_CloseLeaderboardUI)
        m_CloseLeaderboardUI->FireEvent(this);
}

void LeaderboardController::ReplayCurrentMiniGame() {
    CloseScreen();
    OnAnswered();
    m_Minigame->StartGame();
}

void LeaderboardController::QuitCurrentMinigame() {
    CloseScreen();
    OnAnswered();
    MiniGameManager::ShowBookAdUI({m_Minigame, [game = m_Minigame] { game->QuitGame(); }});
}

}
