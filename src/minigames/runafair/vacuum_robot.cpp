/*
 * Runs a vacuum robot as a chain of states, one component each, that VacuumRobot swaps through
 * SetState. The usual round is waiting at home, entering, collecting and leaving; a bump from an
 * attackable character puts a short shock in between, after which collecting starts anew. Each
 * state steers the shared character from its OnFrame and reads the shop's books from the
 * SceneEnvironment above it. The door is asked to open at once but reports itself open only later,
 * so the states that pass through it keep asking. Moves end in callbacks, which carry the chain
 * on.
 */
#include "minigames/runafair/vacuum_robot.h"

#include "engine/animation/animator/animator.h"
#include "engine/navigation/nav_cut.h"
#include "engine/physics3d/body3d.h"
#include "engine/physics3d/physics3d.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/runafair/book.h"
#include "minigames/runafair/character_parts.h"
#include "minigames/runafair/customer_player.h"
#include "minigames/runafair/local_player.h"
#include "minigames/runafair/player_character.h"
#include "minigames/runafair/shop_scene.h"

LUM_DESCRIBE(RunAFair::VacuumRobotDoor, Engine::Behaviour,
             Fields(currentAnimator, wallCollider, startPathTarget, endPathTarget, doorCollider,
                    enterGraphSceneUpdate),
             Watched(statusType),
             Methods(OnAnimEventDoorOpened, OnAnimEventDoorClosed, Pause, Resume))
LUM_DESCRIBE(RunAFair::VacuumRobotState, Engine::Behaviour, Methods(Pause, Resume))
LUM_DESCRIBE(RunAFair::RobotWaitingAtHomeState, RunAFair::VacuumRobotState,
             Watched(ignoreBooks, passedTime))
LUM_DESCRIBE_ENUM(RunAFair::RobotEnterStoreState::ActionState, NONE, DOOR_OPEN, DOOR_OPENED,
                  ENTERING)
LUM_DESCRIBE(RunAFair::RobotEnterStoreState, RunAFair::VacuumRobotState, Watched(waitAction))
LUM_DESCRIBE_ENUM(RunAFair::RobotCollectBookState::ActionState, NONE, FINDING_BOOK,
                  FIND_PATH_TO_BOOK, COLLECT_BOOK)
LUM_DESCRIBE(RunAFair::RobotCollectBookState, RunAFair::VacuumRobotState,
             Watched(target, waitAction, findBookPassedTime, collectedBookPassedTime),
             Methods(OnEventCollectedBook))
LUM_DESCRIBE(RunAFair::RobotShockingState, RunAFair::VacuumRobotState,
             Watched(passedTime, contactedColliders))
LUM_DESCRIBE_ENUM(RunAFair::RobotLeaveStoreState::ActionState, NONE, MOVING_TO_DOOR, OPEN_DOOR,
                  DOOR_OPENED)
LUM_DESCRIBE(RunAFair::RobotLeaveStoreState, RunAFair::VacuumRobotState, Watched(waitAction))
LUM_DESCRIBE(RunAFair::RobotInActiveState, RunAFair::VacuumRobotState)
LUM_DESCRIBE(RunAFair::VacuumRobot, Engine::Behaviour,
             Fields(activeWaitTime, findBookWaitTime, collectBookWaitTime, selectedDoor, character))

