#pragma once

#include "minigames/framework/data/record_repair.h"

// The words that the mission hub and its three games share: the player's saved progress, the
// hub's content and the names that both write.

namespace Dudu::Vantrix {

enum class GameType { NONE = -1, CODE_BREAK = 0, MISSION_LASER = 1, MINE_DIVE = 2 };
enum class FamilyBranchType {
    NONE = -1,
    SELWIC = 0,
    DRAVOSKA = 1,
    PELLION = 2,
    BRUNDT = 3,
    ASHCOMBE = 4
};

inline constexpr std::array AllGameTypes = {GameType::CODE_BREAK, GameType::MISSION_LASER,
                                            GameType::MINE_DIVE};

struct GameConstants {
    /// The entries of a whole collection.
    static constexpr int CLUE_TOTAL = 39;
    /// How long after a won mission the next one opens.
    static constexpr double MISSION_WAIT_HOURS = 24;
};

struct StoryNames {
    static constexpr std::string_view INTRO = "main_menu_intro";
    static constexpr std::string_view TRAINING_COMPLETE = "main_menu_training_complete";
};

struct ClueNameConstants {
    /// A level that awards no entry.
    static constexpr std::string_view NONE = "None";
};

struct GameAreaNameConstants {
    static constexpr std::string_view CHALLENGE_AREA = "Challenges";
};

struct PlayerMessageNames {
    static constexpr std::string_view ALL_CLUES_COLLECTED = "all_clues_collected";
    static constexpr std::string_view MISSION_LASER_MOVEMENT_HELP = "mission_laser_movement_help";
};

/// How the player has done on one level of one area of one game.
struct PlayerGameLevelResultData {
    GameType gameType = GameType::NONE;
    int area = 0;
    int level = 0;
    int playCount = 0;
    int bestScore = 0;
    int stars = 0;
    bool hasPassed = false;

    LUM_RECORD(PlayerGameLevelResultData)
};

/// The areas and levels of the hub's games, which a stored record's results are held to.
struct MissionRecordRules {
    struct Area {
        GameType game = GameType::NONE;
        int id = 0;
        std::vector<int> levelIds;
    };
    std::vector<Area> areas;

    /// Takes the areas of one game's data: its `areas` of `levels`, each with an `id`.
    template <class Data>
    void Add(GameType game, const Data& data) {
        for (const auto& area : data.areas) {
            Area& added = areas.emplace_back(Area{game, area.id, {}});
            for (const auto& level : area.levels)
                added.levelIds.push_back(level.id);
        }
    }
    bool IsArea(GameType game, int area) const;
    bool IsLevel(GameType game, int area, int level) const;
};

/// The player's mission progress, saved whole as one JSON text. The lists only grow, and hold
/// each name once.
struct PlayerGameData {
    std::vector<std::string> clues;
    std::vector<GameType> trainingProgress;
    std::vector<std::string> storysPlayed;
    std::vector<std::string> messagesShown;
    std::vector<PlayerGameLevelResultData> levelResults;
    std::vector<int> rewardsCollected;
    FamilyBranchType branchType = FamilyBranchType::NONE;
    /// The game that the next daily mission avoids.
    GameType lastMissionGameType = GameType::NONE;
    /// The server's time of the last mission won, in the round-trip form; older saves wrote the
    /// month first, and those are read as well.
    std::optional<std::string> lastTimeMissionPlayed;

    void AddClue(const std::string& name);
    void ClearClues() { clues.clear(); }
    bool HasClue(std::string_view name) const;
    bool HasClues(const std::vector<std::string>& names) const;
    int CluesEarned() const { return int(clues.size()); }
    bool AllCluesCollected() const { return CluesEarned() == GameConstants::CLUE_TOTAL; }

