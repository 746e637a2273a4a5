#pragma once

#include "engine/base/math/curve.h"
#include "engine/base/random.h"
#include "network/wire/map_games/holey_swiss_cheese_messages.h"
#include "world/map_games/map_game_base.h"
#include "world/map_games/map_game_ui_base.h"

#include <array>

namespace Engine {
class Material;
class Text;
}

namespace World {

class Mapgame_PLST_HoleySwiss;

/// The falling cheese's slices, from easy to hard. A slice's name ends with its hole code: six
/// characters, "1" for a hole and "0" for cheese, for the spots bottom-left, top-left, top-middle,
/// bottom-middle, bottom-right and top-right.
class MapGame_PLST_HoleySwiss_Data : public DataAsset {
public:
    std::vector<Ref<SceneObject>> Easy_CheeseSlice, Medium_CheeseSlice, Hard_CheeseSlice;

    /// The last six characters of a slice's name.
    static std::string HoleCode(const Ref<SceneObject>& slice);

    LUM_TYPE(MapGame_PLST_HoleySwiss_Data)
};

/// The falling cheese's HUD: slices dodged, and the notice for a squashed player.
class MapGame_PLST_HoleySwiss_UI : public MapGame_UI_Base {
public:
    void StartGame() override;
    void UpdateScoreText(int score);
    void SetPlayerSquashedObjectActive(bool active);

private:
    Ref<Mapgame_PLST_HoleySwiss> m_MapGame;
    Ref<Text> m_PlayerScoreText;
    Ref<SceneObject> m_PlayerSquashedObject;

    LUM_TYPE(MapGame_PLST_HoleySwiss_UI)
};

/// The falling cheese: giant slices topple one after another onto six spots, and only a player
/// standing under one of the slice's holes is safe. Each slice's holes are at spots where the one
/// before had cheese, and the slices fall faster as the game goes on.
class Mapgame_PLST_HoleySwiss : public MapGameBase, public IMapGameHandler {
public:
    /// Seconds of game time.
    static constexpr float CINEMATIC_DURATION = 12.36667f;
    static constexpr int QueueLength = 5;
    static constexpr int SpotCount = 6;

    struct PlayerData {
        bool IsCrushed = false;
        int Score = 0;
    };

    MapGameType GameType() const override { return MapGameType::PLST_CHEESE; }

    void Start_Enroll(const BeginEnrollModel& model) override;
    void Start_Game(const BeginMapGameModel& model) override;
    void End_Game(const EndMapGameModel& model) override;

    /// The record of a player, made when missing.
    PlayerData& GetPlayerData(uint32_t ownerId) { return m_PlayerData[ownerId]; }
    int SlicesSpawned() const { return m_SlicesSpawned; }
    /// Whether a player standing there would be crushed by the slice now falling.
    bool IsCrushedAt(Vector3 position) const;
    /// Picks the slice that follows one with the holes of `lastCode`, from the pool for the time.
    Ref<SceneObject> GetNextSlice(const std::string& lastCode, int32_t seed);

    // From the server
    void InitCheese(const IntModel& seed);
    void ApplyCrush(uint32_t ownerId);

    const std::array<Ref<SceneObject>, QueueLength>& GetQueue() const {
        return m_ActiveCheeseSlices;
    }
    const std::array<Ref<SceneObject>, SpotCount>& GetIndicators() const { return m_Indicators; }
    float DropTimestamp() const { return m_CheeseDropTimestamp; }
    float DropDuration() const { return m_CurrentCheeseDropTimeMax; }
    bool HasGameStarted() const { return m_GameStarted; }
    std::string FallingCode() const;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void DoStartPregame() override;
    void DoStartGame() override;
    void EndStartCinematic(Ref<TimelinePlayer> director) override;
    /// Also when the room is lost in play, and for onlookers: takes away what the game made.
    void CleanupMapGame() override;
    void Announce(const std::string& message) override;
    void HideAnnouncement() override;
    int GetTokensEarnt() const override;
    int GetExperienceEarnt() const override;

private:
    void OnCrushMessage(const UintModel& model) { ApplyCrush(model.m_Value); }
    Ref<SceneObject> MakeSlice(const Ref<SceneObject>& original);
    void PlaceQueue();
    void ShowMarkersFor(const std::string& code);
    void RunFall();
    void SpawnSlice();
    void CrushLocalPlayer();
    void ClearQueue();
    /// The slices and the records go, and the players are free again.
    void ClearPlayArea();
    void ShowResults();
    const std::vector<Ref<SceneObject>>& PoolForNow() const;
    std::array<Ref<SceneObject>, SpotCount> Spots() const;
    static Ref<IslandPlayer> FindPlayer(uint32_t ownerId);
    Routine WarpNextFrame(Ref<IslandPlayer> player, Vector3 position);
    Routine MarkCrushedAgain(uint32_t ownerId);
    Routine RelayoutBubble();

    // Set in the scene
    Ref<SceneObject> m_SpeechBubble;
    Ref<Text> m_SpeechText;
    Ref<MapGame_PLST_HoleySwiss_UI> m_UI;
    Ref<SceneObject> m_PlayerSpawnPoint;
    Ref<SceneObject> m_IndicatorTemplate;
    Ref<SceneObject> m_GameEndTeleportPoint;
    Curve m_CheeseDropAnimCurve;
    float m_CheeseDropTime = 2.5f;
    float m_EndgameCheeseDropTime = 1.75f;
    Curve m_DropTimeSpeedCurve;
    float m_CheckCrushTime = 0.5f;
    float m_WarmUpTime = 3;
    Ref<SceneObject> m_CheeseParent;
    float m_HoleReach = 1;
    Ref<SceneObject> m_BottomLeftRef, m_TopLeftRef, m_BottomMiddleRef, m_TopMiddleRef,
        m_BottomRightRef, m_TopRightRef;
    Ref<MapGame_PLST_HoleySwiss_Data> m_GameData;
    /// The slices that wait behind the next to fall are dimmed, so that its holes stand out.
    Ref<Material> m_WaitingSliceMaterial, m_FallingSliceMaterial;

    /// Seconds of game time over which the slices get harder and faster.
    float m_TotalDuration = 120;

    // From the game's data file, which the server reads too
    float m_Duration = 120;

    // State
    std::array<Ref<SceneObject>, QueueLength> m_ActiveCheeseSlices;
    std::array<Ref<SceneObject>, SpotCount> m_Indicators;
    bool m_HasIndicators = false;
    int32_t m_MasterSeed = 0;
    int m_SlicesSpawned = 0;
    std::string m_LastSpawnedSliceCode;
    float m_CheeseDropTimestamp = 0;
    float m_CurrentCheeseDropTimeMax = 0;
    float m_CurrentCheeseDropTime = 0;
    float m_CurrentWarmupTime = 0;
    bool m_CheckedCrush = false;
    bool m_GameStarted = false;
    std::vector<uint32_t> m_Enrolled;
    std::map<uint32_t, PlayerData> m_PlayerData;
    Engine::RandomGenerator m_Random{0};

    LUM_TYPE(Mapgame_PLST_HoleySwiss)
};

}
