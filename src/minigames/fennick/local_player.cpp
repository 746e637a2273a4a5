/*
 * Drives one level as a chain of state components on the player's object. Setting up gives the
 * player a clay tool and waits for play; the run watches the balls; a contact between them leads
 * to the collision scene, and two seconds later to the passed state, while the stop button leads
 * from the run back to setting up. The states share the game manager, its scene environment and
 * its HUD, and signal their progress through the manager's callbacks. Setup and play add handlers
 * to HUD buttons in `Startup` and take them off in `Shutdown`, so the two must stay in step.
 */
#include "minigames/fennick/local_player.h"

#include "engine/base/random.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "minigames/fennick/ball_launchers.h"
#include "minigames/fennick/balls.h"
#include "minigames/fennick/clay.h"
#include "minigames/fennick/cursor.h"
#include "minigames/fennick/game_camera.h"
#include "minigames/fennick/game_manager.h"
#include "minigames/fennick/hud.h"
#include "minigames/fennick/machines.h"
#include "minigames/fennick/scene_environment.h"
#include "minigames/fennick/setting_launchers.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE_ENUM(Fennick::LocalPlayer::DrawMode, NONE, DRAW, ERASE)
LUM_DESCRIBE(Fennick::LocalPlayer::PlayerState, Engine::Behaviour)
LUM_DESCRIBE(Fennick::LocalPlayer::SetupLevelState, Fennick::LocalPlayer::PlayerState)
LUM_DESCRIBE(Fennick::LocalPlayer::PlayLevelState, Fennick::LocalPlayer::PlayerState,
             Watched(passedTime, isWaitingEnd, hasEnded))
LUM_DESCRIBE(Fennick::LocalPlayer::BallCollisionState, Fennick::LocalPlayer::PlayerState,
             Watched(collisionPoint, passedTime))
LUM_DESCRIBE(Fennick::LocalPlayer::LevelPassedState, Fennick::LocalPlayer::PlayerState)
LUM_DESCRIBE(Fennick::LocalPlayer, Engine::Behaviour,
             Fields(ClayDrawerTemplate, ClayEraserTemplate, CursorTemplate,
                    defaultMotionTrailLineColor, blueprintLevelMotionTrailLineColor),
             Watched(currentDrawMode, isInteractionEnabled))

