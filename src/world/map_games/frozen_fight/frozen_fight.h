/*
 * Declares the snowball fight and the pieces it puts in the scene. The game object owns the
 * round's state: it creates the throwing spots and the snowballs from templates and hands itself
 * to each through Initialize. A scheduled snowball passes from the game to a spot, which winds up
 * for it, and at its throw time to a new snowball object. Times given to spots and snowballs are
 * on the game's clock, not counted from their own creation.
 */
#pragma once

#include "engine/animation/animator/animator.h"
#include "engine/base/math/curve.h"
#include "engine/physics3d/collider.h"
#include "network/wire/map_games/frozen_fight_messages.h"
#include "world/map_games/map_game_base.h"
#include "world/map_games/map_game_ui_base.h"

namespace Engine {
class Image;
class Particles;
class Renderer;
class Text;
}

namespace Hub {
class SoundDefinition;
}

namespace World {

// Declared ahead because the spots and snowballs refer to the game, while the game's own members
// need their types.
class TLMR_FrozenFight;

/// The frozen fight's HUD: the countdown, shown to the players only.
class MapGame_UI_FrozenFight : public MapGame_UI_Base {
    LUM_TYPE(MapGame_UI_FrozenFight)
};

/// A throwing spot beside the grid. Its snowman throws, unless a Glacimp has asked for the spot.
class MapGame_TLMR_FrozenFight_GlacimpSpot : public Behaviour {
public:
    // Called by BuildArena right after the copy is switched on, before the spot joins the game's
    // list.
    void Initialize(Ref<TLMR_FrozenFight> game);
    /// Winds up for a snowball thrown at `time` on the game clock, by `player` or by the snowman.
    void Fire(float time, Ref<IslandPlayer> player);
    void AnimationUpdate();
    void ShowTakenPopup();

    // May be null, so callers test it before use.
    Ref<Particles> AvailableVisual() const { return m_AvailableVisual; }
    Ref<IslandPlayer> Player() const { return m_Player; }
    bool IsThrowing() const { return m_Throwing; }

private:
    void OnFrame() override;
    void OnDestroy() override;
    void Release(Ref<SceneObject> hand);
    Routine FadeTakenMark();

    Ref<Animator> m_SnowmanAnimator;
    float m_SnowmanSpawnAndThrowDuration = 1.5f, m_SnowmanThrowDuration = 0.8f,
          m_GlacimpSpawnAndThrowDuration = 1.5f, m_GlacimpThrowDuration = 0.8f;
    Ref<Particles> m_AvailableVisual;
    Ref<SceneObject> m_SnowballParent, m_Snowball, m_ArrowTransform;
    Ref<Renderer> m_TakenGraphic;
    Ref<Hub::SoundDefinition> m_SnowmanSpawnSFX;
    Curve m_YPosCurve;

    Vector3 m_BasePos;
    float m_FireTime = 0;
    Ref<IslandPlayer> m_Player;
    bool m_Throwing = true;
    Ref<TLMR_FrozenFight> m_MapGame;
    Ref<SceneObject> m_CameraTransform;

    LUM_TYPE(MapGame_TLMR_FrozenFight_GlacimpSpot)
};

/// A snowball rolling across the grid along a row or a column, on the game clock.
class MapGame_TLMR_FrozenFight_Snowball : public Behaviour, public TriggerListener {
public:
    // The spawn time is the scheduled throw time and not the moment the object is made. A ball due
    // at 10.00 but created in a frame at 10.02 is still told 10.00.
    void Initialize(Ref<TLMR_FrozenFight> game, int spot, float spawnTime);
    void DestroySelf();

    Vector3 GetStartPoint() const { return m_StartPoint; }
    Vector3 GetEndPoint() const { return m_EndPoint; }
    float GetLifeTime() const { return m_LifeTime; }

private:
    void OnFrame() override;
    void OnDestroy() override;
    void OnOverlapBegin(Ref<Collider> other) override;

    float m_TileMovementPerSecond = 1;
    Curve m_HeightCurve;
    Ref<SceneObject> m_DestructionParticles;
    Ref<Hub::SoundDefinition> m_ThrowSFX, m_DestructionSFX;

