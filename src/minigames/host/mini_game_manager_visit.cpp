// What games and screens ask about the current visit, and what they report of it.

#include "hub/analytics/analytics_actions.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"
#include "minigames/host/mini_game_manager.h"

namespace Minigames {
namespace {

/// The other games are saved under the names of their types.
constexpr std::pair<MiniGameType, const char*> ShortSaveIds[] = {
    {MiniGameType::Corvasse, "KRVQ"},
    {MiniGameType::KarvexHunt, "QVRX"},
    {MiniGameType::DRDM_DHDR_GrimboGame, "DRDM"},
    {MiniGameType::QVRX_CHUN_ClueHunt, "QVRXCHUN"},
    {MiniGameType::QNBY_THUN_TreasureHunt, "QNBY"},
    {MiniGameType::SKRL_FFRU_FindingFruit, "FFRU"},
    {MiniGameType::ZQVU_RIDE_EscapeRide, "ZQVU"},
    {MiniGameType::TLMR_FLCA_FlyingCarpet, "TLMR"},
};

namespace Analytics = Hub::AdobeAnalyticsActions;

/// Every report ends with where the game was launched and which game it is.
void Report(auto* action, auto... amount) {
    // An action without an amount gets an empty pack, so it receives just scene, type and zone.
    // With one, the amount comes first: LogMinigameScore(40) calls action(40, scene, type, zone).
    action(amount..., MiniGameManager::GetIslandSceneName(),
           MiniGameManager::GetCurrentMinigameType(), MiniGameManager::GetIslandZoneName());
}

/// The first goal counts every time, the second each game once.
void MoveGoals(const std::string& anyGame, const std::string& differentGames) {
    Hub::DailyGoalsManager::Add(anyGame);
    // The type's name is what tells one game from another here.
    Hub::DailyGoalsManager::AddUnique(differentGames,
                                      EnumName(MiniGameManager::GetCurrentMinigameType()));
}

// Completing, quitting and earning a medal move these goals; loading, starting and restarting do
// not.
void MovePlayingGoals() {
    MoveGoals("MINIGAME_1", "MINIGAME_3");
}

}

std::string MiniGameManager::GetMinigameSaveID(MiniGameType type) {
    // A listed type yields its short id, so Corvasse gives "KRVQ". LetterGrid has no row and falls
    // through to its own name.
    for (const auto& [game, saveId] : ShortSaveIds) {
        if (game == type)
            return saveId;
    }
    // The enumerator's name becomes the save key, so renaming an unlisted type would leave its
    // stored entry under the old key.
    return EnumName(type);
}

std::string MiniGameManager::GetMinigameSaveID() {
    // The type comes from the info row of the current game, whereas brand, reward and reports read
    // m_CurrentMinigameType.
    return GetMinigameSaveID(m_CurrentMinigameData.m_MiniGameType);
}

std::string MiniGameManager::GetMinigameBrand(MiniGameType type) {
    return MinigameInfo::Get()->GetInfoFromMinigameType(type).m_MinigameBrand;
}

std::string MiniGameManager::GetMinigameBrand() {
    return GetMinigameBrand(m_CurrentMinigameType);
}

std::string MiniGameManager::GetMinigameLeaderboardID() {
    // The exchange hands over the suffix and leaves an empty one. With "_Easy" set, the first call
    // returns the id plus "_Easy" and a second call the bare id, so set the suffix again before
    // each request that needs it.
    return m_CurrentMinigameData.m_MinigameLeaderboardID + std::exchange(LeaderboardSuffix, {});
}

MinigameReward MiniGameManager::GetCurrentReward() {
    // The manager can exist without its reward table, so both are checked before the table is
    // used.
    if (!_instance || !_instance->m_MinigameMedalRewards) {
        Log::Warning("[MiniGameManager] No reward table is loaded; {} pays nothing.",
                     EnumName(m_CurrentMinigameType));
        // The type is still filled in, so that the caller can tell which game the empty reward
        // belongs to.
        MinigameReward nothing;
        nothing.MinigameType = m_CurrentMinigameType;
        return nothing;
    }
    return _instance->m_MinigameMedalRewards->GetMinigameReward(m_CurrentMinigameType);
}

void MiniGameManager::LogMinigameLoad() {
    Report(&Analytics::OnMinigameLaunch);
}

void MiniGameManager::LogMinigameStart() {
    Report(&Analytics::OnMinigameStart);
}

void MiniGameManager::LogMinigameComplete() {
    MovePlayingGoals();
    Report(&Analytics::OnMinigameComplete);
}

void MiniGameManager::LogMinigameQuit() {
    // Leaving a game counts as playing it, with the same goals as a completion.
    MovePlayingGoals();
    Report(&Analytics::OnMinigameQuit);
}

void MiniGameManager::LogMinigameRestart() {
    Report(&Analytics::OnMinigameRestart);
}

void MiniGameManager::LogMinigameScore(int score) {
    Report(&Analytics::LogMinigameScore, score);
}

void MiniGameManager::LogMinigameMedal(MinigameMedal medal) {
    // Gold moves the two gold goals and then the two playing goals. Any other medal, NONE
    // included, moves just the playing goals.
    if (medal == MinigameMedal::GOLD)
        MoveGoals("GOLD_MEDAL_1", "GOLD_MEDAL_3");
    MovePlayingGoals();
    Report(&Analytics::LogMinigameMedal, medal);
}

void MiniGameManager::LogMingameTokensEarned(int tokens) {
    Report(&Analytics::LogMinigameTokens, tokens);
}

void MiniGameManager::LogMingameXPEarned(int xp) {
    Report(&Analytics::LogMinigameXP, xp);
}

}
