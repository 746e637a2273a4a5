#pragma once

#include "engine/physics3d/collider.h"
#include "network/wire/map_games/scavenger_hunt_messages.h"
#include "world/map_games/map_game_base.h"
#include "world/map_games/map_game_ui_base.h"

namespace Engine {
class Button;
class Material;
class Text;
}

namespace Hub {
class SoundDefinition;
}

namespace World {

class MapGame_SKRL_Gem;
class MapGame_SKRL_GemHunt;

/// The gem hunt's HUD: the clock, the tail's length and the dash button.
class MapGame_SKRL_UI : public MapGame_UI_Base {
public:
    void StartGame() override;
    void EndGame() override;

private:
    Ref<MapGame_SKRL_GemHunt> m_MapGame;

    LUM_TYPE(MapGame_SKRL_UI)
};

/// The gem hunt's side of the server's messages.
class Network_GemHuntHandler : public Tracked, public IMapGameHandler {
public:
    static constexpr MapGameType GameType = MapGameType::SKRL_SCAVENGER;

    explicit Network_GemHuntHandler(Ref<MapGame_SKRL_GemHunt> mapGame);
    void ClearMessages();

    void Start_Enroll(const BeginEnrollModel& model) override;
    void Start_Game(const BeginMapGameModel& model) override;
    void End_Game(const EndMapGameModel& model) override;

private:
    void OnGemOwner(const ScavengerHuntSetGemOwnerModel& model);
    void OnDash(const ScavengerHuntDashModel& model);
    void OnDrop(const ScavengerHuntRemoveGemOwnerModel& model);

    Ref<MapGame_SKRL_GemHunt> m_MapGame;
};

/// The volume that stands for the local player: it follows them, takes the gems it meets, and
/// crashes into other players.
class MapGame_SKRL_PlayerCollider : public Behaviour, public TriggerListener {
protected:
    void OnOverlapBegin(Ref<Collider> other) override;

private:
    Ref<MapGame_SKRL_GemHunt> m_MapGame;

    LUM_TYPE(MapGame_SKRL_PlayerCollider)
};

/// The gem hunt: players run without stopping over a field of gems, each gem they run into joins
/// the tail behind them, and running into any tail or another player scatters their own.
class MapGame_SKRL_GemHunt : public MapGameBase {
public:
    /// Between two of the local player's running frames.
    static constexpr float SEND_DELAY = 0.1f;

    struct PlayerData {
        Ref<IslandPlayer> Player;
        /// From the gem next to the player to the end of the tail.
        std::vector<Ref<MapGame_SKRL_Gem>> Gems;
        bool Immune = false;
    };

    MapGameType GameType() const override { return MapGameType::SKRL_SCAVENGER; }

    /// The record of a player, made when missing.
    PlayerData& GetPlayerData(const Ref<IslandPlayer>& player);
    const std::vector<Ref<MapGame_SKRL_Gem>>& GetGems() const { return m_Gems; }
    const PlayerData* GetLeader() const;
    int GetLongestTail() const { return m_LongestTail; }
    int GetCrashes() const { return m_Crashes; }

    // From the server
    void InitGems(const ScavengerHuntInitGemsModel& model);
    void SpawnGem();
    void ApplyGemOwner(int gemId, uint32_t ownerId);
    void ApplyCrash(const ScavengerHuntDazePlayerModel& model);
    void ApplyDash(uint32_t playerId, Vector2 direction);
    void ApplyDrop(int gemId, Vector3 position);
    void ApplyMoveFrame(const GameMovementFrameModel& model);
    void EndWithResults(const EndMapGameModel& model);

    // From the local player
    void SetGemOwner(Ref<MapGame_SKRL_Gem> gem, Ref<IslandPlayer> player);
    void DazePlayer(Ref<IslandPlayer> player);
    void Dash();
    /// A collider has come into a gem's volume.
    void OnGemTouched(Ref<MapGame_SKRL_Gem> gem, Ref<Collider> other);
    /// A collider has come into the local player's volume.
    void OnPlayerBumped(Ref<Collider> other);

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void DoStartPregame() override;
    void DoStartGame() override;
    void CleanupMapGame() override;
    void Announce(const std::string& message) override;
    void HideAnnouncement() override;
    int GetTokensEarnt() const override;
    int GetExperienceEarnt() const override;

private:
    void CreateGem();
    Vector2 RandomGemPosition();
    PlayerData* FindPlayerData(uint32_t ownerId);
    Ref<IslandPlayer> FindPlayer(uint32_t ownerId) const;
    bool IsTemporarilyOwned(const Ref<MapGame_SKRL_Gem>& gem) const;
    int GemIdOf(const Ref<MapGame_SKRL_Gem>& gem) const;
    void UpdateLocalDestination();
    void FollowTails();
    void ChooseLeader();
    void PlaceCrown();
    void UpdateDashButton();
    Vector2 DashDirection(const Ref<IslandPlayer>& player) const;
    void ClearGemField();
    int LocalTailLength() const;
    void PlaySound(const Ref<Hub::SoundDefinition>& sound) const;
    Routine DashRoutine(Ref<IslandPlayer> player, Vector2 direction);
    Routine ImmunityRoutine(uint32_t ownerId, float duration, float effectDelay);
    Routine RespawnRoutine(Ref<IslandPlayer> player, Vector2 position, float delay);

    // Set in the scene
    Ref<SceneObject> m_PlayerCollider;
    Ref<MapGame_SKRL_Gem> m_GemTemplate;
    Ref<SceneObject> m_GemParent;
    Ref<SceneObject> m_Canvas;
    Ref<Text> m_SharkText;
    Ref<Button> m_DashButton;
    Ref<Text> m_TimerText, m_GemText;
    float m_GemSpawnRadius = 9;
    Curve m_GemSpawnWeighting;
    float m_PlayerSpawnRadius = 6;
    float m_GameDuration = 120;
    float m_CountdownTime = 3;
    Ref<Material> m_UnownedGemMaterial, m_EnemyGemMaterial, m_FriendlyGemMaterial;
    Ref<SceneObject> m_Crown;
    Ref<SceneObject> m_ImmunityFX;
    Ref<MapGame_SKRL_UI> m_UI;
    Ref<Hub::SoundDefinition> m_GemCollected, m_Dazed, m_GemScatter, m_Dash;

    // State
    std::vector<Ref<MapGame_SKRL_Gem>> m_Gems;
    std::vector<PlayerData> m_PlayerData;
    std::vector<Ref<MapGame_SKRL_Gem>> m_TemporarilyOwnedGems;
    std::optional<Engine::RandomGenerator> m_GemRandom;
    bool m_Countdown = false;
    float m_CurrentTime = 0;
    float m_SendDelay = 0;
    std::optional<uint32_t> m_Leader;
    bool m_hasLocalPlayerBeenDazed = false;
    int m_LongestTail = 0;
    int m_Crashes = 0;
    int m_gemsCollected = 0;
    std::unique_ptr<Network_GemHuntHandler> m_NetworkHandler;

    LUM_TYPE(MapGame_SKRL_GemHunt)
};

}