    Ref<TLMR_FrozenFight> m_MapGame;
    Vector3 m_StartPoint, m_EndPoint;
    float m_SpawnTime = 0, m_LifeTime = 1;
    bool m_Destroyed = false;
    bool m_HasHitLocalPlayer = false;

    LUM_TYPE(MapGame_TLMR_FrozenFight_Snowball)
};

/// A snowball of the start cinematic, rolling from where it stands to its end point.
class MapGame_TLMR_FrozenFight_Cinematic_Snowball : public Behaviour {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Place();

    float m_RollTime = 2;
    Curve m_HeightCurve;
    Vector3 m_EndPoint;
    Ref<SceneObject> m_DestructionParticles;
    Ref<Hub::SoundDefinition> m_ThrowSFX, m_DestructionSFX;

    Vector3 m_StartPoint;
    float m_RotationPerSecond = 0;
    float m_CurrentTime = 0;
    bool m_HasStart = false;

    LUM_TYPE(MapGame_TLMR_FrozenFight_Cinematic_Snowball)
};

/// The snowball fight on a walled grid: hit once, a player is snowed in for a moment; hit again
/// meanwhile, they turn into a Glacimp and throw at the others from the spots.
class TLMR_FrozenFight : public MapGameBase, public IMapGameHandler {
public:
    // In seconds. The countdown leaves this stretch out, so a clock reading exactly this value
    // shows the full game duration.
    static constexpr float CINEMATIC_DURATION = 13.50952f;

    // One player's snowed-in state. The mark may be null when a template, parent or player was
    // lacking, and whoever drops the entry has to destroy the mark first.
    struct SnowedInPlayer {
        Ref<SceneObject> SnowedInDicator;
        float Duration = 0;
    };

    MapGameType GameType() const override { return MapGameType::TLMR_FROZENFIGHT; }

    void Start_Enroll(const BeginEnrollModel& model) override;
    void Start_Game(const BeginMapGameModel& model) override;
    void End_Game(const EndMapGameModel& model) override;

    bool IsLocalPlayerGlacimp() const;
    bool IsGlacimp(uint32_t ownerId) const;
    // Stays true until the countdown erases the entry or the player turns, and decides whether the
    // next hit turns them.
    bool IsSnowedIn(uint32_t ownerId) const { return m_SnowedInPlayers.contains(ownerId); }
    void UpdateAvailableGlacimpSpots();
    void OnSnowballScheduled(const ScheduledSnowballModel& snowball);
    void LocalPlayerHit();
    void PlayerSnowedIn(uint32_t ownerId);
    void PlayerTurnedGlacimp(uint32_t ownerId);
    /// Asks the server for a spot, as a tap on it does.
    void RequestSpot(int spot);

    int GridSize() const { return m_GridSize; }
    float CurrentTime() const { return m_CurrentTime; }
    int SnowballsDodged() const { return m_SnowballsDodged; }
    // Zero or less means ready to throw; it can lie well below zero.
    float ThrowCooldown() const { return m_CurrentThrowSnowballCooldown; }
    const std::vector<Ref<MapGame_TLMR_FrozenFight_GlacimpSpot>>& GlacimpSpots() const {
        return m_GlacimpSpots;
    }
    // Includes snowballs already rolling, since entries remain until their end time.
    const std::vector<ScheduledSnowballModel>& ScheduledSnowballs() const {
        return m_ScheduledSnowballs;
    }
    Ref<SceneObject> SnowballParent() const { return m_SnowballParent; }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void CleanupMapGame() override;

private:
    // The message model converts to the plain owner id that the public method takes.
    void OnSnowedIn(const UintModel& player) { PlayerSnowedIn(player); }
    void OnTurned(const UintModel& player) { PlayerTurnedGlacimp(player); }
    void OnCinematicStopped(Ref<TimelinePlayer> director);
    void CountOnesieTrophy() const;
    void BuildArena();
    void PlaceWall(const Ref<SceneObject>& wall, Vector3 localPosition) const;
    void PlacePlayers(const BeginMapGameModel& model);
    void RunSnowballs(float seconds);
    void RunSnowedIn(float seconds);
    void RunGlacimpThrows(float seconds);
    bool IsSpotScheduled(int spot) const;
    void RemoveSnowedIn(uint32_t ownerId);
    void ResetPlayers();
    /// Puts the players back and takes the fight away: at the end, and when play is cut off.
    void ClearFight();
    void ClearArena();
    void ShowResults(const FrozenFightResults& results);
    void SetOverlayFill(float fill) const;
    // Whole-number division groups the spots by side: with a grid size of 7, spots 0 to 6 give
    // side 0, 7 to 13 side 1 and 14 to 20 side 2. The grid size must not be zero.
    static int SideOf(int spot, int gridSize) { return spot / gridSize; }
    static float SideTurn(int side);

