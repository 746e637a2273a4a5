#pragma once

#include "engine/base/value.h"
#include "minigames/host/minigame_medal_rewards.h"
#include "minigames/missions/hub/vantrix_data.h"

namespace Dudu::Vantrix {

class VantrixMiniGameBaseManager;

enum class MissionResultType { NONE, PASSED, FAILED };

/// A score that earns a number of stars.
struct MissionThreshold {
    float score = 0;
    int stars = 0;
};

/// What one finished run of a mission game hands its completion.
struct MissionRun {
    int levelId = 0;
    int areaId = 0;
    bool areaHasResultRewards = false;
    bool isTutorial = false;
    std::string clueName;
    std::vector<MissionThreshold> thresholds;
    /// In the game's own measure: rooms left, the part of the code filled, programs run.
    float score = 0;
    MissionResultType result = MissionResultType::NONE;
    /// Given by the rating, and kept as it is where the game does not rate.
    int stars = 0;
    /// The rows of the post-game screen.
    std::vector<std::pair<std::string, Value>> resultRows;

    bool IsPassed() const { return result == MissionResultType::PASSED; }
    bool HasClue() const { return !clueName.empty() && clueName != ClueNameConstants::NONE; }
};

/// Where the three games differ in their completion.
struct MissionCompletionRules {
    GameType gameType = GameType::NONE;
    /// Of the hub's reward row.
    int subRewardIndex = 0;
    /// In the keys of the first-time star flags: "_CodeBreak".
    std::string_view flagInfix;
    /// Of the one-time story keys: "codebreak".
    std::string_view storyPrefix;
    /// Thresholds are met by a score at least theirs; otherwise by one at most theirs.
    bool higherScoreIsBetter = false;
    bool ratesOnlyWhenPassed = false;
    /// With thresholds that none meets, the stars stay as they were instead of becoming 0.
    bool keepsStarsWithoutMatch = false;
    /// Without thresholds, the run's own stars count as new ones.
    bool countsOwnStarsWithoutThresholds = false;
    /// Every tutorial run goes back to the hub, not only the first that passes.
    bool tutorialAlwaysReturns = false;
    bool logsClueReward = false;
    /// The best score kept is the score times this, rounded.
    float bestScoreScale = 1;
    /// "{0} Stars!"
    std::string_view starsText = "{0} Stars";
};

/// The three games' rules, side by side.
inline constexpr MissionCompletionRules LaserCompletion{.gameType = GameType::MISSION_LASER,
                                                        .subRewardIndex = 2,
                                                        .flagInfix = "_MissionLaser",
                                                        .storyPrefix = "missionlaser",
                                                        .tutorialAlwaysReturns = true};
inline constexpr MissionCompletionRules CodebreakCompletion{.gameType = GameType::CODE_BREAK,
                                                            .subRewardIndex = 0,
                                                            .flagInfix = "_CodeBreak",
                                                            .storyPrefix = "codebreak",
                                                            .higherScoreIsBetter = true,
                                                            .countsOwnStarsWithoutThresholds = true,
                                                            .logsClueReward = true,
                                                            .bestScoreScale = 100,
                                                            .starsText = "{0} Stars!"};
inline constexpr MissionCompletionRules MinediveCompletion{.gameType = GameType::MINE_DIVE,
                                                           .subRewardIndex = 1,
                                                           .flagInfix = "_MineDive",
                                                           .storyPrefix = "minedive",
                                                           .ratesOnlyWhenPassed = true,
                                                           .keepsStarsWithoutMatch = true};

/// How a rating came out.
struct MissionRating {
    int newStars = 0;
    bool reachedTop = false;
};

/// Turns a finished run into progress: rates it in stars, writes the level's result, pays the
/// first-time and repeat rewards, awards the level's clue on a won mission, plays the one-time
/// stories, saves the hub's record once, and ends in the post-game screen or back at the hub.
/// Its stories and messages go on in later frames; `owner`, the game's complete state, carries
/// their callbacks.
class MissionCompletion {
public:
    MissionCompletion(MissionCompletionRules rules, Ref<VantrixMiniGameBaseManager> manager,
                      Ref<Behaviour> owner)
        : m_Rules(rules), m_Manager(manager), m_Owner(owner) {}

    /// Rates `run` and sets its stars. Exposed for the result panels.
    MissionRating Rate(MissionRun& run) const;
    void Startup(MissionRun run);
    void ShowClue(Action<> onClosed);
    void ShowResults();

    /// The key of a first-time star flag.
    std::string StarFlagKey(int level, int stars) const;
    std::string StoryKey(std::string_view ending) const;
    bool WillReturnToHub() const { return m_SkipPostGameMenu; }
    int GetStars() const { return m_Run.stars; }

private:
    int UpdateLevelResult(PlayerGameData& player, int newStars) const;
    Minigames::Payment StarRewards(int newStars) const;
    void ChooseOutcome(PlayerGameData& player, const MissionRating& rating);
    void AwardClue(PlayerGameData& player);
    void PlayThenShowResults(std::string node);

    MissionCompletionRules m_Rules;
    Ref<VantrixMiniGameBaseManager> m_Manager;
    Ref<Behaviour> m_Owner;
    MissionRun m_Run;
    bool m_SkipPostGameMenu = false;
};

}
