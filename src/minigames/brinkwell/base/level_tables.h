#pragma once

#include "minigames/brinkwell/base/brinkwell_brand.h"

/// The look-ups that the brand's games make in their data: levels by id, the enabled ones, the
/// settings of a difficulty and the reward of a level at a difficulty. `data` names the game's
/// data in the error that a look-up which finds nothing throws, as "The maze's data".
namespace Brinkwell::LevelTables {

template <class Level>
const Level* FindLevel(const std::vector<Level>& levels, int id) {
    const auto found = std::ranges::find(levels, id, &Level::id);
    return found != levels.end() ? &*found : nullptr;
}

template <class Level>
const Level& GetLevel(const std::vector<Level>& levels, int id, std::string_view data) {
    if (const Level* level = FindLevel(levels, id))
        return *level;
    throw std::runtime_error(fmt::format("{} has no level {}", data, id));
}

/// Those that `isPlayable` keeps, in their order.
template <class Level, class Test>
std::vector<Level> LevelsWhere(const std::vector<Level>& levels, Test isPlayable) {
    std::vector<Level> found;
    std::ranges::copy_if(levels, std::back_inserter(found), isPlayable);
    return found;
}

template <class Level, class Test>
int CountWhere(const std::vector<Level>& levels, Test isPlayable) {
    return int(std::ranges::count_if(levels, isPlayable));
}

/// The highest id among those that `isPlayable` keeps; `none` ends the error when there is none.
template <class Level, class Test>
int MaxLevelIdWhere(const std::vector<Level>& levels, Test isPlayable, std::string_view data,
                    std::string_view none) {
    std::optional<int> highest;
    for (const Level& level : levels) {
        if (std::invoke(isPlayable, level))
            highest = std::max(highest.value_or(level.id), level.id);
    }
    if (!highest)
        throw std::runtime_error(fmt::format("{} has no {}", data, none));
    return *highest;
}

template <class Setting>
const Setting& GetDifficulty(const std::vector<Setting>& settings, DifficultyOption option,
                             std::string_view data) {
    const auto found = std::ranges::find(settings, option, &Setting::option);
    if (found == settings.end())
        throw std::runtime_error(fmt::format("{} has no settings for {}", data, EnumName(option)));
    return *found;
}

/// `reward` names what is looked for in the error, as "medal time".
template <class Entry>
const auto& GetLevelResultReward(const std::vector<Entry>& entries, int levelId,
                                 DifficultyOption difficulty, std::string_view data,
                                 std::string_view reward) {
    using Item = typename decltype(Entry::items)::value_type;
    const auto entry = std::ranges::find(entries, levelId, &Entry::levelId);
    if (entry != entries.end()) {
        const auto item = std::ranges::find(entry->items, difficulty, &Item::difficulty);
        if (item != entry->items.end())
            return *item;
    }
    throw std::runtime_error(fmt::format("{} has no {} for level {} at {}", data, reward, levelId,
                                         EnumName(difficulty)));
}

/// The level's scene: "{0}" in `folder` takes its `sceneName`.
template <class Level>
std::string ScenePath(const std::string& folder, const Level& level) {
    return fmt::format(fmt::runtime(folder), level.sceneName);
}

}
