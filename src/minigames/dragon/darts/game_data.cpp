/*
 * Finds areas and levels by id, keeps each level's best score in the device's record, and turns a
 * total into a medal and thresholds into labels. The record functions share one stored record, and
 * the rules for its contents live in VenomTargetsPlayerGameData. Results are kept by level id
 * without the area, so two areas' levels need different ids to have scores of their own.
 */
#include "minigames/dragon/darts/game_data.h"

#include "minigames/framework/data/stored_record.h"

LUM_DESCRIBE_RECORD(VenomTargets::VenomTargetsLevelResultRewardData, Fields(targetScore, medals))
LUM_DESCRIBE_RECORD(VenomTargets::VenomTargetsLevelData,
                    Fields(resultRewards, sceneNames, id, name))
LUM_DESCRIBE_RECORD(VenomTargets::VenomTargetsAreaData, Fields(id, name, filePath, levels))
LUM_DESCRIBE(VenomTargets::VenomTargetsDataAsset, Engine::DataAsset, Fields(areas))
LUM_DESCRIBE_ENUM(VenomTargets::VenomTargetsSessionResultType, UNKNOWN, PASSED, FAILED)
LUM_DESCRIBE_RECORD(VenomTargets::VenomTargetScoreData, Fields(targetIndex, score))
LUM_DESCRIBE_RECORD(VenomTargets::VenomTargetsSessionData,
                    Fields(resultType, targetScores, numTargets, shotsTaken, shotsRemaining,
                           bestShotIndex, totalScore, medals, targetsHit, isShotCompleted,
                           isBestTotalScore, hasLimitedShots, isStarted, isCompleted))
LUM_DESCRIBE_RECORD(VenomTargets::VenomTargetsPlayerLevelResultData, Fields(levelId, bestScore))
LUM_DESCRIBE_RECORD(VenomTargets::VenomTargetsPlayerGameData, Fields(areaResults))

