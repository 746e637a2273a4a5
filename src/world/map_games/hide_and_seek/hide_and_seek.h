#pragma once

#include "world/interaction/random_points.h"
#include "world/map_games/map_game_base.h"
#include "world/map_games/map_game_ui_base.h"

namespace Engine {
class Animator;
class NavAgent;
}

namespace World {

class MapGame_AuthoritativeSpawner;
class MapGame_PlayerStartManager;
class MapGame_TLMR_SnowWhiteAndSeek;
class PlayerInteractable;
class TLMR_DwarfManager;

enum class DwarfAppearanceType { Fenwo, Ulrik, Dekk, Wyll, Imra, Saffa, Pernille, _COUNT };

/// Marks one look of a hiding figure.
class TLMR_DwarfType : public Behaviour {
public:
    DwarfAppearanceType GetDwarfType() const { return m_DwarfType; }

private:
    DwarfAppearanceType m_DwarfType = DwarfAppearanceType::Fenwo;

    LUM_TYPE(TLMR_DwarfType)
};

/// The looks that a figure can take; one is kept and the rest destroyed.
class TLMR_DwarfAppearance : public Behaviour {
public:
    /// The look for that id; none, with a warning, when no look has its type.
    Ref<Animator> InitialiseAppearance(int id);
    Ref<SceneObject> GetChosen() const { return m_Chosen; }

private:
    void OnCreate() override;

    std::vector<Ref<TLMR_DwarfType>> m_DwarfAppearanceTypeList;
    Ref<SceneObject> m_Chosen;

    LUM_TYPE(TLMR_DwarfAppearance)
};

/// A place where a figure hides: always its own position.
class TLMR_DwarfHidePosition : public Behaviour, public IRandomPointGenerator {
public:
    Vector3 GetRandomPoint() override { return GetObject()->GetPosition(); }

    LUM_TYPE(TLMR_DwarfHidePosition)
};

/// A figure that hides, peeks out now and then and sometimes runs. Tapped while it peeks, it is
/// caught and comes back after a pause. Everything about it is local to each client.
class TLMR_HidingDwarf : public Behaviour {
public:
    enum class DwarfState { Hiding, Peeking, Running, Caught };

    Event<Ref<IslandPlayer>> DwarfCaughtEvent;

    void Initialise(uint8_t id, Ref<TLMR_DwarfManager> manager);
    /// Only a peeking figure that is not caught yet can be caught.
    void CatchDwarf(Ref<IslandPlayer> player);

    DwarfState GetState() const { return m_CurrentState; }
    bool IsCaught() const { return m_isCaught; }
    uint8_t GetId() const { return m_Id; }
    const std::string& GetDestinationKey() const { return DestinationKey; }
    const std::string& GetStateKey() const { return StateKey; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTapped(Ref<IslandPlayer> player) { CatchDwarf(player); }
    void UpdateState(DwarfState state);
    void EnterState(DwarfState state);
    void SetModelVisible(bool visible);
    Vector3 HidePoint() const;
    void WarpTo(Vector3 position);

    uint8_t m_Id = 0;
    float m_TimeBetweenPeeks = 4;
    float m_PeekDuration = 2;
    float m_RunFrequency = 20;
    float m_RunDuration = 2;
    float m_RunDestinationTolerance = 0.5f;
    float m_RespawnDuration = 5;

    float m_TimeUntilNextPeek = 0;
    float m_TimeUntilNextRun = 0;
    float m_CurrentPeekingTimer = 0;
    float m_CurrentRunTimer = 2;
    float m_CurrentRespawnTimer = 5;
    DwarfState m_CurrentState = DwarfState::Hiding;
    bool m_isCaught = false;
    bool m_isInitialised = false;
    uint8_t m_CurrentDestinationId = 0;
    Vector3 m_NextDestination;
    Ref<SceneObject> m_InvisibleParent;
    std::string DestinationKey, StateKey;

    Ref<TLMR_DwarfManager> m_Manager;
    Ref<NavAgent> m_Agent;
    Ref<PlayerInteractable> m_Interactable;

    LUM_TYPE(TLMR_HidingDwarf)
};

/// The figures of a round and the places where they hide.
class TLMR_DwarfManager : public Behaviour {
public:
    /// min + t(t((max - min) / playersForMax) x players), t truncating toward zero.
    int NumberOfDwarves(int enrolledPlayers) const;
    void StartGame();
    void EndGame();
    /// None, with a warning, for a key without a place.
    Ref<TLMR_DwarfHidePosition> GetPositionById(uint8_t key) const;
    const std::vector<Ref<TLMR_HidingDwarf>>& GetDwarves() const { return m_DwarfList; }

private:
    void OnStart() override;
    void OnSpawnComplete(const std::vector<Ref<SceneObject>>& spawned, int count);

