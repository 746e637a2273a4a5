/*
 * Loads the map games' JSON files into one table, indexed by type, and answers lookups from it.
 * The first lookup that reaches the table reads all the files; after that nothing is read again,
 * so edits on disk need a restart. A file that fails to load keeps its error text in the table,
 * which Find and Get throw while OfferedOn passes over the game.
 */
#include "network/wire/map_games/map_game_data_file.h"

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/content/content_folder.h"

#include <array>
#include <mutex>

namespace Network {

namespace {

// INVALID is the last enumerator, so its value, 10, is the size that covers indices 0 to 9. A type
// added before it enlarges the tables, and without a name of its own it gets an empty one and thus
// no file.
constexpr auto TypeCount = size_t(MapGameType::INVALID);

/// By type; hide-and-seek is never played, and has none.
constexpr std::array<std::string_view, TypeCount> FileNames{"",
                                                            "Trivia",
                                                            "SpotlightDodge",
                                                            "ChickenChaser",
                                                            "VorpuffMania",
                                                            "GemHunt",
                                                            "FrozenFight",
                                                            "",
                                                            "HotDogScramble",
                                                            "FallingCheese"};

// Has three outcomes: a file, a fault, or neither when the game has no file. The two are never
// both set.
struct Loaded {
    std::optional<MapGameDataFile> file;
    std::string fault;
};

// Errors inside the try block become text instead of escaping, so one unsound file does not keep
// the others from loading.
Loaded Load(MapGameType type) {
    const std::string path = MapGameDataFile::PathOf(type);
    if (path.empty())
        return {};
    const std::optional<std::filesystem::path> found = ContentFolder::FindFile(path);
    if (!found)
        return {};
    try {
        const std::optional<std::string> text = Files::ReadAll(*found);
        if (!text)
            throw std::runtime_error("it cannot be read");
        MapGameDataFile file{.m_Data = Json::Parse(*text)};
        if (!file.m_Data.IsMap())
            throw std::runtime_error("it holds no map");
        file.m_Type = MapGameType(file.m_Data["m_Type"].AsInt());
        // Catches a file saved under another game's name: Trivia.json must hold 1, and a 2 there
        // is a fault.
        if (file.m_Type != type)
            throw std::runtime_error(fmt::format("its m_Type is not {}", int(type)));
        file.m_Island = file.m_Data["m_Island"].AsText();
        file.m_Offered = file.m_Data["m_Offered"].BoolOr(true);
        return {std::move(file), {}};
    } catch (const std::exception& fault) {
        return {std::nullopt, fmt::format("{}: {}", path, fault.what())};
    }
}

const std::array<Loaded, TypeCount>& AllFiles() {
    // The language runs this initialiser once even when several threads arrive together. The table
    // is const afterwards, so pointers into it stay valid while the program runs.
    static const std::array<Loaded, TypeCount> files = [] {
        std::array<Loaded, TypeCount> loaded;
        for (size_t type = 1; type < TypeCount; ++type)
            loaded[type] = Load(MapGameType(type));
        return loaded;
    }();
    return files;
}

}

std::string MapGameDataFile::PathOf(MapGameType type) {
    const auto index = size_t(type);
    // The range is tested before the name is looked up. Type 5 gives Data/MapGames/GemHunt.json;
    // types 0, 7 and 10 give an empty path.
    if (index == 0 || index >= TypeCount || FileNames[index].empty())
        return {};
    return fmt::format("Data/MapGames/{}.json", FileNames[index]);
}

const MapGameDataFile* MapGameDataFile::Find(MapGameType type) {
    const auto index = size_t(type);
    if (index == 0 || index >= TypeCount)
        return nullptr;
    const Loaded& loaded = AllFiles()[index];
    // The fault is kept, so each lookup of this type throws again, not just the first.
    if (!loaded.fault.empty())
        throw std::runtime_error(loaded.fault);
    return loaded.file ? &*loaded.file : nullptr;
}

const MapGameDataFile& MapGameDataFile::Get(MapGameType type) {
    if (const MapGameDataFile* file = Find(type))
        return *file;
    throw std::runtime_error(fmt::format("Map game {} has no data file", int(type)));
}

std::vector<MapGameType> MapGameDataFile::OfferedOn(std::string_view island) {
    std::vector<MapGameType> games;
    for (size_t type = 1; type < TypeCount; ++type) {
        const Loaded& loaded = AllFiles()[type];
        // A faulty entry has no file and is skipped silently here. Matches come out in ascending
        // order of type.
        if (loaded.file && loaded.file->m_Offered && loaded.file->m_Island == island)
            games.push_back(MapGameType(type));
    }
    return games;
}

const Value& MapGameDataFile::Require(std::string_view key) const {
    const Value& value = m_Data[key];
    // A null value counts as absent. The message builds its path from m_Type, so that must be set
    // for the file to be named.
    if (value.IsNull())
        throw std::runtime_error(fmt::format("{} has no {}", PathOf(m_Type), key));
    return value;
}

}
