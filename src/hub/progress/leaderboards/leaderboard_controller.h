#pragma once

#include "backend/models/player_models.h"
#include "backend/requests/server_callback.h"
#include "engine/engine.h"
#include "minigames/host/minigame_data.h"

namespace Minigames {
class MiniGameBase;
class MinigameInfo;
}

namespace Ui {
class vyxEvent;
}

namespace Hub {

/// Records a finished minigame's score on the server and puts together the list that the
/// leaderboard screen shows, with the new score in its place.
class LeaderboardController : public Behaviour {
public:
    using Entries = std::vector<LeaderboardModel>;

    static constexpr const char* VYX_PREFS_HIGHSCORES_KEY = "HighScores";
    /// How many entries the server lists.
    static constexpr int ListedRanks = 20;
    /// The rank of a score that has no place on the fetched list.
    static constexpr int64_t NotPlaced = std::numeric_limits<int32_t>::max();

    Event<> OnLeaderboardRefreshed;
    Event<> OnLeaderboardError;
    /// The player has left the board by its Replay or Quit, before the game starts again or quits.
    Event<> OnAnswered;

    /// Takes the running game's board.
    void Initialise(Ref<Minigames::MiniGameBase> a_Minigame);
    void ShowLeaderboard(const Minigames::MinigameOutputData& a_Data);

    /// Sends a first or a better score; false when there was nothing to send.
    bool RecordScore();
    /// The reply also records a score that is still pending.
    void FetchAllEntries();
    void FetchUserEntry();
    void ReplayCurrentMiniGame();
    void QuitCurrentMinigame();

    const Entries& GetLeaderboardEntries() const { return m_LeaderboardEntries; }
    const Minigames::MinigameOutputData& GetResultData() const { return m_ResultData; }
    void SetResultData(Minigames::MinigameOutputData data) { m_ResultData = std::move(data); }
    int GetLastScore() const { return m_ResultData.GetScore(); }
    const std::string& GetUsername() const { return m_Username; }
    std::string GetVyxPrefsKey() const { return m_Brand + "_" + m_CurrentID + "_SCORE"; }
    /// An equal score is never better.
    bool IsBetter(int64_t score, int64_t than) const;

private:
    void FetchEntriesCallback(const ServerRequest& request, const ServerResponse& response);
    void FetchUserEntryCallback(const ServerRequest& request, const ServerResponse& response);
    void OnUserEntryFailed(const HttpServerResponse& response);
    /// False when the player is not on the list.
    bool MergeScore(bool wasRecorded);
    void AddNonTopPlacement(const LeaderboardModel& ownEntry);
    void CreatePlayerEntry() const;
    void UpdatePlayerEntry() const;
    LeaderboardModel MakeEntry(int64_t rank) const;
    LeaderboardModel MakeSignedEntry() const;
    HttpServerCallback RememberWhenAccepted(const char* operation) const;
    void CloseScreen();

    std::string m_Brand;
    std::string m_CurrentID;
    Ref<Minigames::MinigameInfo> m_minigameInfo;
    /// Fired with this component as the runner.
    Ref<vyxEvent> m_OpenLeaderboardUI, m_CloseLeaderboardUI;

    Entries m_LeaderboardEntries;
    Minigames::MinigameOutputData m_ResultData;
    bool m_LeaderboardScorePending = false;
    /// The player's own entry has been asked for, to be shown under the list.
    bool m_LeaderboardPrevScorePending = false;
    bool m_SortLeaderboardBiggestToSmallest = false;
    Ref<Minigames::MiniGameBase> m_Minigame;
    std::string m_Username;

    LUM_TYPE(LeaderboardController)
};

}
