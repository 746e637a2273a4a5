/*
 * Ties the walking player's input to the body. The key and touch drive it builds on handles
 * moving, and this code adds what the shop needs when a move starts, when a dash is asked for and
 * after each drive. The two buttons on the screen are listened to between Startup and Shutdown.
 */
#include "minigames/runafair/player_input_state.h"

#include "engine/render/camera.h"
#include "minigames/framework/data/names.h"
#include "minigames/runafair/game_manager.h"
#include "minigames/runafair/hud_controls.h"
#include "minigames/runafair/player_character.h"

LUM_DESCRIBE(RunAFair::LocalPlayerActiveState, RunAFair::LocalPlayerState,
             Watched(lastTouchFingerId, lastTouchSpeedPosition, lastTouchTurnPosition,
                     isTouchEnabled, isTouching, uiTransforms, uiCamera, movementInputHelpMessage,
                     playerControls),
             Methods(Pause, Resume))

namespace RunAFair {

void LocalPlayerActiveState::OnCreate() {
    LocalPlayerState::OnCreate();
    const Ref<RunAFairGameManager> manager = RunAFairGameManager::Instance();
    // Without a game manager, the platform's own touch support decides.
    isTouchEnabled = manager ? manager->isTouchEnabled : Input::IsTouchSupported();
    playerControls = FindComponent<RunAFairPlayerControls>(Search::SkipDoomed);
    if (const Ref<SceneObject> camera = FindObject(Dudu::CameraName::UI))
        uiCamera = camera->GetComponent<Camera>();
}

void LocalPlayerActiveState::OnStart() {
    movementInputHelpMessage =
        FindComponent<RunAFairPlayerInteractionHelpMessage>(Search::SkipDoomed);
}

void LocalPlayerActiveState::Startup() {
    KeyTouchDrive::Startup();
    // The drive is already started here, so missing controls cost the buttons but not the keys and
    // swipes.
    if (!playerControls)
        return;
    ListenToButton(playerControls->dashButton, &LocalPlayerActiveState::OnDashPressed);
    ListenToButton(playerControls->actionButton, &LocalPlayerActiveState::OnActionPressed);
}

void LocalPlayerActiveState::Shutdown() {
    if (playerControls) {
        StopListeningToButton(playerControls->dashButton, &LocalPlayerActiveState::OnDashPressed);
        StopListeningToButton(playerControls->actionButton,
                              &LocalPlayerActiveState::OnActionPressed);
    }
    KeyTouchDrive::Shutdown();
}

// The help goes before the news, so that the message is destroyed once it is out, whoever
// else puts it away on hearing of the move.
void LocalPlayerActiveState::MoveStarted() {
    // The exchange empties the field first, so a later move finds nothing and the message is
    // animated out and destroyed once.
    if (const Ref<RunAFairPlayerInteractionHelpMessage> help =
            std::exchange(movementInputHelpMessage, {}))
        help->AnimateOut(0, {help, [help] { Destroy(help->GetObject()); }});
    player->onMoved();
}

void LocalPlayerActiveState::Dash() {
    character->ApplyDash();
}

void LocalPlayerActiveState::AfterDrive() {
    // At a speed of 0.3 the player counts as standing and cuts the mesh; at exactly 0.5 the cut is
    // off.
    character->SetNavMeshCutEnabled(character->MovementVelocitySpeed() < StandingSpeed, false);
}

}