namespace VenomTargets {
namespace {

constexpr Dudu::StoredRecord<VenomTargetsPlayerGameData> Record{
    Dudu::PlayerPrefNames::SKN_VENOM_TARGETS_PLAYER, Dudu::RecordStore::Device};

}

const VenomTargetsAreaData& VenomTargetsDataAsset::GetArea(int id) const {
    const auto area = std::ranges::find(areas, id, &VenomTargetsAreaData::id);
    if (area == areas.end())
        throw std::out_of_range(fmt::format("The dart game has no area {}", id));
    // A reference into the asset's own vector, valid only while `areas` is not changed.
    return *area;
}

const VenomTargetsLevelData& VenomTargetsDataAsset::GetLevel(const VenomTargetsAreaData& area,
                                                             int id) {
    const auto level = std::ranges::find(area.levels, id, &VenomTargetsLevelData::id);
    if (level == area.levels.end())
        throw std::out_of_range(
            fmt::format("The dart game's area {} has no level {}", area.id, id));
    return *level;
}

void VenomTargetsPlayerGameData::AddLevelResult(int levelId, int score) {
    const auto result =
        std::ranges::find(areaResults, levelId, &VenomTargetsPlayerLevelResultData::levelId);
    // A level's first result is stored whatever its score. After that only a higher one counts:
    // with 300 stored, 250 and 300 change nothing and 420 replaces it.
    if (result == areaResults.end())
        areaResults.push_back({levelId, score});
    else if (score > result->bestScore)
        result->bestScore = score;
}

bool VenomTargetsPlayerGameData::HasLevelResult(int levelId) const {
    return std::ranges::find(areaResults, levelId, &VenomTargetsPlayerLevelResultData::levelId) !=
           areaResults.end();
}

const VenomTargetsPlayerLevelResultData&
VenomTargetsPlayerGameData::GetLevelResult(int levelId) const& {
    const auto result =
        std::ranges::find(areaResults, levelId, &VenomTargetsPlayerLevelResultData::levelId);
    if (result == areaResults.end())
        throw std::out_of_range(fmt::format("No dart result for level {}", levelId));
    return *result;
}

void VenomTargetsPlayerGameData::Repair(const Dudu::RecordRules& rules,
                                        Dudu::RecordRepairs& repairs) {
    // The results that pass are gathered here in their old order, so the first of a level wins.
    // Reports name the index in the stored list, which dropping entries does not shift.
    std::vector<VenomTargetsPlayerLevelResultData> kept;
    for (size_t index = 0; index < areaResults.size(); ++index) {
        VenomTargetsPlayerLevelResultData& result = areaResults[index];
        const std::string name = fmt::format("areaResults[{}]", index);
        if (!rules.IsLevel(result.levelId)) {
            repairs.Fix(fmt::format("{} is of level {}, which the game does not have, so it is "
                                    "dropped",
                                    name, result.levelId));
            continue;
        }
        // Only the results already kept are searched, so an entry never counts as its own
        // duplicate.
        if (std::ranges::find(kept, result.levelId, &VenomTargetsPlayerLevelResultData::levelId) !=
            kept.end()) {
            repairs.Fix(fmt::format("{} is a second result of level {}, so it is dropped", name,
                                    result.levelId));
            continue;
        }
        // Must come before the copy into `kept`, or the uncorrected score would be the one saved.
        Dudu::RepairCount(result.bestScore, name + ".bestScore", repairs);
        kept.push_back(result);
    }
    areaResults = std::move(kept);
}

void VenomTargetsUtil::InvalidatePlayer(const VenomTargetsDataAsset& gameData) {
    Dudu::RecordRules rules;
    // The levels of all areas are pooled, because a stored result does not say which area it
    // belongs to.
    for (const VenomTargetsAreaData& area : gameData.areas) {
        for (const VenomTargetsLevelData& level : area.levels)
            rules.levelIds.push_back(level.id);
    }
    Record.GetRepaired(rules);
}

VenomTargetsPlayerGameData VenomTargetsUtil::GetPlayer() {
    return Record.Get();
}
void VenomTargetsUtil::SavePlayer(const VenomTargetsPlayerGameData& record) {
    Record.Save(record);
}
bool VenomTargetsUtil::HasPlayer() {
    return Record.Exists();
}
void VenomTargetsUtil::ClearPlayer() {
    Record.Clear();
}

void VenomTargetsUtil::AddPlayerResults(int levelId, int score) {
    Record.Update([&](VenomTargetsPlayerGameData& data) { data.AddLevelResult(levelId, score); });
}

bool VenomTargetsUtil::HasPlayerResult(int levelId) {
    return HasPlayer() && GetPlayer().HasLevelResult(levelId);
}

int VenomTargetsUtil::GetPlayerLevelBestScore(int levelId) {
    // The record needs a name of its own here: GetLevelResult returns a reference into it and is
    // deleted for temporaries. It throws if the level has no result.
    const VenomTargetsPlayerGameData player = GetPlayer();
    return player.GetLevelResult(levelId).bestScore;
}

int VenomTargetsUtil::GetTime(float seconds) {
    // Rounds down before the cast, which alone would cut toward zero: 59.9 gives 59 either way,
    // but -0.5 gives -1 and not 0.
    return int(std::floor(seconds));
}

int MedalsFor(const VenomTargetsLevelData& level, int totalScore) {
    // Sorted as a copy, highest threshold first, so the first one reached is the best. With 600,
    // 400 and 200, a total of 450 fails 600 and takes the medal of 400, while 150 reaches none. Of
    // equal thresholds, the one listed first counts.
    std::vector<VenomTargetsLevelResultRewardData> rewards = level.resultRewards;
    std::ranges::stable_sort(rewards, std::greater{},
                             &VenomTargetsLevelResultRewardData::targetScore);
    for (const VenomTargetsLevelResultRewardData& reward : rewards) {
        if (reward.targetScore <= totalScore)
            return reward.medals;
    }
    return 0;
}

std::vector<std::string> ObjectiveLabels(const VenomTargetsLevelData& level) {
    if (level.resultRewards.size() < 3)
        throw std::out_of_range(
            fmt::format("The dart game's level {} has fewer than three medals", level.id));
    // Reads the rewards in the order listed, without sorting, so they must stand from highest to
    // lowest. Each range ends one point below the threshold above it: 600 and 400 give "400 -
    // 599". A fourth reward would get no label.
    const auto score = [&](int index) { return level.resultRewards[index].targetScore; };
    return {fmt::format("{} or More", score(0)), fmt::format("{} - {}", score(1), score(0) - 1),
            fmt::format("{} - {}", score(2), score(1) - 1)};
}

}
