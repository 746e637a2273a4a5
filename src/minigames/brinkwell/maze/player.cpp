/*
 * Runs the player's turn in the maze as a chain of states. The waiting state offers the open
 * directions and turns a tap or arrow key into a path; the walking state hands that path to the
 * character and, on arrival, goes back to waiting, presses a switch, asks the gate or ends the
 * run. The states share the character, the floor arrows and the interaction flag through the
 * Player beside them. CreateCharacter has to run before a waiting, walking or end state starts,
 * since those use the character without a null test.
 */
#include "minigames/brinkwell/maze/player.h"

#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "minigames/brinkwell/base/lockdown_doors.h"
#include "minigames/brinkwell/maze/character.h"
#include "minigames/brinkwell/maze/complete_state.h"
#include "minigames/brinkwell/maze/exit_gate.h"
#include "minigames/brinkwell/maze/game_camera.h"
#include "minigames/brinkwell/maze/game_manager.h"
#include "minigames/brinkwell/maze/hud.h"
#include "minigames/brinkwell/maze/scene_environment.h"

LUM_DESCRIBE(Brinkwell::MazeNavigation::PlayerMoveDirectionButton, Engine::Behaviour,
             Fields(direction), Watched(isInteractionEnabled))
LUM_DESCRIBE(Brinkwell::MazeNavigation::PlayerDirectionControls, Engine::Behaviour,
             Fields(forwardButton, backButton, leftButton, rightButton),
             Watched(isInteractionEnabled))
LUM_DESCRIBE(Brinkwell::MazeNavigation::Player, Engine::Behaviour,
             Fields(CharacterTemplate, rayCastLayerMask, directionControls),
             Watched(character, isMapShown, isInteractionEnabled))
LUM_DESCRIBE(Brinkwell::MazeNavigation::PlayerState, Engine::Behaviour)
LUM_DESCRIBE(Brinkwell::MazeNavigation::PlayerActiveState, Brinkwell::MazeNavigation::PlayerState)
LUM_DESCRIBE(Brinkwell::MazeNavigation::PlayerMovingCharacterState,
             Brinkwell::MazeNavigation::PlayerState)
LUM_DESCRIBE(Brinkwell::MazeNavigation::PlayerInActiveState, Brinkwell::MazeNavigation::PlayerState)
LUM_DESCRIBE(Brinkwell::MazeNavigation::PlayerLevelFailedState,
             Brinkwell::MazeNavigation::PlayerState)
LUM_DESCRIBE(Brinkwell::MazeNavigation::PlayerLevelPassedState,
             Brinkwell::MazeNavigation::PlayerState)

