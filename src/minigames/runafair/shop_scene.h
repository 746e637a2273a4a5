#pragma once

#include "engine/physics3d/collider.h"
#include "minigames/framework/pauseable.h"
#include "minigames/runafair/runafair_brand.h"

namespace Engine {
class Animator;
class Body3D;
class NavBox;
}

namespace Dudu {
class AudioPlayer;
}

// The shop that a level plays in: its index of things, its entrance doors and its loose props.
namespace RunAFair {

class AStarGraphNavObstacle;
class Book;
class BookPickupArea;
class BookStand;
class CustomerLocation;
class CustomerPlayer;
class PaymentArea;
class PlayerStartLocation;
class RoomDoor;
class VacuumRobot;
class VacuumRobotDoor;

/// The root of a loaded shop, through which the game's pieces find its floor, walls and doors, and
/// the books in play. Its lists are gathered once, when the shop is made; only `books` changes.
class SceneEnvironment : public Behaviour {
public:
    Ref<Collider> floorCollider;
    Ref<SceneObject> walls;
    std::vector<Ref<Collider>> wallColliders;
    std::vector<Ref<RoomDoor>> roomDoors;
    std::vector<Ref<VacuumRobotDoor>> robotDoors;
    std::vector<Ref<PlayerStartLocation>> playerStartLocations;
    std::vector<Ref<CustomerLocation>> customerLocations;
    std::vector<Ref<BookStand>> bookStands;
    std::vector<Ref<PaymentArea>> paymentAreas;
    std::vector<Ref<BookPickupArea>> pickupAreas;
    /// Every customer of the shop from its making until it has walked out; the spawner keeps it.
    std::vector<Ref<CustomerPlayer>> customers;
    /// None in a shop without one.
    Ref<VacuumRobot> vacuumRobot;
    /// Each book adds itself when it is made and leaves when it is destroyed.
    std::vector<Ref<Book>> books;

    /// Gathers every collider under the descendant named "walls" anew.
    void UpdateWallColliders();
    bool HasVacuumRobot() const { return bool(vacuumRobot); }

private:
    void OnCreate() override;

    LUM_TYPE(SceneEnvironment)
};

enum class StatusType { CLOSED = 0, CLOSING = 1, OPENED = 2, OPENING = 3 };

/// What a door is to do next, once the doorway allows it.
class DoorAction {
public:
    DoorAction(float startDelay, Ref<RoomDoor> door) : startDelay(startDelay), door(door) {}
    virtual ~DoorAction() = default;
    virtual void Execute() = 0;

    float startDelay = 0;
    Ref<RoomDoor> door;
};

class DoorOpenAction final : public DoorAction {
public:
    using DoorAction::DoorAction;
    void Execute() override;
};

class DoorCloseAction final : public DoorAction {
public:
    using DoorAction::DoorAction;
    void Execute() override;
};

/// The little bell over an entrance, which rings as the door moves.
class RoomDoorBell : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Animator> currentAnimator;
    Ref<Dudu::AudioPlayer> audioPlayer;

    void PlayRing();
    void Pause() override;
    void Resume() override;

    LUM_TYPE(RoomDoorBell)
};

/// An entrance that customers walk through. It opens when asked and closes by itself a second
/// after its doorway is empty, unless a customer holds it; a close never shuts on somebody. The
/// open and close clips tell it when they are done.
class RoomDoor : public Behaviour, public Dudu::IPauseable, public TriggerListener {
public:
    StatusType statusType = StatusType::CLOSED;
    Ref<Collider> doorCollider;
    /// The wall piece around the doorway, which customers and props pass through.
    Ref<Collider> wallCollider;
    Ref<Animator> currentAnimator;
    /// The outside and inside ends of the way through.
    Ref<SceneObject> startPathTarget;
    Ref<SceneObject> endPathTarget;
    Ref<AStarGraphNavObstacle> navDoorObstacle;
    /// Names the doorway's ground open or closed.
    Ref<NavBox> enterGraphSceneUpdate;
    /// The characters in the doorway.
    std::vector<Ref<SceneObject>> characterObjects;
    Ref<RoomDoorBell> bell;
    Ref<Dudu::AudioPlayer> audioPlayer;
    /// How long the door has stood open and empty, in seconds.
    float openTime = 0;
    Ref<SceneObject> usedByCharacter;
    bool isInUse = false;

