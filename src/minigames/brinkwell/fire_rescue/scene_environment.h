#pragma once

#include "engine/physics3d/collider.h"
#include "minigames/brinkwell/fire_rescue/game_data.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class TimelinePlayer;
}

namespace Brinkwell::FireRescue {

class BarrierWallGroupSequenceManager;
class Bomb;
class Extinguisher;
class ExtinguisherPickupArea;
class FireTarget;
class FloorFireIgnitionTile;
class FloorTile;
class LevelCompleteAreaTrigger;
class PickupDropArea;
class RoomDoor;

/// The index of a loaded room's objects, on its root "Environment". The lists are stored with the
/// room; `Invalidate` fills them when a room is authored.
class SceneEnvironment : public Behaviour {
public:
    static constexpr char WallsName[] = "walls";

    Ref<Collider> floorCollider;
    std::vector<Ref<Collider>> wallColliders;
    /// Where and how the character starts.
    Ref<SceneObject> playerStartLocation;
    std::vector<Ref<RoomDoor>> roomDoors;
    std::vector<Ref<FloorTile>> floorTiles;
    std::vector<Ref<FloorFireIgnitionTile>> ignitionFloorTiles;
    std::vector<Ref<ExtinguisherPickupArea>> extinguisherPickupAreas;
    std::vector<Ref<Extinguisher>> extinguishers;
    std::vector<Ref<BarrierWallGroupSequenceManager>> wallMovementGroupManagers;
    std::vector<Ref<PickupDropArea>> bombDropAreas;
    std::vector<Ref<Bomb>> bombs;
    /// Each fire target adds itself as it is made and leaves as it goes.
    std::vector<Ref<FireTarget>> fireTargets;
    Ref<LevelCompleteAreaTrigger> levelCompleteAreaTrigger;
    /// The camera's position stays inside.
    Bounds cameraBounds;

    bool HasFireTargets() const { return !fireTargets.empty(); }
    /// Rebuilds the lists from what lies under the environment, hidden objects included; the fire
    /// targets, the floor, the start and the camera's bounds are left as they are.
    void Invalidate();

    LUM_TYPE(SceneEnvironment)
};

/// The exit of a room: the character walking in ends the level.
class LevelCompleteAreaTrigger : public Behaviour, public TriggerListener {
public:
    Event<> onCharacterEntered;

private:
    void OnOverlapBegin(Ref<Collider> other) override;

    LUM_TYPE(LevelCompleteAreaTrigger)
};

/// The cut-scene of the character leaving through the door: its own character and camera, and a
/// timeline. A pause holds up its end by as long as it lasts.
class ExitCutsceneDirector : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onComplete;
    bool isPlaying = true;
    bool isPaused = false;
    float passedTime = 0;
    Ref<SceneObject> characterObject;
    Ref<SceneObject> cameraObject;
    Ref<TimelinePlayer> cutsceneDirector;

    void Play();
    void Stop();
    void Pause() override { isPaused = true; }
    void Resume() override { isPaused = false; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    float Duration() const;

    LUM_TYPE(ExitCutsceneDirector)
};

/// Whether the collider belongs to the player character: tagged "Character", its name holding
/// "PlayerCharacter".
bool IsPlayerCharacter(const Ref<Collider>& collider);
/// Whether its object is tagged "Character", as the trigger volumes ask.
bool IsCharacterTagged(const Ref<Collider>& collider);

}