namespace Brinkwell::MazeNavigation {
namespace {

using Query = MovementRaycastQueryInfo;

// Touches renderers alone, on inactive children too: objects stay active and colliders keep their
// setting, so hiding something here does not stop it from being hit.
void SetRenderersEnabled(const Ref<SceneObject>& root, bool value) {
    for (const Ref<Renderer>& renderer :
         root->GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderer->SetEnabled(value);
}

}

void PlayerMoveDirectionButton::OnCreate() {
    currentCollier = GetComponent<BoxCollider>();
}

void PlayerMoveDirectionButton::SetVisible(bool value) {
    SetRenderersEnabled(GetObject(), value);
}

// The flag is stored even when there is no collider to switch.
void PlayerMoveDirectionButton::SetInteractionEnabled(bool value) {
    isInteractionEnabled = value;
    if (currentCollier)
        currentCollier->SetEnabled(value);
}

void PlayerDirectionControls::SetVisible(bool value) {
    SetRenderersEnabled(GetObject(), value);
}

// On false, `direction` is left at zero. Hits that carry no button are passed over, so scenery
// between the camera and an arrow does not swallow the tap.
bool PlayerDirectionControls::GetPressedButton(Vector3 pressPosition, Vector3& direction) const {
    direction = {};
    if (!isInteractionEnabled)
        return false;
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return false;
    const Ray ray = camera->ScreenPointToRay({pressPosition.x, pressPosition.y});
    for (const RayHit& hit : Physics3D::RaycastAll(ray, PressRayLength)) {
        if (!hit.collider->IsEnabled())
            continue;
        if (const Ref<PlayerMoveDirectionButton> button =
                hit.collider->GetComponent<PlayerMoveDirectionButton>()) {
            direction = button->direction;
            return true;
        }
    }
    return false;
}

void Player::OnCreate() {
    MakeCurrent(this);
    if (const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance()) {
        manager->onMazeMapShown.Add(this, &Player::OnMapShown);
        manager->onMazeMapHidden.Add(this, &Player::OnMapHidden);
    }
}

// The manager is looked up again, not kept from OnCreate, because it may already be gone when the
// maze is torn down.
void Player::OnDestroy() {
    if (const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance()) {
        manager->onMazeMapShown.Remove(this, &Player::OnMapShown);
        manager->onMazeMapHidden.Remove(this, &Player::OnMapHidden);
    }
}

// A second call has no effect either, as the passed state is then already current.
void Player::ReachExit() {
    const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance();
    // A run lost to the clock stays lost, even if the gate stands open.
    if ((manager && manager->sessionData.isCompleted) || GetState().As<PlayerLevelPassedState>() ||
        GetState().As<PlayerLevelFailedState>())
        return;
    SetState<PlayerLevelPassedState>();
}

Ref<Character> Player::CreateCharacter(Vector3 position, Quaternion rotation) {
    character = Instantiate(CharacterTemplate, GetObject()->GetParent())->GetComponent<Character>();
    // The offset lifts the model off the given floor point: a position with y 0 and an offset of
    // 0.5 puts the character at y 0.5.
    character->SetPosition(position + Vector3(0, character->floorOffset, 0), rotation);
    character->SetState<CharacterInActiveState>();
    return character;
}

void Player::SetDirectionControlsVisible(bool value) {
    if (directionControls)
        directionControls->SetVisible(value);
}

// The flag is kept in two places: the player's own stops both taps and keys in the waiting state,
// while the copy in the controls stops taps alone.
void Player::SetInteractionEnabled(bool value) {
    isInteractionEnabled = value;
    if (directionControls)
        directionControls->SetInteractionEnabled(value);
}

// States find their player on their own object, so a derived OnCreate has to call this one before
// it uses `player`.
void PlayerState::OnCreate() {
    player = GetComponent<Player>();
}

// Callbacks from the character, the gate or the doors can come after another state has taken over;
// those that would change state ask this first.
bool PlayerState::IsCurrent() const {
    return player && player->GetState() == Ref<const PlayerState>(this);
}

void PlayerActiveState::OnCreate() {
    PlayerState::OnCreate();
    // This turns on the renderers of all the arrows at once, so it has to come before the loop
    // below, which hides the closed ones.
    player->SetDirectionControlsVisible(true);
    // With the map open the flag stays as the previous state left it, and the walking state leaves
    // it false, so no choice is read behind the map.
    if (!player->isMapShown)
        player->SetInteractionEnabled(true);
    m_Input = {};
    const Ref<PlayerDirectionControls> controls = player->directionControls;
    const Vector3 at = player->character->Position();
    // The arrows go to the floor under the character: one standing at (3, 0.5, 7) gets them at (3,
    // 0, 7).
    controls->GetObject()->SetPosition({at.x, 0, at.z});
    player->character->SetState<CharacterActiveState>();

    const MovementRaycastQueryInfo info = MazePathfindingUtil::GetMovementRayCastInfo(
        at, player->rayCastLayerMask, Query::Directions);
    const auto buttons = controls->Buttons();
    for (size_t each = 0; each < buttons.size(); ++each) {
        if (!buttons[each])
            continue;
        // In a corridor running left to right, only the Left and Right results are hits, so the
        // other two arrows lose both their renderers and their colliders. Each button's direction
        // has to be exactly one of the four axis vectors, or Result throws.
        const bool open = info.Result(buttons[each]->direction).isHit;
        buttons[each]->SetVisible(open);
        buttons[each]->SetInteractionEnabled(open);
    }
}

// A press takes the whole frame: if it misses every arrow the answer is empty and the keys are not
// looked at. Keys stand for fixed world axes, whatever way the character faces, and are tried in
// table order, so Left wins over Up when both go down together.
std::optional<Vector3> PlayerActiveState::ReadDirection() {
    m_Input.Invalidate();
    if (m_Input.isPressStarted) {
        Vector3 direction;
        if (player->directionControls->GetPressedButton(m_Input.currentPressPosition, direction))
            return direction;
        return std::nullopt;
    }
    if (!Input::WasAnyKeyPressed())
        return std::nullopt;
    constexpr std::pair<Key, Vector3> Keys[] = {{Key::Left, Query::Left},
                                                {Key::Right, Query::Right},
                                                {Key::Up, Query::Forward},
                                                {Key::Down, Query::Back}};
    for (const auto& [key, direction] : Keys) {
        if (Input::WasPressed(key))
            return direction;
    }
    return std::nullopt;
}

void PlayerActiveState::OnFrame() {
    if (!player->isInteractionEnabled)
        return;
    if (const std::optional<Vector3> direction = ReadDirection())
        Choose(*direction);
}

void PlayerActiveState::Choose(Vector3 direction) {
    const Vector3 from = player->character->Position();
    // Asked again here because arrow keys do not go through the buttons' colliders; a key pointing
    // at a wall is turned away by the test below.
    const MovementRaycastQueryInfo info = MazePathfindingUtil::GetMovementRayCastInfo(
        from, player->rayCastLayerMask, Query::Directions);
    const MovementRaycastQueryDirectionInfo& chosen = info.Result(direction);
    if (info.ValidMovesCount() == 0 || !chosen.isHit)
        return;
    MovementRaycastPathInfo path;
    // The first leg seeds the path. If it ends at a switch or the gate, that one point is the
    // whole walk; otherwise the corridor is followed from there. After a move Right, the ways
    // tried are Forward, Back and Right, so the walk does not double back.
    path.points.push_back(chosen.hitPoint);
    path.endType = chosen.hitType;
    path.lastCollidedObject = chosen.hitObject;
    if (!chosen.isEnd)
        MazePathfindingUtil::CalculateMovementPath(chosen.hitPoint, player->rayCastLayerMask,
                                                   MazePathfindingUtil::OnwardDirections(direction),
                                                   path);
    // Raised before the switch, so listeners still find the waiting state current.
    player->onDirectionSelected();
    player->SetState<PlayerMovingCharacterState>(
        [&path](PlayerMovingCharacterState& state) { state.movementPath = std::move(path); });
}

void PlayerMovingCharacterState::OnCreate() {
    PlayerState::OnCreate();
    player->SetDirectionControlsVisible(false);
    player->SetInteractionEnabled(false);
}

// The walk starts here and not in OnCreate because Choose fills movementPath just before Startup.
void PlayerMovingCharacterState::Startup() {
    player->character->SetState<CharacterMovementState>([this](CharacterMovementState& state) {
        state.pathPoints = movementPath.points;
        state.onComplete = {this, &PlayerMovingCharacterState::OnArrived};
    });
}

void PlayerMovingCharacterState::BackToChoosing() {
    if (IsCurrent())
        player->SetState<PlayerActiveState>();
}

// Called when the character has reached the last point; the end type recorded with the path
// decides what comes next.
void PlayerMovingCharacterState::OnArrived() {
    const Ref<Character> character = player->character;
    const Ref<SceneObject> object = movementPath.lastCollidedObject;
    const auto confused = [this, character] {
        character->SetState<CharacterConfusedReactionState>(
            [this](CharacterConfusedReactionState& state) {
                state.onComplete = {this, &PlayerMovingCharacterState::BackToChoosing};
            });
    };
    switch (movementPath.endType) {
    case MovementRaycastHitType::INTERSECTION:
        BackToChoosing();
        break;
    case MovementRaycastHitType::WAYPOINT_SWITCH: {
        const Ref<WaypointSwitch> lever = object ? object->GetComponent<WaypointSwitch>() : nullptr;
        // A switch that is already on, or a hit object without one, counts as a dead end: the
        // character shrugs and the player chooses again.
        if (!lever || lever->isActivated) {
            confused();
            break;
        }
        character->SetState<CharacterPressWaypointSwitchPressState>(
            [this, lever](CharacterPressWaypointSwitchPressState& state) {
                state.waypointSwitch = lever;
                state.onPressed = {this, &PlayerMovingCharacterState::OnSwitchPressed};
            });
        break;
    }
    case MovementRaycastHitType::EXIT_GATE: {
        // The ray may have struck a part of the gate, so the gate is looked for upwards from the
        // hit object.
        const Ref<ExitGate> gate = object ? object->GetComponentInParent<ExitGate>() : nullptr;
        if (gate && gate->isUnlocked) {
            player->ReachExit();
        } else if (gate) {
            // A locked gate shows its status first, and the arrows come back when that is done.
            gate->PlayShowStatus({this, &PlayerMovingCharacterState::BackToChoosing});
        } else {
            BackToChoosing();
        }
        break;
    }
    // Walls and unknown ends both land here.
    default:
        confused();
        break;
    }
}

void PlayerMovingCharacterState::OnSwitchPressed() {
    if (!IsCurrent())
        return;
    // The handle is copied first because the next line replaces this state. The event comes after
    // the change, so a listener that puts the player into another state, such as the inactive one,
    // is not overruled by the waiting state.
    const Ref<Player> owner = player;
    owner->SetState<PlayerActiveState>();
    owner->onWaypointSwitchActivated();
}

// The character is not touched, so this state can be set before one exists.
void PlayerInActiveState::OnCreate() {
    PlayerState::OnCreate();
    player->SetDirectionControlsVisible(false);
    player->SetInteractionEnabled(false);
}

void PlayerLevelPassedState::Startup() {
    player->SetDirectionControlsVisible(false);
    player->SetInteractionEnabled(false);
    player->character->SetState<CharacterLevelPassedState>();
    // Raised ahead of the manager test, so listeners hear of the exit even without a manager.
    player->onExitReached();
    const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance();
    if (!manager)
        return;
    manager->SetInteractionEnabled(false);
    manager->sessionData.isActive = false;
    manager->hud->LockMapButtons();
    manager->hud->progressInfo->PlayAnimateOut(0);
    manager->gameCamera->SetActive(false);
    player->character->SetVisible(false);
    const Ref<ExitCutsceneDirector> ending = FindComponent<ExitCutsceneDirector>();
    // Without an ending scene the results come at once; with one they wait until it finishes.
    if (!ending) {
        manager->SetState<MazeNavigationCompleteState>();
        return;
    }
    manager->hud->clockAlertBorder->PlayHideTimeAlertBorder();
    manager->hud->clock->HideTimeAlert();
    // Set before Play, so that an ending that finishes at once is still reported. The callback is
    // bound to the manager and uses nothing of this state.
    ending->onComplete = {manager, [manager] { manager->SetState<MazeNavigationCompleteState>(); }};
    ending->Play();
}

// The result comes in three steps: one second until the doors start, the time they take to close,
// then one more second. Doors that close in 0.5 seconds bring the result 2.5 seconds after the
// failure.
void PlayerLevelFailedState::Startup() {
    player->character->SetState<CharacterLevelFailedState>();
    const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance();
    player->SetInteractionEnabled(false);
    if (!manager)
        return;
    manager->SetInteractionEnabled(false);
    MazeNavigationHud& hud = *manager->hud;
    hud.LockMapButtons();
    hud.clock->PlayAnimateOut(0);
    hud.progressInfo->PlayAnimateOut(0);
    CallLater(DoorsDelay, {this, [this] {
                               const Ref<BrinkwellLockdownDoors> doors =
                                   MazeNavigationGameManager::Instance()->hud->lockdownDoors;
                               // Shown first: the doors are out of sight until they close.
                               doors->SetVisible(true);
                               doors->SetAsLastSibling();
                               // Connected before PlayClose, so the end of the closing cannot be
                               // missed.
                               doors->onCloseComplete = {this,
                                                         &PlayerLevelFailedState::OnDoorsClosed};
                               doors->PlayClose();
                           }});
}

void PlayerLevelFailedState::OnDoorsClosed() {
    if (!IsCurrent())
        return;
    m_WaitLevelComplete = CallLater(
        ResultDelay,
        {this,
         [] { MazeNavigationGameManager::Instance()->SetState<MazeNavigationCompleteState>(); }});
}

// Leaving the state drops whichever wait is still running, so neither the doors nor the result can
// turn up later in another state.
void PlayerLevelFailedState::Shutdown() {
    m_WaitLevelComplete.Stop();
    CancelCalls();
}

}
