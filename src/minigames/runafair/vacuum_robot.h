#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/runafair/robot_character.h"
#include "minigames/runafair/shop_scene.h"

namespace Engine {
class NavBox;
}

namespace RunAFair {

class Book;
class VacuumRobot;

/// The robot's own door in the shop's wall; its doorway is walkable only while it is open.
class VacuumRobotDoor : public Behaviour, public Dudu::IPauseable {
public:
    StatusType statusType = StatusType::CLOSED;
    Ref<Animator> currentAnimator;
    Ref<Collider> wallCollider;
    /// The home side and the shop side of the way through.
    Ref<SceneObject> startPathTarget;
    Ref<SceneObject> endPathTarget;
    Ref<Collider> doorCollider;
    Ref<NavBox> enterGraphSceneUpdate;

    bool OpenDoor(float startDelay);
    bool CloseDoor(float startDelay);
    void OnAnimEventDoorOpened() { statusType = StatusType::OPENED; }
    void OnAnimEventDoorClosed();
    Vector3 Position() const { return GetObject()->GetPosition(); }
    bool IsOpened() const { return statusType == StatusType::OPENED; }
    bool IsClosed() const { return statusType == StatusType::CLOSED; }
    bool IsOpening() const { return statusType == StatusType::OPENING; }
    bool IsClosing() const { return statusType == StatusType::CLOSING; }
    bool CanOpenDoor() const { return IsClosed() || IsClosing(); }
    bool CanCloseDoor() const { return IsOpened() || IsOpening(); }
    void Pause() override;
    void Resume() override;

private:
    void OnStart() override;

    void SetDoorwayWalkable(bool walkable);

    LUM_TYPE(VacuumRobotDoor)
};

/// A step of the robot's day: at home, coming in, eating books, shocking, going home, or still.
class VacuumRobotState : public Behaviour, public Dudu::IPauseable {
public:
    Ref<VacuumRobot> player;
    Ref<VacuumRobotCharacter> character;

    virtual void Startup() {}
    virtual void Shutdown() {}
    void Pause() override { isPaused = true; }
    void Resume() override { isPaused = false; }

protected:
    void OnCreate() override;
    /// Forgets those of `books` that have been picked up or lie no longer on the floor.
    static void DropTaken(std::vector<Ref<Book>>& books);

    bool isPaused = false;

    LUM_TYPE(VacuumRobotState)
};

/// Hidden behind its door until a book has lain on the floor for a while.
class RobotWaitingAtHomeState : public VacuumRobotState {
public:
    std::vector<Ref<Book>> ignoreBooks;
    float passedTime = 0;

    void Startup() override;

private:
    void OnFrame() override;

    LUM_TYPE(RobotWaitingAtHomeState)
};

class RobotEnterStoreState : public VacuumRobotState {
public:
    enum class ActionState { NONE = 0, DOOR_OPEN = 1, DOOR_OPENED = 2, ENTERING = 3 };

    Action<> onComplete;
    Ref<VacuumRobotDoor> target;
    ActionState waitAction = ActionState::NONE;

    void Startup() override;

private:
    void OnFrame() override;
    void Entered();

    LUM_TYPE(RobotEnterStoreState)
};

/// Drives to the nearest book on the floor and sucks until nothing is left to eat.
class RobotCollectBookState : public VacuumRobotState {
public:
    enum class ActionState { NONE = 0, FINDING_BOOK = 1, FIND_PATH_TO_BOOK = 2, COLLECT_BOOK = 3 };
    /// How far a book may roll before the robot finds its way to it again.
    static constexpr float TargetDrift = 0.3f;

    Ref<Book> target;
    ActionState waitAction = ActionState::NONE;
    float findBookPassedTime = 0;
    float collectedBookPassedTime = 0;
    std::vector<Ref<Book>> ignoreBooks;
    Vector3 targetPosition;

    void Startup() override;
    void OnEventCollectedBook(Ref<Book> book) { collectedBookPassedTime = 0; }

private:
    void OnFrame() override;
    void PullBooks();

    LUM_TYPE(RobotCollectBookState)
};

/// Shocks every character within reach, once each, for a moment.
class RobotShockingState : public VacuumRobotState {
public:
    static constexpr float ShockTime = 0.3f;

    float passedTime = 0;
    std::vector<Ref<Collider>> contactedColliders;

    void Startup() override;
    void Shutdown() override;

private:
    void OnFrame() override;

    LUM_TYPE(RobotShockingState)
};

/// Drives back through its door; a book dropped meanwhile calls it back.
class RobotLeaveStoreState : public VacuumRobotState {
public:
    enum class ActionState { NONE = 0, MOVING_TO_DOOR = 1, OPEN_DOOR = 2, DOOR_OPENED = 3 };

    Action<> onComplete;
    Ref<VacuumRobotDoor> target;
    ActionState waitAction = ActionState::NONE;
    std::vector<Ref<Book>> ignoreBooks;

    void Startup() override;

private:
    void OnFrame() override;
    void AtDoor();
    void Home();

    LUM_TYPE(RobotLeaveStoreState)
};

class RobotInActiveState : public VacuumRobotState {
public:
    void Startup() override;
    void Pause() override {}
    void Resume() override {}

    LUM_TYPE(RobotInActiveState)
};

/// The vacuum robot's mind: it stays home until books lie on the floor, comes in through its
/// door, eats every book it reaches, shocks whoever bumps into it and goes home when there is
/// nothing left to eat. Times are in seconds.
class VacuumRobot : public Behaviour, public ISceneObject {
public:
    float activeWaitTime = 3;
    float findBookWaitTime = 6;
    float collectBookWaitTime = 5;
    Ref<VacuumRobotDoor> selectedDoor;
    Ref<VacuumRobotCharacter> character;

    void SetWaitingAtHomeState() { SetState<RobotWaitingAtHomeState>(); }
    void SetEnterStoreState(Action<> onComplete);
    void SetCollectBookState() { SetState<RobotCollectBookState>(); }
    void SetShockingState() { SetState<RobotShockingState>(); }
    void SetLeaveStoreState(Action<> onComplete);
    void SetInActiveState() override { SetState<RobotInActiveState>(); }
    template <std::derived_from<VacuumRobotState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    Ref<VacuumRobotState> GetCurrentState() const { return m_State.Get(); }

    /// A book of the shop that is free, on the floor and not among `ignoreBooks`.
    bool CanCollectBook(const std::vector<Ref<Book>>& ignoreBooks) const;
    Ref<Book> GetClosestTarget(const std::vector<Ref<Book>>& ignoreBooks) const;
    void AddCollisionHandler();
    void RemoveCollisionHandler();
    void OnCharacterCollision(const ContactListener::ContactType& collision);
    void RemoveFromScene();

private:
    void OnStart() override { SetWaitingAtHomeState(); }

    std::vector<Ref<Book>> CollectableBooks(const std::vector<Ref<Book>>& ignoreBooks) const;

    Dudu::StateSlot<VacuumRobotState> m_State;

    LUM_TYPE(VacuumRobot)
};

}