    Ref<SceneObject> m_AnnouncementBox;
    Ref<Text> m_AnnouncementText;
    Ref<SceneObject> m_TopWall, m_LeftWall, m_RightWall, m_BottomWall;
    // Templates are copied for each piece under the matching parent, and the copies are switched
    // on one by one.
    Ref<SceneObject> m_WallCornerSegmentTemplate, m_WallSegmentParent;
    Ref<SceneObject> m_GridCellTemplate, m_GridCellParent;
    Ref<MapGame_TLMR_FrozenFight_Snowball> m_SnowballTemplate;
    Ref<SceneObject> m_SnowballParent;
    Ref<MapGame_TLMR_FrozenFight_GlacimpSpot> m_GlacimpSpotTemplate;
    Ref<SceneObject> m_GlacimpSpotParent;
    Ref<MapGame_UI_FrozenFight> m_UI;
    Ref<SceneObject> m_SnowedInDicatorTemplate, m_SnowedInDicatorParent;
    Ref<SceneObject> m_DeathParticlesTemplate;
    Ref<Image> m_PlayerPortrait, m_PlayerPortraitCooldownOverlay;
    Ref<SceneObject> m_SnowedInVignette;
    Ref<Hub::SoundDefinition> m_BecomeGlacimpSFX;
    Ref<SceneObject> m_LeftCinematicSnowman, m_RightCinematicSnowman;
    // Where ResetPlayers sends everyone after a round; the agents are warped to 2 units above it.
    Vector3 m_GameEndReturnPoint;
    // In seconds, without the cinematic.
    float m_GameDuration = 300;
    // In seconds. It is also the divisor for the overlay's fill while the local player is snowed
    // in.
    float m_SnowedInDuration = 1;
    // Multiplies the normal speed: at 0.5, a speed of 4 drops to 2 while snowed in.
    float m_SnowedInPlayerSpeedFactor = 0.5f;
    // In seconds. At zero or below, a request does not block the next one and the overlay is kept
    // empty instead of dividing by it.
    float m_ThrowSnowballCooldown = 2;

    // Cells along one side, set anew for each round the local player joins.
    int m_GridSize = 5;
    std::vector<Ref<SceneObject>> m_WallSegments, m_GridCells;
    // Kept in creation order, since the index is the spot number used on the network. Sorting or
    // removing single entries would break that.
    std::vector<Ref<MapGame_TLMR_FrozenFight_GlacimpSpot>> m_GlacimpSpots;
    std::vector<ScheduledSnowballModel> m_ScheduledSnowballs;
    // The key says that a player is in the round, the value whether they have turned. Absent and
    // false therefore mean different things.
    std::map<uint32_t, bool> m_Glacimps;
    // A player who has turned has no entry here: turning removes it, and a Glacimp is refused a
    // new one.
    std::map<uint32_t, SnowedInPlayer> m_SnowedInPlayers;
    float m_CurrentTime = 0;
    float m_CurrentThrowSnowballCooldown = 0;
    // Survives ClearFight so that the results can show it, and goes back to zero at the next
    // start.
    int m_SnowballsDodged = 0;
    // Empty until a round has started with a local player. Its presence also vouches for the
    // turning speed and acceleration below, which are stored at the same moment.
    std::optional<float> m_RegularPlayerSpeed;
    float m_SnowedInPlayerSpeed = 0, m_RegularPlayerAngularSpeed = 0,
          m_RegularPlayerAcceleration = 0;

    LUM_TYPE(TLMR_FrozenFight)
};

}