    /// Only for a level that has no result yet.
    void AddLevelResult(PlayerGameLevelResultData result) { levelResults.push_back(result); }
    bool HasLevelResult(GameType gameType, int area, int level) const;
    /// Throws for a level that has no result: ask `HasLevelResult` first. Points into the
    /// record, so a fresh copy cannot be asked.
    PlayerGameLevelResultData& GetLevelResult(GameType gameType, int area, int level) &;
    void GetLevelResult(GameType, int, int) && = delete;
    int GetLevelsPassed(GameType gameType, int area) const;
    int GetLevelsHasStars(GameType gameType, int area) const;
    int GetStarsAwarded(GameType gameType, int area) const;

    void SetTrainingComplete(GameType gameType);
    bool GetTrainingComplete(GameType gameType) const;
    bool IsTrainingComplete() const { return trainingProgress.size() == AllGameTypes.size(); }
    int TrainingCompleteCount() const { return int(trainingProgress.size()); }

    void SetStoryPlayed(std::string_view name);
    bool HasPlayedStory(std::string_view name) const;
    void SetMessageShown(std::string_view name);
    bool HasMessageShown(std::string_view name) const;
    void AddLevelReward(int id);
    bool HasLevelReward(int id) const;
    bool HasFamilyBranch() const { return branchType != FamilyBranchType::NONE; }

    /// The server's time now.
    void UpdateLastTimeMissionPlayed();
    /// A day before the server's time now, which opens the daily mission at once.
    void SetMissionLastPlayedTimeAsAvailable();
    /// None when nothing is stored or the text cannot be read.
    std::optional<DateTime> LastTimeMissionPlayedDateTime() const;
    /// Whether today's mission is open: a day after the last one won. A stored time in the
    /// future, as after the clock went back, becomes now. A time that cannot be read counts as
    /// long ago.
    bool CanPlayMission();

    /// For the hub's load of a stored record: each list holds a value once, a game or branch of
    /// no kind becomes none, a result of no game, of an area or level that its game does not
    /// have, or a second one of its level is dropped, and a result's counts and stars come back
    /// into their range.
    void Repair(const MissionRecordRules& rules, RecordRepairs& repairs);

    LUM_RECORD(PlayerGameData)
};

/// One entry of the collection.
struct VantrixInfoData {
    int num = 0;
    /// The key in `PlayerGameData::clues`.
    std::string name;
    std::string iconFileName;
    std::string info;
    std::string title;
    std::string city;
    std::string country;
    /// Of the location's photo.
    std::string countryFileName;
    /// Whose daily mission awards it; none for an entry that no mission awards.
    GameType gameType = GameType::NONE;
    FamilyBranchType branchType = FamilyBranchType::NONE;

    LUM_RECORD(VantrixInfoData)
};

struct VantrixGameInfoData {
    GameType gameType = GameType::NONE;
    std::string name;
    int challengeLevelTotal = 0;

    LUM_RECORD(VantrixGameInfoData)
};

struct VantrixFamilyBranchData {
    FamilyBranchType branchType = FamilyBranchType::NONE;
    std::string name;

    LUM_RECORD(VantrixFamilyBranchData)
};

struct VantrixChallengeLevelRewardData {
    GameType gameType = GameType::NONE;
    int id = 0;
    int levelsCompleted = 0;
    int medalNum = 0;

    LUM_RECORD(VantrixChallengeLevelRewardData)
};

/// The hub's content: the collection, the games and the family branches. Asking for an entry
/// that it lacks is a fault of its data, and throws.
class VantrixDataAsset : public DataAsset {
public:
    std::vector<VantrixInfoData> clues;
    std::vector<VantrixGameInfoData> games;
    std::vector<VantrixFamilyBranchData> familyBranches;

    const VantrixInfoData& GetClueInfo(std::string_view name) const;
    const VantrixInfoData& GetClueInfo(int num) const;
    const VantrixGameInfoData& GetGameInfo(GameType type) const;
    const VantrixFamilyBranchData& GetFamilyBranch(FamilyBranchType branchType) const;
    /// Those that this game's missions award, in the asset's order.
    std::vector<std::string> GetClues(GameType gameType) const;
    /// Those that some mission awards: the whole collection.
    std::vector<std::string> ClueNames() const;

    LUM_TYPE(VantrixDataAsset)
};

}