namespace Fennick {
namespace {

// The times here are unscaled seconds: the stop button comes back no sooner than 0.2 into a run,
// and no later than just after 5.
constexpr float StopButtonEarliest = 0.2f;
constexpr float StopButtonLatest = 5;
// Compared with the speeds of all the balls added together, not with each ball's own.
constexpr float RestingSpeed = 1;
constexpr float PassedAfter = 2;
/// How far above or below the meeting the smash message sits, in canvas units.
constexpr float SmashOffset = 180;

}

void LocalPlayer::OnCreate() {
    if (CursorTemplate) {
        currentCursor = Instantiate<PlayerCursor>(CursorTemplate);
        currentCursor->SetParent(GetObject());
    }
}

void LocalPlayer::OnDestroy() {
    // A player that goes takes its state along, so that the HUD's buttons stop calling it.
    m_State.Remove();
    // The cursor was instantiated by this player, so it is destroyed along with it.
    if (currentCursor)
        Destroy(currentCursor->GetObject());
}

// The flag is kept as well as passed on, because the play button's handler reads it to decide
// whether a run may start.
void LocalPlayer::SetInteractionEnabled(bool value) {
    isInteractionEnabled = value;
    if (IPlayerClayModifyAction* tool = ModifyClayAction())
        tool->SetInteractionEnabled(value);
}

// The tool is held as a component and cast to its interface on demand. With no tool held this
// gives null, which callers must check.
IPlayerClayModifyAction* LocalPlayer::ModifyClayAction() const {
    return m_ModifyClayAction ? dynamic_cast<IPlayerClayModifyAction*>(m_ModifyClayAction.Get())
                              : nullptr;
}

void LocalPlayer::ShutdownClayTool() {
    if (IPlayerClayModifyAction* tool = ModifyClayAction())
        tool->Shutdown();
    // Dropping the reference makes a second shutdown do nothing, so state changes and tool changes
    // can both call this freely.
    m_ModifyClayAction = {};
}

void LocalPlayer::CreateClayTool(DrawMode mode, Ref<SceneObject> parent) {
    ShutdownClayTool();
    // The mode is recorded before the template is checked, so it changes even when no tool can be
    // made. Only `ERASE` picks the eraser; `NONE` would get the drawer.
    currentDrawMode = mode;
    const Ref<Template> tool = mode == DrawMode::ERASE ? ClayEraserTemplate : ClayDrawerTemplate;
    if (!tool)
        return;
    const Ref<ClayToolBase> created = Instantiate<ClayToolBase>(tool, parent);
    m_ModifyClayAction = created;
    created->Startup();
}

Color LocalPlayer::MotionTrailLineColor() const {
    // With no manager, the default colour is used.
    const Ref<SuperColliderGameManager> manager = SuperColliderGameManager::Instance();
    return manager && manager->levelData.IsSpecialLevel() ? blueprintLevelMotionTrailLineColor
                                                          : defaultMotionTrailLineColor;
}

// States that override this call it first, because they reach the HUD through the `gameManager`
// found here. The player must sit on the same object as the state.
void LocalPlayer::PlayerState::OnCreate() {
    player = GetComponent<LocalPlayer>();
    gameManager = SuperColliderGameManager::Instance();
}

void LocalPlayer::SetupLevelState::OnCreate() {
    PlayerState::OnCreate();
    // The manager must already have its HUD when this state is created; the menus are taken from
    // it once and kept.
    const SuperColliderHud& hud = *gameManager->hud;
    drawingModeMenu = hud.drawingModeMenu;
    playOptionsMenu = hud.playOptionMenu;
    clearDrawingButton = hud.clearDrawingButton;
}

void LocalPlayer::SetupLevelState::Startup() {
    player->CreateClayTool(DrawMode::DRAW, GetObject());
    playOptionsMenu->SetInteractionEnabled(true);
    drawingModeMenu->SetInteractionEnabled(true);
    clearDrawingButton->SetInteractionEnabled(true);
    // This state also follows a stopped run, so the scene is put back to its start before its
    // controls are shown and enabled again.
    if (const Ref<SceneEnvironment> environment = gameManager->sceneEnvironment) {
        environment->ResetToStart();
        environment->SetInteractablesVisible(true);
        environment->SetInteractablesEnabled(true);
    }
    playOptionsMenu->playButton->onPressed.Add(this, &SetupLevelState::OnPlayPressed);
    drawingModeMenu->onChanged.Add(this, &SetupLevelState::OnDrawingModeChanged);
    clearDrawingButton->onPressed.Add(this, &SetupLevelState::OnClearPathsPressed);
}

// The menus are checked here though `Startup` uses them directly, because the state is also
// removed when the player is destroyed, and parts of the HUD may be gone by then.
void LocalPlayer::SetupLevelState::Shutdown() {
    player->ShutdownClayTool();
    if (playOptionsMenu && playOptionsMenu->playButton)
        playOptionsMenu->playButton->onPressed.Remove(this, &SetupLevelState::OnPlayPressed);
    if (drawingModeMenu)
        drawingModeMenu->onChanged.Remove(this, &SetupLevelState::OnDrawingModeChanged);
    if (clearDrawingButton)
        clearDrawingButton->onPressed.Remove(this, &SetupLevelState::OnClearPathsPressed);
}

void LocalPlayer::SetupLevelState::OnDrawingModeChanged() {
    // The tool is replaced, not switched over: each change of mode shuts the held tool down and
    // makes a new one.
    player->CreateClayTool(drawingModeMenu->drawMode == DrawPathMode::ERASE ? DrawMode::ERASE
                                                                            : DrawMode::DRAW,
                           GetObject());
}

void LocalPlayer::SetupLevelState::OnClearPathsPressed() {
    SuperColliderUtils::ClearClayPaths();
}

void LocalPlayer::SetupLevelState::OnPlayPressed() {
    // The manager is told of the press even if no run follows. The flag is read afterwards, so a
    // listener that turns interaction off during this call keeps the run from starting.
    gameManager->onSimulationPlayPressed();
    if (player->isInteractionEnabled)
        player->SetState<PlayLevelState>();
}

void LocalPlayer::PlayLevelState::OnCreate() {
    PlayerState::OnCreate();
    const SuperColliderHud& hud = *gameManager->hud;
    drawingModeMenu = hud.drawingModeMenu;
    playOptionsMenu = hud.playOptionMenu;
    clearDrawingButton = hud.clearDrawingButton;
}

void LocalPlayer::PlayLevelState::Startup() {
    // Each run draws its chance and steps its physics from its own start, however long the island,
    // the menus and the setting up before it ran, so that a level set up alike rolls alike.
    Random::Reseed("Super Collider");
    Time::RestartPhysicsSteps();
    const Ref<SceneEnvironment> environment = gameManager->sceneEnvironment;
    if (environment) {
        // Trails of a stopped run stay on screen while the player edits. They go now, before the
        // new run draws its own.
        for (const Ref<BallMotionTrail>& trail : environment->GetAll<BallMotionTrail>())
            Destroy(trail->GetObject());
        const Ref<SuperCollierTemplateManager> templates = SuperCollierTemplateManager::Instance();
        // This list is fixed for the whole run; `OnFrame` judges speed and bounds by it and skips
        // entries that have since become empty.
        balls = environment->GetActive<Character>();
        for (const Ref<Character>& ball : balls) {
            // Without a trail template the balls leave no trail, but their collisions are still
            // listened for.
            if (templates && templates->BallMotionTrailTemplate) {
                const auto trail = Instantiate<BallMotionTrail>(templates->BallMotionTrailTemplate,
                                                                environment->GetObject());
                // The trail needs its ball and colour before `SetStarted` sets it going.
                trail->ballTransform = ball->GetObject();
                trail->lineColor = player->MotionTrailLineColor();
                trail->SetStarted();
            }
            ball->onCharacterCollided.Add(this, &PlayLevelState::OnCharacterCollided);
        }
        // The run starts after every ball has its handler, so that even an immediate contact is
        // heard.
        environment->StartRun();
    }
    playOptionsMenu->SetInteractionEnabled(false);
    playOptionsMenu->AnimateOut(0);
    drawingModeMenu->SetInteractionEnabled(false);
    drawingModeMenu->AnimateOut(0);
    clearDrawingButton->SetInteractionEnabled(false);
    clearDrawingButton->AnimateOut(0);
    playOptionsMenu->stopButton->onPressed.Add(this, &PlayLevelState::OnStopPressed);
    gameManager->onSimulationStarted();
}

// Each ball has its own handler, so one meeting may be reported from both sides. Taking the
// handlers off as the state ends keeps a further report from starting the collision scene again.
void LocalPlayer::PlayLevelState::Shutdown() {
    if (gameManager && gameManager->sceneEnvironment) {
        for (const Ref<Character>& ball : gameManager->sceneEnvironment->GetAll<Character>())
            ball->onCharacterCollided.Remove(this, &PlayLevelState::OnCharacterCollided);
    }
    if (playOptionsMenu && playOptionsMenu->stopButton)
        playOptionsMenu->stopButton->onPressed.Remove(this, &PlayLevelState::OnStopPressed);
}

// Works in two steps that share `passedTime`: first it waits for a reason to bring back the stop
// button, then for the moment to make it pulse. Balls that settle after 1.5 seconds give the
// button at 1.5 and the pulse at about 4.5.
void LocalPlayer::PlayLevelState::OnFrame() {
    if (hasEnded)
        return;
    passedTime += Time::UnscaledDelta();
    if (!isWaitingEnd) {
        // Two balls at 0.4 and 0.5 add up to 0.9 and count as resting, while two at 0.6 add up to
        // 1.2 and do not. With no balls the sum is 0, so the button returns as soon as the
        // earliest time has passed.
        float speed = 0;
        bool allWithinBounds = true;
        for (const Ref<Character>& ball : balls) {
            if (!ball)
                continue;
            speed += ball->Velocity();
            allWithinBounds &= ball->isWithinBounds;
        }
        // The earliest time matters because balls that have only just been released are still slow
        // and would pass for resting. After that, one ball out of bounds or a run of over 5
        // seconds is enough.
        if (passedTime > StopButtonEarliest &&
            (speed <= RestingSpeed || !allWithinBounds || passedTime > StopButtonLatest)) {
            isWaitingEnd = true;
            // The clock starts again from zero, since `waitTime` counts from here and not from the
            // start of the run.
            passedTime = 0;
            playOptionsMenu->SetMode(PlayOptionMode::PLAYING, true);
            playOptionsMenu->SetInteractionEnabled(true);
            playOptionsMenu->AnimateIn(0);
        }
        return;
    }
    if (passedTime >= waitTime) {
        // This ends only the watching. The state itself stays until the player presses stop or the
        // balls collide.
        hasEnded = true;
        playOptionsMenu->stopButton->PlayScalePulse();
    }
}

void LocalPlayer::PlayLevelState::OnCharacterCollided(const Contact2D& collision) {
    // A contact without points gives no place for the smash, so it is ignored and the run goes on.
    if (collision.points.empty())
        return;
    const Vector2 point = collision.points.front().point;
    // The point is written by the callback that runs before `Startup`, which needs it to place the
    // message, the effects and the camera.
    player->SetState<BallCollisionState>(
        [point](BallCollisionState& state) { state.collisionPoint = point; });
}

// Undoes what `Startup` did to the HUD: the three menus come back enabled and in their editing
// modes, and the pulse stops.
void LocalPlayer::PlayLevelState::OnStopPressed() {
    playOptionsMenu->SetMode(PlayOptionMode::EDIT, true);
    playOptionsMenu->SetInteractionEnabled(true);
    playOptionsMenu->AnimateIn(0);
    drawingModeMenu->SetMode(DrawPathMode::CREATE, true);
    drawingModeMenu->SetInteractionEnabled(true);
    drawingModeMenu->AnimateIn(0);
    clearDrawingButton->SetInteractionEnabled(true);
    clearDrawingButton->AnimateIn(0);
    playOptionsMenu->stopButton->StopScalePulse();
    // The trails are finished and kept, so the player can see the last paths while changing the
    // level; the next run destroys them.
    if (gameManager->sceneEnvironment) {
        for (const Ref<BallMotionTrail>& trail :
             gameManager->sceneEnvironment->GetAll<BallMotionTrail>()) {
            trail->SetEnded();
            trail->SetAllPointsToPersistant();
        }
    }
    // Changing the state removes this component, and its `gameManager` member with it, so a local
    // reference is kept for the last call. Listeners then hear of the end with the setup state
    // already in place.
    const Ref<SuperColliderGameManager> manager = gameManager;
    player->SetState<SetupLevelState>();
    manager->onSimulationEnded();
}

void LocalPlayer::BallCollisionState::Startup() {
    SuperColliderGameManager& manager = *gameManager;
    if (manager.sceneEnvironment) {
        for (const Ref<Character>& ball : manager.sceneEnvironment->GetActive<Character>()) {
            ball->PlayHighlight(0.1f, 0.4f);
            ball->SetAngle(0);
        }
    }
    if (manager.audioPlayer)
        manager.audioPlayer->PlayAudio(
            fmt::format("ball collide {}", Dudu::SoundChance::GetRange(1, 2)), 1.5f);
    SuperColliderHud& hud = *manager.hud;
    const Ref<Camera> camera = Camera::Main();
    if (camera) {
        const Ref<Canvas> canvas = hud.GetComponentInParent<Canvas>();
        const Vector2 screen =
            ScreenPoints::FromWorld({collisionPoint.x, collisionPoint.y, 0}, camera);
        const float scale = canvas ? canvas->GetScaleFactor() : 1;
        const float y = screen.y / scale;
        const float halfHeight = float(Screen::GetHeight()) / scale * 0.5f;
        const float messageY =
            y >= SmashOffset ? y - halfHeight - SmashOffset : y - halfHeight + SmashOffset;
        hud.ShowSmashMessage({0, messageY, 0});
    }
    hud.playOptionMenu->AnimateOut(0);
    const Ref<SuperCollierTemplateManager> templates = SuperCollierTemplateManager::Instance();
    const Ref<SceneObject> environment =
        manager.sceneEnvironment ? manager.sceneEnvironment->GetObject() : Ref<SceneObject>();
    const Vector3 point{collisionPoint.x, collisionPoint.y, 0};
    if (templates) {
        // The mark and the stars are placed under the environment, and the mark's background takes
        // the colour of the trails. The shockwave further down is given no parent.
        if (templates->CollisionImpactMarkTemplate) {
            const Ref<SceneObject> mark = Instantiate(templates->CollisionImpactMarkTemplate, point,
                                                      Quaternion::Identity, environment);
            if (const Ref<SmashImpactMark> impact = mark->GetComponent<SmashImpactMark>())
                impact->SetBackgroundColor(player->MotionTrailLineColor());
        }
        if (templates->StarEffectTemplate)
            Instantiate(templates->StarEffectTemplate, point, Quaternion::Identity, environment);
    }
    if (manager.gameCamera)
        manager.gameCamera->AddShake(0.2f, 0.2f, true, false);
    if (templates && templates->ShockwaveEffectTemplate)
        Instantiate(templates->ShockwaveEffectTemplate, point, Quaternion::Identity);
    // The slow motion is added to the manager's object, not the player's, so replacing this state
    // does not take it away.
    const Ref<SlowMoCollisionBehaviour> slowMotion =
        manager.GetObject()->AddComponent<SlowMoCollisionBehaviour>();
    slowMotion->duration = 0.1f;
    slowMotion->startTimescale = 0.3f;
    slowMotion->targetTimeScale = 0.05f;
    // The camera heads for the meeting point, keeping its usual offset but 30 further along z:
    // with an offset of (0, 1, -50), a meeting at (4, 2) sends it to (4, 3, -20).
    if (manager.gameCamera) {
        const Vector3 offset = manager.gameCamera->screenOffset;
        manager.gameCamera->MoveToPosition(
            {collisionPoint.x + offset.x, collisionPoint.y + offset.y, offset.z + 30});
    }
    if (manager.sceneEnvironment) {
        for (const Ref<BallMotionTrail>& trail :
             manager.sceneEnvironment->GetActive<BallMotionTrail>()) {
            trail->SetEnded();
            trail->SetAllPointsToPersistant();
        }
        for (const Ref<ISceneAnimator>& animator :
             manager.sceneEnvironment->GetActive<ISceneAnimator>())
            animator->SetAnimationPaused();
    }
    // Told last, so listeners find the effects made, the trails ended and the animators paused.
    manager.onBallCollision();
}

void LocalPlayer::BallCollisionState::OnFrame() {
    // Unscaled time is needed because the slow motion runs meanwhile: at a time scale of 0.05, two
    // scaled seconds would last 40 real ones.
    passedTime += Time::UnscaledDelta();
    if (passedTime > PassedAfter)
        player->SetState<LevelPassedState>();
}

void LocalPlayer::LevelPassedState::Startup() {
    if (const Ref<SceneEnvironment> environment = gameManager->sceneEnvironment) {
        // Each piece is made kinematic so that forces no longer move it, and its velocities are
        // cleared because a kinematic body would keep drifting with them. A car also has its motor
        // set to zero.
        for (const Ref<IScenePhysicsObject>& piece : environment->GetAll<IScenePhysicsObject>()) {
            piece->SetBodyAsKinematic();
            piece->ClearVelocity();
            piece->ClearAngularVelocity();
            if (const Ref<Car> car = piece.As<Car>())
                car->SetMotorSpeed(0);
        }
    }
    Dudu::ComponentExtensions::RemoveComponents<GameTimeSpeedBehaviour>(gameManager);
    // A tutorial level reaches this state too, but does not mark the session as completed.
    if (!gameManager->levelData.isTutorial)
        gameManager->sessionData.isCompleted = true;
}

}
