#pragma once

#include "engine/engine.h"
#include "minigames/host/mini_game_type.h"
#include "world/session/island_model.h"

namespace Engine {
class Sprite;
}

namespace Minigames {

/// The catalogue of minigames and their groups, and the rule for the game of the day.
class MinigameInfo : public DataAsset {
public:
    static constexpr std::string_view Address = "minigames/host/minigame_info";
    /// The hour of server time at which the game of the day changes.
    static constexpr int m_GOTDHourReset = 4;

    struct MinigameInfoData {
        MiniGameType m_MiniGameType{};
        std::string m_MinigameName;
        World::IslandID m_MinigameIsland{};
        /// The island scene that the player returns to.
        std::string m_MinigameScene;
        /// The key by which the leaderboard and the book advert know the brand.
        std::string m_MinigameBrand;
        std::string m_MinigameBrandName;
        std::string m_MinigameLeaderboardID;
        std::string m_MinigameFirstLoadScene;
        /// The two lines of its panel inside a group.
        std::string m_MinigameGroupName;
        std::string m_MinigameGroupSubtitle;
        /// Where a player who launched it from a menu comes back; zero for the usual place.
        Vector3 m_MinigameRespawnPortalPosition;
        Ref<Sprite> m_MinigameSprite;
        bool m_SortLeaderboardBiggestToSmallest = false;
        bool m_HideInMenu = false;

        /// Whether its first scene exists. Only then is the game offered anywhere.
        bool IsAvailable() const;
        bool IsListed() const { return !m_HideInMenu && IsAvailable(); }

        LUM_RECORD(MinigameInfoData)
    };

    struct MinigameGroup {
        std::string m_GroupName;
        Ref<Sprite> m_GroupBackground;
        Color m_TitleTextColor;
        Color m_TitleBackColor;
        MinigameGroupType m_MinigameGroup{};
        std::vector<MiniGameType> m_minigames;
        bool m_IsShowingOnGameMenu = false;
        Ref<Sprite> m_GroupSprite;
        std::string m_GroupIsland;

        LUM_RECORD(MinigameGroup)
    };

    /// The game's own catalogue.
    static Ref<MinigameInfo> Get();

    /// Whether a game's score is the seconds that a round took: its board puts the least first.
    static bool IsScoreATime(const MinigameInfoData& game) {
        return !game.m_MinigameLeaderboardID.empty() && !game.m_SortLeaderboardBiggestToSmallest;
    }
    /// A score as the player reads it: a time with its unit, or the number alone.
    static std::string DescribeScore(const MinigameInfoData& game, int64_t score);

    /// An empty row when the type has none.
    const MinigameInfoData& GetInfoFromMinigameType(MiniGameType type) const;
    /// Null when there is no such group.
    const MinigameGroup* FindGroup(MinigameGroupType type) const;
    /// Whether any of its members is.
    bool IsAvailable(const MinigameGroup& group) const;

    /// The same on every machine. The available games take the turns, hidden ones too.
    static MiniGameType GetGOTDMinigame(DateTime time);
    static MiniGameType GetGOTDMinigameNow();
    static TimeSpan GetGOTDTimeLeft();
    /// The current user's server time; the device's before anyone has signed in.
    static DateTime GetServerTime();

    std::vector<MinigameInfoData> m_MinigameInfoData;
    std::vector<MinigameGroup> m_MinigameGroups;

    LUM_TYPE(MinigameInfo)
};

using MinigameInfoData = MinigameInfo::MinigameInfoData;
using MinigameGroup = MinigameInfo::MinigameGroup;

}
