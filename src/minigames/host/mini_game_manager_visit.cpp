// What games and screens ask about the current visit, and what they report of it.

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

}

std::string MiniGameManager::GetMinigameSaveID(MiniGameType type) {
    for (const auto& [game, saveId] : ShortSaveIds) {
        if (game == type)
            return saveId;
    }
    return EnumName(type);
}

std::string MiniGameManager::GetMinigameSaveID() {
    return GetMinigameSaveID(m_CurrentMinigameData.m_MiniGameType);
}

std::string MiniGameManager::GetMinigameBrand(MiniGameType type) {
    return MinigameInfo::Get()->GetInfoFromMinigameType(type).m_MinigameBrand;
}

std::string MiniGameManager::GetMinigameBrand() {
    return GetMinigameBrand(m_CurrentMinigameType);
}

std::string MiniGameManager::GetMinigameLeaderboardID() {
    return m_CurrentMinigameData.m_MinigameLeaderboardID + std::exchange(LeaderboardSuffix, {});
}

MinigameReward MiniGameManager::GetCurrentReward() {
    return _instance->m_MinigameMedalRewards->GetMinigameReward(m_CurrentMinigameType);
}

// TODO(wire): AdobeAnalyticsActions, DailyGoalsManager
void MiniGameManager::LogMinigameLoad() {}
void MiniGameManager::LogMinigameStart() {}
void MiniGameManager::LogMinigameComplete() {}
void MiniGameManager::LogMinigameQuit() {}
void MiniGameManager::LogMinigameRestart() {}
void MiniGameManager::LogMinigameScore(int) {}
void MiniGameManager::LogMinigameMedal(MinigameMedal) {}
void MiniGameManager::LogMingameTokensEarned(int) {}
void MiniGameManager::LogMingameXPEarned(int) {}

}