    bool OpenDoor(float startDelay);
    /// False when the close has to wait for the doorway to empty.
    bool CloseDoor(float startDelay);
    /// Claims the door for a character passing through, or lets it go; only the claimant can.
    void IsUsedByCharacter(Ref<SceneObject> characterObject, bool value);
    void ExecuteDoorAction();
    void OnAnimEventDoorOpened();
    void OnAnimEventDoorClosed();

    Vector3 Position() const { return GetObject()->GetPosition(); }
    bool IsOpened() const { return statusType == StatusType::OPENED; }
    bool IsClosed() const { return statusType == StatusType::CLOSED; }
    bool IsOpening() const { return statusType == StatusType::OPENING; }
    bool IsClosing() const { return statusType == StatusType::CLOSING; }
    bool HasCharacters() const { return !characterObjects.empty(); }
    bool IsAvailable() const { return !isInUse; }
    bool CanOpenDoor() const { return IsClosed() || IsClosing(); }
    bool CanCloseDoor() const { return IsOpened() || IsOpening(); }
    bool HasPendingAction() const { return bool(m_DoorAction); }

    void Pause() override;
    void Resume() override;

private:
    friend class DoorOpenAction;
    friend class DoorCloseAction;

    void OnFrame() override;
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;

    void SetDoorwayArea(const char* area);
    void ForgetGoneCharacters();
    void RunAfter(float startDelay, Action<> action);

    std::unique_ptr<DoorAction> m_DoorAction;
    bool m_IsPaused = false;

    LUM_TYPE(RoomDoor)
};

/// A piece of loose furniture that characters knock about. Its body turns about its "cofm" child.
class RoomProp : public Behaviour {
public:
    Ref<Body3D> currentRigidBody;
    Ref<SceneObject> cofm;

    /// Lets the prop pass through the walls around the shop's doors.
    void IgnoreDoorColliders();

protected:
    void OnCreate() override;
    void OnStart() override { IgnoreDoorColliders(); }
    /// Puts the prop and all beneath it on the "Obstacle" layer.
    void MarkAsObstacle();
    /// Sets `objects` free of the prop, where they stand.
    void Detach(const std::vector<Ref<SceneObject>>& objects, bool activeOnly = false);

    LUM_TYPE(RoomProp)
};

/// A bowl and its fruit, which fall out of it.
class Bowl : public RoomProp {
public:
    std::vector<Ref<SceneObject>> decorationObjects;

private:
    void OnCreate() override;

    LUM_TYPE(Bowl)
};

class SmallTable : public RoomProp {
public:
    std::vector<Ref<SceneObject>> decorationObjects;

private:
    void OnCreate() override;

    LUM_TYPE(SmallTable)
};

class CardboardBox : public RoomProp {
private:
    void OnCreate() override;

    LUM_TYPE(CardboardBox)
};

class WastePaperBin : public RoomProp {
public:
    /// Those that are shown spill out of the bin on their own.
    std::vector<Ref<SceneObject>> paperObjects;

private:
    void OnCreate() override;

    LUM_TYPE(WastePaperBin)
};

class Statue : public RoomProp {
    LUM_TYPE(Statue)
};

class Vase : public RoomProp {
    LUM_TYPE(Vase)
};

/// A standing sign, which is no room prop and keeps clear of nothing.
class SignStand : public Behaviour {
public:
    Ref<Body3D> currentRigidBody;
    Ref<SceneObject> cofm;

private:
    void OnCreate() override;

    LUM_TYPE(SignStand)
};

/// A block of a toy tower, to be knocked down.
class TowerBlock : public Behaviour {
public:
    Ref<Body3D> currentRigidBody;

    LUM_TYPE(TowerBlock)
};

class BouncyBall : public Behaviour {
public:
    Ref<Body3D> currentRigidBody;

    LUM_TYPE(BouncyBall)
};

/// Books and props that fall in here are gone two seconds later.
class ObjectDestroyTrigger : public Behaviour, public TriggerListener {
private:
    void OnOverlapBegin(Ref<Collider> other) override;

    LUM_TYPE(ObjectDestroyTrigger)
};

class ObjectDestroyer : public Dudu::FlaggedWhilePaused {
public:
    static constexpr float LifeTime = 2;

    float passedTime = 0;

private:
    void OnFrame() override;

    LUM_TYPE(ObjectDestroyer)
};

}
