/*
 * Looks up minigames and their groups in the catalogue asset, and works out which game is the game
 * of the day and how long it stays so. A type without a row gets an empty row that counts as
 * unavailable, so a caller needs no null check. The daily choice is not stored but computed from
 * the time and the catalogue at each call.
 */
#include "minigames/host/minigame_info.h"

#include "backend/server/r2u_server_manager.h"
#include "backend/server/user.h"
#include "engine/render/sprite.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE_RECORD(Minigames::MinigameInfo::MinigameInfoData,
                    Fields(m_MiniGameType, m_MinigameName, m_MinigameIsland, m_MinigameScene,
                           m_MinigameBrand, m_MinigameBrandName, m_MinigameLeaderboardID,
                           m_MinigameFirstLoadScene, m_MinigameGroupName, m_MinigameGroupSubtitle,
                           m_MinigameRespawnPortalPosition, m_MinigameSprite,
                           m_SortLeaderboardBiggestToSmallest, m_HideInMenu))
LUM_DESCRIBE_RECORD(Minigames::MinigameInfo::MinigameGroup,
                    Fields(m_GroupName, m_GroupBackground, m_TitleTextColor, m_TitleBackColor,
                           m_MinigameGroup, m_minigames, m_IsShowingOnGameMenu, m_GroupSprite,
                           m_GroupIsland))
LUM_DESCRIBE(Minigames::MinigameInfo, Engine::DataAsset,
             Fields(m_MinigameInfoData, m_MinigameGroups))

namespace Minigames {

// A game without a leaderboard gets the plain number too, because IsScoreATime asks for a
// leaderboard id as well as least-first order.
std::string MinigameInfo::DescribeScore(const MinigameInfoData& game, int64_t score) {
    return IsScoreATime(game) ? Dudu::GameUtil::GetSecondsInWords(score) : std::to_string(score);
}

namespace {

/// The midnight of the game day that `time` lies in.
DateTime GameDayOf(DateTime time) {
    // Going back by the reset hour before dropping the time makes a day start at 04:00: 03:00 on
    // 10 May becomes 23:00 on 9 May.
    return time.AddHours(-MinigameInfo::m_GOTDHourReset).GetDate();
}

}

bool MinigameInfoData::IsAvailable() const {
    return !m_MinigameFirstLoadScene.empty() && Scenes::Exists(m_MinigameFirstLoadScene);
}

Ref<MinigameInfo> MinigameInfo::Get() {
    return Assets::Load<MinigameInfo>(Address);
}

const MinigameInfoData& MinigameInfo::GetInfoFromMinigameType(MiniGameType type) const {
    // Static because the result is a reference that must outlive the call. Its scene name is
    // empty, so IsAvailable is false for it.
    static const MinigameInfoData EmptyRow;
    const auto row = std::ranges::find(m_MinigameInfoData, type, &MinigameInfoData::m_MiniGameType);
    return row == m_MinigameInfoData.end() ? EmptyRow : *row;
}

const MinigameGroup* MinigameInfo::FindGroup(MinigameGroupType type) const {
    const auto group = std::ranges::find(m_MinigameGroups, type, &MinigameGroup::m_MinigameGroup);
    return group == m_MinigameGroups.end() ? nullptr : &*group;
}

bool MinigameInfo::IsAvailable(const MinigameGroup& group) const {
    return std::ranges::any_of(group.m_minigames, [this](MiniGameType member) {
        return GetInfoFromMinigameType(member).IsAvailable();
    });
}

MiniGameType MinigameInfo::GetGOTDMinigame(DateTime time) {
    const Ref<MinigameInfo> catalogue = Get();
    std::vector<MiniGameType> candidates = EnumValues<MiniGameType>();
    std::erase_if(candidates, [&](MiniGameType type) {
        return !catalogue->GetInfoFromMinigameType(type).IsAvailable();
    });
    // Without this the draw below would index an empty list.
    if (candidates.empty())
        return {};
    // The seed stays the same for a whole game day: on 3 February it is 32 at 03:00 and 33 from
    // 04:00.
    const int dayNumber = (GameDayOf(time) - DateTime(time.GetYear(), 1, 1)).GetDays();
    // The number and order of the candidates decide the pick too, so a game that becomes available
    // can change it within the day.
    return candidates[RandomGenerator(dayNumber).Next(int(candidates.size()))];
}

MiniGameType MinigameInfo::GetGOTDMinigameNow() {
    return GetGOTDMinigame(GetServerTime());
}

TimeSpan MinigameInfo::GetGOTDTimeLeft() {
    const DateTime now = GetServerTime();
    // At 03:00 on 10 May the game day is 9 May, so the next reset is 04:00 on 10 May, one hour
    // away. At 04:00 exactly a full 24 hours are left.
    return GameDayOf(now).AddDays(1).AddHours(m_GOTDHourReset) - now;
}

DateTime MinigameInfo::GetServerTime() {
    return R2UServerManager::ServerTimeNow();
}

}