namespace RunAFair {

using namespace Dudu;

namespace {

constexpr char RobotDoorCallId[] = "VacuumRobotDoor";
/// How near the robot comes to the points of its way through its door.
constexpr float DoorGoalDistance = GameConstants::nearGoalDistance;

// May come back empty when no environment lies above the component, so each caller checks the
// result.
Ref<SceneEnvironment> EnvironmentOf(const Component& component) {
    return component.GetObject()->GetComponentInParent<SceneEnvironment>(Search::WithInactive);
}

/// Not carried, and on the floor.
bool IsLying(const Ref<Book>& book) {
    return book && !book->isCollected && book->IsOnFloor();
}

void Place(VacuumRobotCharacter& body, const Ref<SceneObject>& point) {
    if (point)
        body.SetPosition(point->GetPosition(), point->GetRotation());
}

}

void VacuumRobotDoor::OnStart() {
    if (const Ref<SceneEnvironment> environment = EnvironmentOf(*this);
        environment && doorCollider) {
        // The door's collider must not collide with the walls around it.
        for (const Ref<Collider>& wall : environment->wallColliders)
            doorCollider->Ignore(wall);
    }
}

void VacuumRobotDoor::SetDoorwayWalkable(bool walkable) {
    if (!enterGraphSceneUpdate)
        return;
    enterGraphSceneUpdate->SetWalkable(walkable);
    enterGraphSceneUpdate->Apply();
}

// Returning true means only that opening was asked for: statusType turns to OPENED in
// OnAnimEventDoorOpened, so callers must still wait for IsOpened. The doorway becomes walkable
// right here, before the animation has ended and even while startDelay is running.
bool VacuumRobotDoor::OpenDoor(float startDelay) {
    ComponentExtensions::DelayCallback(Ref(this), RobotDoorCallId, startDelay,
                                       {this, [this] {
                                            if (currentAnimator)
                                                currentAnimator->SetTrigger("Open");
                                        }});
    SetDoorwayWalkable(true);
    return true;
}

// Leaves the doorway walkable while the door moves; OnAnimEventDoorClosed shuts it off once the
// door has closed.
bool VacuumRobotDoor::CloseDoor(float startDelay) {
    ComponentExtensions::DelayCallback(Ref(this), RobotDoorCallId, startDelay,
                                       {this, [this] {
                                            if (currentAnimator)
                                                currentAnimator->SetTrigger("Close");
                                        }});
    return true;
}

void VacuumRobotDoor::OnAnimEventDoorClosed() {
    statusType = StatusType::CLOSED;
    SetDoorwayWalkable(false);
}

// At speed 0 the animation stands still, so a half-open door keeps its status until Resume.
void VacuumRobotDoor::Pause() {
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void VacuumRobotDoor::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

// The state sits on the same object as its VacuumRobot. Most states use player and character
// without a check, so the robot's character must be set before a state is created.
void VacuumRobotState::OnCreate() {
    player = GetObject()->GetComponent<VacuumRobot>();
    if (player)
        character = player->character;
}

// A book struck off here is not put back when it lands again, and that is how a dropped book comes
// to count as new.
void VacuumRobotState::DropTaken(std::vector<Ref<Book>>& books) {
    std::erase_if(books, [](const Ref<Book>& book) { return !IsLying(book); });
}

void RobotWaitingAtHomeState::Startup() {
    // Without renderers and colliders the robot can be neither seen nor bumped into at home.
    // RobotEnterStoreState switches both on again, the colliders later than the renderers.
    character->SetRendersEnabled(false);
    character->SetCollidersEnabled(false);
    if (const Ref<SceneEnvironment> environment = EnvironmentOf(*this)) {
        ignoreBooks.clear();
        std::ranges::copy_if(environment->books, std::back_inserter(ignoreBooks), IsLying);
    }
    if (player->selectedDoor)
        Place(*character, player->selectedDoor->startPathTarget);
}

// A book must lie on the floor for the whole wait; those already lying there when the robot came
// home count only once they have been picked up and dropped again.
void RobotWaitingAtHomeState::OnFrame() {
    if (isPaused)
        return;
    DropTaken(ignoreBooks);
    // One eligible book is enough to keep the clock running, and a frame without any sets it back.
    // With a wait of 3 seconds, a lone book picked up after 2 seconds starts the count from 0
    // again.
    if (!player->CanCollectBook(ignoreBooks)) {
        passedTime = 0;
        return;
    }
    passedTime += Time::Delta();
    if (passedTime >= player->activeWaitTime)
        player->SetEnterStoreState({});
}

void RobotEnterStoreState::Startup() {
    character->SetIdleState();
    target = player->selectedDoor;
    character->SetRendersEnabled(true);
    if (target)
        Place(*character, target->startPathTarget);
    waitAction = ActionState::DOOR_OPEN;
}

// DOOR_OPENED is reached as soon as opening has been asked for, which keeps OpenDoor from being
// called every frame. The move then waits for IsOpened, and ENTERING keeps it from being started
// twice. Without a door the state does nothing.
void RobotEnterStoreState::OnFrame() {
    if (isPaused || !target)
        return;
    if (waitAction == ActionState::DOOR_OPEN && (target->IsOpened() || target->OpenDoor(0)))
        waitAction = ActionState::DOOR_OPENED;
    if (waitAction != ActionState::DOOR_OPENED || !target->IsOpened())
        return;
    waitAction = ActionState::ENTERING;
    // The colliders stay off until the door stands open, so the robot cannot push against it while
    // waiting behind it.
    character->SetCollidersEnabled(true);
    character->nearGoalDistance = DoorGoalDistance;
    const Ref<SceneObject> inside = target->endPathTarget;
    character->MoveToState(inside->GetPosition(), inside->GetForward(),
                           {this, &RobotEnterStoreState::Entered});
}

void RobotEnterStoreState::Entered() {
    // Switching the state replaces this one, so everything needed afterwards is copied to locals
    // first.
    const Ref<VacuumRobot> robot = player;
    const Ref<VacuumRobotDoor> door = target;
    const Action<> complete = onComplete;
    robot->SetCollectBookState();
    door->CloseDoor(0);
    // Bumps count only from here on; a character touched on the way through the door sets off no
    // shock.
    robot->AddCollisionHandler();
    complete();
}

void RobotCollectBookState::Startup() {
    waitAction = ActionState::FINDING_BOOK;
    character->SetIdleState();
}

// The checks run in the order search, path, collect, so a book found in this frame also gets its
// path in this frame. While the robot drives, waitAction is NONE and only the check on the target
// below can change the plan.
void RobotCollectBookState::OnFrame() {
    if (isPaused)
        return;
    if (character->isMoving) {
        // The target was picked up or left the floor on the way, so the robot stops and searches
        // again.
        if (!target || !IsLying(target)) {
            waitAction = ActionState::FINDING_BOOK;
            target = {};
            character->SetIdleState();
        } else if (Vector3::Distance(target->Position(), targetPosition) > TargetDrift) {
            waitAction = ActionState::FIND_PATH_TO_BOOK;
        }
    }
    if (waitAction == ActionState::FINDING_BOOK) {
        if (player->CanCollectBook(ignoreBooks)) {
            waitAction = ActionState::FIND_PATH_TO_BOOK;
        } else {
            // This time is not set back when a book turns up, so searches within one stay in this
            // state add up: with a limit of 6, one of 4 seconds leaves 2 for the next.
            findBookPassedTime += Time::Delta();
            if (findBookPassedTime > player->findBookWaitTime) {
                player->SetLeaveStoreState({});
                return;
            }
        }
    }
    if (waitAction == ActionState::FIND_PATH_TO_BOOK) {
        target = player->GetClosestTarget(ignoreBooks);
        if (!target) {
            waitAction = ActionState::FINDING_BOOK;
            return;
        }
        // Set before the move starts, so that the COLLECT_BOOK set on arrival is not overwritten.
        waitAction = ActionState::NONE;
        targetPosition = target->Position();
        // Stopping at half the suction radius leaves the book well within reach of PullBooks: with
        // a radius of 2 the robot halts about 1 away.
        character->nearGoalDistance = character->vacuumSuckRadius / 2;
        character->MoveToState(targetPosition.WithY(0), Vector3::Back,
                               {this, [this] {
                                    character->SetVacuumEnabledState();
                                    waitAction = ActionState::COLLECT_BOOK;
                                }});
        return;
    }
    if (waitAction == ActionState::COLLECT_BOOK) {
        PullBooks();
        // Counts the time since a book was last eaten, as OnEventCollectedBook sets it to 0. Books
        // that lie in reach but never arrive therefore cannot hold the robot here beyond
        // collectBookWaitTime.
        collectedBookPassedTime += Time::Delta();
        if (collectedBookPassedTime > player->collectBookWaitTime)
            player->SetLeaveStoreState({});
    }
}

// Pulls every free book within the suction radius towards the mouth, once per call, so it has to
// run each frame. With no book left in reach it sends the state back to searching.
void RobotCollectBookState::PullBooks() {
    std::vector<Ref<Book>> near;
    for (const Ref<Collider>& collider :
         Physics3D::Overlap(Probe::Sphere(character->Position(), character->vacuumSuckRadius),
                            {character->bookLayerMask, Triggers::Skip})) {
        const Ref<Book> book = collider->GetObject()->GetComponent<Book>();
        // A book with several colliders turns up several times in the overlap; the search in the
        // list keeps it from being pulled twice as hard.
        if (IsLying(book) && !book->isUsed && std::ranges::find(near, book) == near.end())
            near.push_back(book);
    }
    if (near.empty()) {
        character->SetIdleState();
        waitAction = ActionState::FINDING_BOOK;
        return;
    }
    const Vector3 mouth = character->frontTargetTransform
                              ? character->frontTargetTransform->GetPosition()
                              : character->Position();
    // The direction has length 1, so the pull is equally strong at any distance, and as an
    // acceleration it does not depend on the book's mass. A book at z 3 with the mouth at z 1 is
    // pulled along -z at vacuumSuckForce.
    for (const Ref<Book>& book : near)
        book->AddForce((mouth - book->Position()).Normalized() * character->vacuumSuckForce, {},
                       ForceMode::Acceleration);
}

void RobotShockingState::Startup() {
    character->SetShockingState();
}

// Runs the character back to idle however the shock ends, not only when its time is up.
void RobotShockingState::Shutdown() {
    if (character)
        character->SetIdleState();
}

// Whether a shocked character falls is its own controller's business.
void RobotShockingState::OnFrame() {
    if (isPaused)
        return;
    passedTime += Time::Delta();
    for (const Ref<Collider>& collider :
         Physics3D::Overlap(Probe::Sphere(character->Position(), character->shockRadius),
                            {character->shockLayerMask, Triggers::Skip})) {
        // The overlap finds the same colliders again each frame; this list limits each of them to
        // one hit per shock.
        if (std::ranges::find(contactedColliders, collider) != contactedColliders.end())
            continue;
        const Ref<SceneObject> body = collider->GetObject();
        // The name only has to contain the text, so a body with something added to its name still
        // counts.
        const bool isPlayer =
            body->GetName().find(SceneObjectName::PLAYER_CHARACTER) != std::string::npos;
        const bool isCustomer =
            body->GetName().find(SceneObjectName::CUSTOMER_CHARACTER) != std::string::npos;
        if (!isPlayer && !isCustomer)
            continue;
        if (isPlayer) {
            const Ref<PlayerCharacter> playerBody = body->GetComponent<PlayerCharacter>();
            // The hit goes to the player object that owns the body, not to the body itself, and
            // carries the robot as its argument.
            if (playerBody && playerBody->player)
                playerBody->player->GetObject()->SendMessage("AttemptHitByShock", Argument(player));
        } else if (const Ref<CustomerCharacter> customerBody =
                       body->GetComponent<CustomerCharacter>();
                   customerBody && customerBody->player) {
            customerBody->player->GetObject()->SendMessage("AttemptHitByShock", Argument(player));
        }
        contactedColliders.push_back(collider);
    }
    // Checked after the overlap, so the last frame still shocks. With frames of 0.125 seconds the
    // time reaches 0.375 in the third frame and the shock ends there.
    if (passedTime > ShockTime)
        player->SetCollectBookState();
}

void RobotLeaveStoreState::Startup() {
    target = player->selectedDoor;
    waitAction = ActionState::MOVING_TO_DOOR;
    // Books lying there now are ignored. Otherwise one that the robot had failed to eat would call
    // it back in the very first frame.
    if (const Ref<SceneEnvironment> environment = EnvironmentOf(*this))
        std::ranges::copy_if(environment->books, std::back_inserter(ignoreBooks), IsLying);
}

void RobotLeaveStoreState::OnFrame() {
    if (isPaused || !target)
        return;
    if (waitAction == ActionState::MOVING_TO_DOOR) {
        // NONE keeps the move from being started again each frame; AtDoor sets the next step on
        // arrival.
        waitAction = ActionState::NONE;
        character->nearGoalDistance = DoorGoalDistance;
        const Ref<SceneObject> inside = target->endPathTarget;
        // The points face into the shop, as entering uses their forward direction, so the way home
        // uses its opposite.
        character->MoveToState(inside->GetPosition(), -inside->GetForward(),
                               {this, &RobotLeaveStoreState::AtDoor});
    }
    if (waitAction == ActionState::OPEN_DOOR && (target->IsOpened() || target->OpenDoor(0)))
        waitAction = ActionState::DOOR_OPENED;
    if (waitAction == ActionState::DOOR_OPENED) {
        if (target->IsOpened()) {
            waitAction = ActionState::NONE;
            character->nearGoalDistance = DoorGoalDistance;
            const Ref<SceneObject> home = target->startPathTarget;
            character->MoveToState(home->GetPosition(), -home->GetForward(),
                                   {this, &RobotLeaveStoreState::Home});
        } else {
            character->FaceTowardsPosition(target->Position(), 1);
        }
    }
    // Checked at every stage of the way, even beyond the door. It comes last because a hit
    // replaces this state, after which nothing here may run.
    DropTaken(ignoreBooks);
    if (player->CanCollectBook(ignoreBooks))
        player->SetCollectBookState();
}

void RobotLeaveStoreState::AtDoor() {
    character->SetIdleState();
    waitAction = ActionState::OPEN_DOOR;
}

void RobotLeaveStoreState::Home() {
    character->SetIdleState();
    // Only a finished trip home takes the handler off. A robot called back on the way keeps it,
    // and the collecting state does not add it a second time.
    player->RemoveCollisionHandler();
    target->CloseDoor(0);
    // As on entering, the locals outlive the switch of state, and the callback runs once the robot
    // is already waiting at home.
    const Ref<VacuumRobot> robot = player;
    const Action<> complete = onComplete;
    robot->SetWaitingAtHomeState();
    complete();
}

void RobotInActiveState::Startup() {
    if (character)
        character->SetInActiveState();
}

void VacuumRobot::SetEnterStoreState(Action<> onComplete) {
    // The callback is set by the function given as onBeforeStartup, so the new state has it before
    // it starts.
    SetState<RobotEnterStoreState>(
        [&](RobotEnterStoreState& state) { state.onComplete = onComplete; });
}

void VacuumRobot::SetLeaveStoreState(Action<> onComplete) {
    SetState<RobotLeaveStoreState>(
        [&](RobotLeaveStoreState& state) { state.onComplete = onComplete; });
}

// Gives an empty list when there is no environment, so the robot then finds nothing to eat and
// stays at home.
std::vector<Ref<Book>>
VacuumRobot::CollectableBooks(const std::vector<Ref<Book>>& ignoreBooks) const {
    std::vector<Ref<Book>> found;
    if (const Ref<SceneEnvironment> environment = EnvironmentOf(*this)) {
        for (const Ref<Book>& book : environment->books) {
            if (IsLying(book) && !book->isUsed &&
                std::ranges::find(ignoreBooks, book) == ignoreBooks.end())
                found.push_back(book);
        }
    }
    return found;
}

bool VacuumRobot::CanCollectBook(const std::vector<Ref<Book>>& ignoreBooks) const {
    return !CollectableBooks(ignoreBooks).empty();
}

// Measures in a straight line, not along the path. On a tie the earlier book wins: of distances 4,
// 2.5 and 2.5 the second is taken. The result is empty when no book qualifies.
Ref<Book> VacuumRobot::GetClosestTarget(const std::vector<Ref<Book>>& ignoreBooks) const {
    Ref<Book> closest;
    float nearest = Math::Infinity;
    for (const Ref<Book>& book : CollectableBooks(ignoreBooks)) {
        const float distance = Vector3::Distance(book->Position(), character->Position());
        if (distance < nearest) {
            nearest = distance;
            closest = book;
        }
    }
    return closest;
}

void VacuumRobot::AddCollisionHandler() {
    if (character && character->collisionHandler)
        character->collisionHandler->onCharacterCollision.Add(this,
                                                              &VacuumRobot::OnCharacterCollision);
}

void VacuumRobot::RemoveCollisionHandler() {
    if (character && character->collisionHandler)
        character->collisionHandler->onCharacterCollision.Remove(
            this, &VacuumRobot::OnCharacterCollision);
}

void VacuumRobot::OnCharacterCollision(const ContactListener::ContactType& collision) {
    if (!collision.other || collision.other->GetObject()->GetTag() != GameTagName::CHARACTER)
        return;
    for (const Ref<Component>& component :
         collision.other->GetObject()->GetComponents<Component>()) {
        // ISceneCharacter is an interface beside Component, so each component is tried by a cast,
        // which gives null for those that do not implement it.
        const auto* body = dynamic_cast<const ISceneCharacter*>(component.Get());
        if (body && body->IsAttackable()) {
            SetShockingState();
            // One attackable component is enough; going on could start the shock again for the
            // same bump.
            return;
        }
    }
}

void VacuumRobot::RemoveFromScene() {
    if (character)
        character->RemoveFromScene();
    Destroy(GetObject());
}

}
