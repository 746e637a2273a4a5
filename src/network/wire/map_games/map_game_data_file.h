#pragma once

#include "engine/base/value.h"
#include "network/wire/map_games/map_game_type.h"

namespace Network {

/// One map game's data, which its island scene and the game server both read, so that the arena
/// and the rules agree: `Data/MapGames/<Name>.json` in the content folder. Beside the game's own
/// keys the file holds
///
///     "m_Type": 1,                  the MapGameType, which must match the file's name
///     "m_Island": "BRKW_island",    the scene, and so the rooms, that the game is played in
///     "m_Offered": true             whether the game server opens it (optional, true by default)
///
/// Files are read once, on first use, from any thread.
struct MapGameDataFile {
    MapGameType m_Type = MapGameType::INVALID;
    std::string m_Island;
    bool m_Offered = true;
    /// The whole file.
    Value m_Data;

    /// The file's path in the content folder.
    static std::string PathOf(MapGameType type);
    /// None for a game without a file. Throws `std::runtime_error` for a file that is unsound.
    static const MapGameDataFile* Find(MapGameType type);
    /// Throws `std::runtime_error` for a game without a file, too.
    static const MapGameDataFile& Get(MapGameType type);
    /// The games whose file names that island and offers them.
    static std::vector<MapGameType> OfferedOn(std::string_view island);

    /// The game's own key; throws `std::runtime_error`, naming the file, when it is absent.
    const Value& Require(std::string_view key) const;
};

}
