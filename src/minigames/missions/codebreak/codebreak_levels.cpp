/*
 * Chooses the level to play from an area's list and the player's stored results: a lesson from the
 * first area, the lowest level not yet passed, or a random one not yet tried. Next and Random fall
 * back to the whole area when nothing is left, and random picks go through AnyOf, which throws on
 * an empty list.
 */
#include "minigames/missions/codebreak/codebreak_levels.h"

#include "minigames/framework/util/random_util.h"

namespace Dudu::Codebreak::CodebreakLevelSelection {

namespace {

using Vantrix::GameType;

// With mustHavePassed false, a failed attempt counts too, so a failed level is used up for Random
// but still open for Next.
bool HasResult(const Vantrix::PlayerGameData& player, int area, int level, bool mustHavePassed) {
    return std::ranges::any_of(player.levelResults, [&](const auto& result) {
        return result.gameType == GameType::CODE_BREAK && result.area == area &&
               result.level == level && (result.hasPassed || !mustHavePassed);
    });
}

LevelChoice AnyOf(const CodebreakAreaData& area,
                  const std::vector<const CodebreakLevelData*>& levels) {
    if (levels.empty())
        throw std::out_of_range(
            fmt::format("The code-breaking game's area {} has no level to play", area.id));
    return {area.id, RandomUtil::GetValue(levels)->id};
}

// The pointers refer into area.levels, so they hold only while that list is unchanged.
std::vector<const CodebreakLevelData*> AllOf(const CodebreakAreaData& area) {
    std::vector<const CodebreakLevelData*> levels;
    for (const CodebreakLevelData& level : area.levels)
        levels.push_back(&level);
    return levels;
}

}

LevelChoice Tutorial(const CodebreakDataAsset& data) {
    // Calling front() on an empty list is undefined, so this is tested first.
    if (data.areas.empty())
        throw std::out_of_range("The code-breaking game has no areas");
    const CodebreakAreaData& first = data.areas.front();
    std::vector<const CodebreakLevelData*> lessons;
    for (const CodebreakLevelData& level : first.levels) {
        if (level.isTutorial)
            lessons.push_back(&level);
    }
    return AnyOf(first, lessons);
}

LevelChoice Next(const CodebreakDataAsset& data, int area, const Vantrix::PlayerGameData& player) {
    const CodebreakAreaData& chosen = data.GetArea(area);
    const CodebreakLevelData* lowest = nullptr;
    for (const CodebreakLevelData& level : chosen.levels) {
        // Ids are compared, not positions: with levels 3, 1, 2 and 1 passed, the choice is 2.
        if (!HasResult(player, area, level.id, true) && (!lowest || level.id < lowest->id))
            lowest = &level;
    }
    return lowest ? LevelChoice{area, lowest->id} : AnyOf(chosen, AllOf(chosen));
}

LevelChoice Random(const CodebreakDataAsset& data, int area,
                   const Vantrix::PlayerGameData& player) {
    const CodebreakAreaData& chosen = data.GetArea(area);
    std::vector<const CodebreakLevelData*> unplayed;
    for (const CodebreakLevelData& level : chosen.levels) {
        if (!HasResult(player, area, level.id, false))
            unplayed.push_back(&level);
    }
    return AnyOf(chosen, unplayed.empty() ? AllOf(chosen) : unplayed);
}

}
