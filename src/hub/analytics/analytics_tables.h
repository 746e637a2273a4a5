/*
 * Five data tables share one base that loads each on first use and keeps it for the rest of the
 * run. The base takes the derived class as its parameter, so every table has its own instance and
 * is found by its own ResourceName. Callers use the static lookups, which read the private rows of
 * that instance.
 */
#pragma once

// The texts by which reports name places and games. A lookup that finds nothing gives the empty
// text or false.

#include "engine/engine.h"

namespace Network {
// The underlying type has to agree with the enum's definition; it lets rows hold the value without
// including that header.
enum class MapGameType : uint8_t;
}

namespace Minigames {
// With no type stated, a scoped enum is an int, and the definition must agree.
enum class MiniGameType;
}

namespace Hub {

/// A data asset whose address is its class's name. An empty one stands in when it is missing.
template <class T>
class AnalyticsTable : public DataAsset {
public:
    static Ref<T> Instance() {
        static Ref<T> instance;
        if (!instance)
            instance = Assets::Load<T>(T::ResourceName);
        if (!instance)
            instance = CreateAsset<T>();
        return instance;
    }
};

class AdobeAnalyticsIslands : public AnalyticsTable<AdobeAnalyticsIslands> {
public:
    static constexpr std::string_view ResourceName = "AdobeAnalyticsIslands";

    struct IslandData {
        std::string SceneName;
        std::string eVar;

        LUM_RECORD(IslandData)
    };

    /// By scene name, whatever its case.
    static std::string GetIslandEVar(std::string_view a_Island);
    // Exact match, case included; the list is not divided by island.
    static bool ZoneExists(std::string_view a_Zone);

private:
    std::vector<IslandData> m_IslandData;
    std::vector<std::string> m_MainIslandZones;

    LUM_TYPE(AdobeAnalyticsIslands)
};

class AdobeAnalyticsMapGames : public AnalyticsTable<AdobeAnalyticsMapGames> {
public:
    static constexpr std::string_view ResourceName = "AdobeAnalyticsMapGames";

    struct MapGamesData {
        MapGameType mapGameType{};
        std::string eVar;

        LUM_RECORD(MapGamesData)
    };

    static std::string GetMapGameEvar(MapGameType a_mapgametype);

private:
    std::vector<MapGamesData> m_linkedGames;

    LUM_TYPE(AdobeAnalyticsMapGames)
};

class AdobeAnalyticsMinigames : public AnalyticsTable<AdobeAnalyticsMinigames> {
public:
    static constexpr std::string_view ResourceName = "AdobeAnalyticsMinigames";

    struct MinigameData {
        Minigames::MiniGameType m_minigameType{};
        std::string eVar;

        LUM_RECORD(MinigameData)
    };

    static std::string GetMinigameEVar(Minigames::MiniGameType a_miniGameType);

private:
    std::vector<MinigameData> m_minigameData;

    LUM_TYPE(AdobeAnalyticsMinigames)
};

class AdobeAnalyticsLinkedGames : public AnalyticsTable<AdobeAnalyticsLinkedGames> {
public:
    static constexpr std::string_view ResourceName = "AdobeAnalyticsLinkedGames";

    static bool LinkedGameExists(std::string_view name);

private:
    std::vector<std::string> m_linkedGames;

    LUM_TYPE(AdobeAnalyticsLinkedGames)
};

class AdobeAnalyticsNPCs : public AnalyticsTable<AdobeAnalyticsNPCs> {
public:
    static constexpr std::string_view ResourceName = "AdobeAnalyticsNPCs";

    static bool NPCExists(std::string_view a_NPCName);

private:
    std::vector<std::string> m_NPCData;

    LUM_TYPE(AdobeAnalyticsNPCs)
};

}
