/*
 * Lookups over the analytics tables, written as two small searches: one finds the first row that
 * matches and gives its text, the other asks whether a list holds a name. Each public function
 * fetches its table through Instance, which loads it on first use, so no set-up call is needed.
 * Misses are not logged here; the caller has to notice the empty text or false.
 */
#include "hub/analytics/analytics_tables.h"

#include "engine/base/text.h"

LUM_DESCRIBE_RECORD(Hub::AdobeAnalyticsIslands::IslandData, Fields(SceneName, eVar))
LUM_DESCRIBE(Hub::AdobeAnalyticsIslands, Engine::DataAsset, Fields(m_IslandData, m_MainIslandZones))
LUM_DESCRIBE_RECORD(Hub::AdobeAnalyticsMapGames::MapGamesData, Fields(mapGameType, eVar))
LUM_DESCRIBE(Hub::AdobeAnalyticsMapGames, Engine::DataAsset, Fields(m_linkedGames))
LUM_DESCRIBE_RECORD(Hub::AdobeAnalyticsMinigames::MinigameData, Fields(m_minigameType, eVar))
LUM_DESCRIBE(Hub::AdobeAnalyticsMinigames, Engine::DataAsset, Fields(m_minigameData))
LUM_DESCRIBE(Hub::AdobeAnalyticsLinkedGames, Engine::DataAsset, Fields(m_linkedGames))
LUM_DESCRIBE(Hub::AdobeAnalyticsNPCs, Engine::DataAsset, Fields(m_NPCData))

namespace Hub {

namespace {

// With duplicate rows the earliest wins, so the order of the rows matters.
template <class Row, class Matches>
std::string FirstEVar(const std::vector<Row>& rows, Matches matches) {
    const auto row = std::ranges::find_if(rows, matches);
    return row == rows.end() ? std::string() : row->eVar;
}

bool Holds(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

}

std::string AdobeAnalyticsIslands::GetIslandEVar(std::string_view a_Island) {
    // Without this check, a row whose SceneName was left blank would match an empty scene name.
    if (a_Island.empty())
        return {};
    return FirstEVar(Instance()->m_IslandData, [&](const IslandData& row) {
        return Strings::EqualsIgnoreCase(row.SceneName, a_Island);
    });
}

// Compares exactly, unlike the island lookup: "Town" does not match a listed "town".
bool AdobeAnalyticsIslands::ZoneExists(std::string_view a_Zone) {
    return Holds(Instance()->m_MainIslandZones, a_Zone);
}

std::string AdobeAnalyticsMapGames::GetMapGameEvar(MapGameType a_mapgametype) {
    return FirstEVar(Instance()->m_linkedGames,
                     [&](const MapGamesData& row) { return row.mapGameType == a_mapgametype; });
}

std::string AdobeAnalyticsMinigames::GetMinigameEVar(Minigames::MiniGameType a_miniGameType) {
    return FirstEVar(Instance()->m_minigameData,
                     [&](const MinigameData& row) { return row.m_minigameType == a_miniGameType; });
}

bool AdobeAnalyticsLinkedGames::LinkedGameExists(std::string_view name) {
    return Holds(Instance()->m_linkedGames, name);
}

bool AdobeAnalyticsNPCs::NPCExists(std::string_view a_NPCName) {
    return Holds(Instance()->m_NPCData, a_NPCName);
}

}