    Ref<MapGame_TLMR_SnowWhiteAndSeek> m_Mapgame;
    std::vector<Ref<TLMR_DwarfHidePosition>> m_DwarfHidePositionList;
    int m_MinNumDwarves = 2;
    int m_MaxNumDwarves = 7;
    int m_NumPlayersForMaxDwarves = 10;

    std::map<uint8_t, Ref<TLMR_DwarfHidePosition>> m_DwarfHidePositionDict;
    std::map<uint8_t, bool> m_AvailableHidePositionsDict;
    std::vector<Ref<TLMR_HidingDwarf>> m_DwarfList;
    Ref<MapGame_AuthoritativeSpawner> m_Spawner;

    LUM_TYPE(TLMR_DwarfManager)
};

/// The hide-and-seek HUD: the base timers and a count that nothing changes.
class MapGame_UI_SnowWhiteAndSeek : public MapGame_UI_Base {
public:
    void UpdateDwarvesCaught(Ref<IslandPlayer> player) {}

private:
    Ref<MapGame_TLMR_SnowWhiteAndSeek> m_MapGame;
    Ref<Text> m_DwarvesCaughtText;

    LUM_TYPE(MapGame_UI_SnowWhiteAndSeek)
};

/// Hide-and-seek among the figures of an island. The game is switched off: its component removes
/// its own object when the scene starts, so it never joins the island's games, and the server never
/// offers it. The rest describes how it plays when it runs.
class MapGame_TLMR_SnowWhiteAndSeek : public MapGameBase {
public:
    MapGameType GameType() const override { return MapGameType::TLMR_SNOWWHITEANDSEEK; }
    int GetDwarvesCaughtByLocalPlayer() const { return m_DwarvesCaughtByLocalPlayer; }
    /// For each new figure: the game and the HUD hear of its catches.
    void ListenTo(Ref<TLMR_HidingDwarf> dwarf);
    void StopListeningTo(Ref<TLMR_HidingDwarf> dwarf);

    int GetTokensEarnt() const override;
    int GetExperienceEarnt() const override;

protected:
    void OnStart() override;
    void OnFrame() override;
    void DoStartPregame() override;
    void DoStartGame() override;
    void DoEndGame() override;
    void EndStartCinematic(Ref<TimelinePlayer> director) override;

private:
    void OnDwarfCaught(Ref<IslandPlayer> player);

    Ref<TLMR_DwarfManager> m_DwarfManager;
    Ref<MapGame_PlayerStartManager> m_PlayerStartPositions;
    Ref<MapGame_UI_SnowWhiteAndSeek> m_UI;
    float m_GameDuration = 120;
    int m_TokensPerDwarfCaught = 3;
    int m_XPPerDwarfCaught = 3;
    int m_BaseTokensEarnt = 5;
    int m_BaseXpEarnt = 10;
    int m_DwarvesCaughtByLocalPlayer = 0;

    LUM_TYPE(MapGame_TLMR_SnowWhiteAndSeek)
};

}
