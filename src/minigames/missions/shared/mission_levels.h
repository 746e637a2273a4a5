#pragma once

#include "minigames/framework/util/random_util.h"
#include "minigames/missions/hub/vantrix_data.h"

namespace Dudu::Vantrix {

/// Which level of an area a game plays.
struct LevelChoice {
    int area = 0;
    int level = 0;
};

/// How the mission games choose a level by the player's results, for any game's data asset with
/// `areas` of `levels` that have an `id` (and `isTutorial`), and a `GetArea(id)` that throws for
/// an area it lacks.
namespace MissionLevelSelection {

namespace Detail {

inline bool HasResult(const PlayerGameData& player, GameType game, int area, int level,
                      bool mustHavePassed) {
    return std::ranges::any_of(player.levelResults, [&](const auto& result) {
        return result.gameType == game && result.area == area && result.level == level &&
               (result.hasPassed || !mustHavePassed);
    });
}

template <class Area, class Level>
LevelChoice AnyOf(const Area& area, const std::vector<const Level*>& levels) {
    if (levels.empty())
        throw std::out_of_range(fmt::format("The game's area {} has no level to play", area.id));
    return {area.id, RandomUtil::GetValue(levels)->id};
}

template <class Area>
auto AllOf(const Area& area) {
    std::vector<const std::ranges::range_value_t<decltype(area.levels)>*> levels;
    for (const auto& level : area.levels)
        levels.push_back(&level);
    return levels;
}

}

/// A training level of the first area, drawn at random among them.
template <class Data>
LevelChoice Tutorial(const Data& data) {
    if (data.areas.empty())
        throw std::out_of_range("The game has no areas");
    const auto& first = data.areas.front();
    auto lessons = Detail::AllOf(first);
    std::erase_if(lessons, [](const auto* level) { return !level->isTutorial; });
    return Detail::AnyOf(first, lessons);
}

/// The lowest level of the area not yet passed; once all are, any of them.
template <class Data>
LevelChoice Next(const Data& data, GameType game, int area, const PlayerGameData& player) {
    const auto& chosen = data.GetArea(area);
    const std::ranges::range_value_t<decltype(chosen.levels)>* lowest = nullptr;
    for (const auto& level : chosen.levels) {
        if (!Detail::HasResult(player, game, area, level.id, true) &&
            (!lowest || level.id < lowest->id))
            lowest = &level;
    }
    return lowest ? LevelChoice{area, lowest->id} : Detail::AnyOf(chosen, Detail::AllOf(chosen));
}

/// Any level of the area not yet played; once all are, any of them.
template <class Data>
LevelChoice Random(const Data& data, GameType game, int area, const PlayerGameData& player) {
    const auto& chosen = data.GetArea(area);
    auto unplayed = Detail::AllOf(chosen);
    std::erase_if(unplayed, [&](const auto* level) {
        return Detail::HasResult(player, game, area, level->id, false);
    });
    return Detail::AnyOf(chosen, unplayed.empty() ? Detail::AllOf(chosen) : unplayed);
}

}

}
