#pragma once

#include "minigames/missions/laser/laser_hazards.h"

namespace Engine {
class Text;
}

// The parts of a laser room besides its hazards: the room's markers, the checkpoints and triggers
// that the droid crosses, the doors, the lift, the terminal and the level's number.
namespace Dudu::MissionLaser {

class SpinnyThing;

/// The root of a room scene.
class Room : public Behaviour {
public:
    /// Where the room joins the one before it.
    Ref<SceneObject> start;
    /// Where the next room's start is placed.
    Ref<SceneObject> end;
    /// Where a new droid appears after a lost life; the checkpoints move it on.
    Ref<SceneObject> respawn;

private:
    LUM_TYPE(Room)
};

/// Marks a solid part of a room.
class RoomObstacle : public Behaviour {
public:
    bool isTriggered = false;
    bool isActive = true;

private:
    LUM_TYPE(RoomObstacle)
};

/// The level's number in big digits on a room's wall.
class RoomLevelDecoration : public Behaviour {
public:
    /// The digits 0 to 9.
    std::vector<Ref<Template>> NumTemplates;
    Ref<SceneObject> num1Container;
    Ref<SceneObject> num2Container;

    /// From 0 to 99; of more digits the first two show.
    void SetValue(int value);

private:
    LUM_TYPE(RoomLevelDecoration)
};

/// A door that the switches open and close. Bumping into it while it is closed makes its switches
/// bounce.
class Doorway : public Behaviour, public ISceneSwitchable, public TriggerListener {
public:
    Ref<Animator> currentAnimator;
    bool isOpen = false;
    /// The approach in front of the door.
    Ref<Collider> triggerCollider;
    std::vector<Ref<Switch>> connectedSwitches;

    void SetSwitched() override;
    bool IsSwitched() const override { return isOpen; }
    void SetIsDoorOpened();
    void SetIsDoorClosed();
    void OnAnimEventDoorOpenStart();
    void OnAnimEventDoorCloseStart();

private:
    void OnCreate() override;
    void OnOverlapBegin(Ref<Collider> other) override;

    LUM_TYPE(Doorway)
};

/// The door out of a room, which opens as the droid comes near and closes behind it.
class ExitDoor : public Behaviour, public TriggerListener {
public:
    std::vector<Ref<Text>> numTextFields;
    bool isOpen = false;

    void PlayOpen();
    void PlayClose();
    void SetNumText(const std::string& text);

private:
    void OnCreate() override;
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;

    Ref<Animator> m_Animator;

    LUM_TYPE(ExitDoor)
};

/// The lift that brings the droid up into the first room.
class EnterLevelElevator : public Behaviour, public IPauseable {
public:
    Action<> onMoveComplete;
    /// The platform the droid stands on.
    Ref<SceneObject> floor;

    void Pause() override;
    void Resume() override;
    void PlayMoveLiftUp();
    void OnEventAnimLiftMoveComplete();

private:
    void OnCreate() override;

    Ref<Animator> m_Animator;

    LUM_TYPE(EnterLevelElevator)
};

/// The access point in the last room: the droid's touch starts its upload, which ends the level.
class DataUploadTerminal : public Behaviour, public TriggerListener {
public:
    Action<> onComplete;
    std::vector<Ref<Text>> numTextFields;
    bool isTriggered = false;

    void PlayDataUpload();
    void SetNumText(const std::string& text);
    /// How fast the cassette's reels turn, against their own pace.
    void SetDataCassetteMovementFactor(float factor);
    void OnEventAnimChargeUp();
    void OnEventAnimPlayComplete();

private:
    void OnCreate() override;
    void OnOverlapBegin(Ref<Collider> other) override;

    std::vector<Ref<SpinnyThing>> m_DataCassetteSpinner;
    Ref<Animator> m_Animator;

    LUM_TYPE(DataUploadTerminal)
};

/// Moves the respawn point on within a room, and keeps the droid from going back behind it.
class ProgressCheckpoint : public Behaviour, public ISceneResettable, public TriggerListener {
public:
    /// None: the checkpoint's own place.
    Ref<SceneObject> spawnLocation;
    bool isTriggered = false;

    void ResetToStart() override;

private:
    void OnOverlapBegin(Ref<Collider> other) override;

    LUM_TYPE(ProgressCheckpoint)
};

/// A room's end: the room counts as passed, once, and the respawn point moves here.
class RoomCompleteCheckpoint : public Behaviour, public TriggerListener {
public:
    Ref<SceneObject> spawnLocation;
    bool isTriggered = false;

private:
    void OnOverlapBegin(Ref<Collider> other) override;

    LUM_TYPE(RoomCompleteCheckpoint)
};

/// Shows the next room of the chain when the droid gets here.
class ShowNextRoomTrigger : public Behaviour, public TriggerListener {
public:
    bool isTriggered = false;
    bool isStarted = false;

private:
    void OnStart() override { isStarted = true; }
    void OnOverlapBegin(Ref<Collider> other) override;

    LUM_TYPE(ShowNextRoomTrigger)
};

/// Drops the oldest room of the chain when the droid gets here.
class UnloadLastRoomTrigger : public Behaviour, public TriggerListener {
public:
    bool isTriggered = false;
    bool isStarted = false;

private:
    void OnStart() override { isStarted = true; }
    void OnOverlapBegin(Ref<Collider> other) override;

    LUM_TYPE(UnloadLastRoomTrigger)
};

/// Where the camera stops creeping on, near the chain's end.
class StopCameraScrollingTrigger : public Behaviour,
                                   public ISceneResettable,
                                   public TriggerListener {
public:
    bool isTriggered = false;
    bool isStarted = false;

    void ResetToStart() override { isTriggered = false; }

private:
    void OnStart() override { isStarted = true; }
    void OnOverlapBegin(Ref<Collider> other) override;

    LUM_TYPE(StopCameraScrollingTrigger)
};

}
