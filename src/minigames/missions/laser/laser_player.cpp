/*
 * Takes the droid through a room by way of states on Player. The start state rides the lift up,
 * flies the camera in and makes one step before handing over to the active state, which turns keys
 * and swipes into Player::Move calls and reports a droid lost off the screen. Respawning puts the
 * droid and the room's hazards back and returns to play on its next frame; data upload leads on to
 * victory, which completes the room. The states share player->character, which a respawn replaces,
 * so they read it afresh on entry.
 */
#include "minigames/missions/laser/laser_player.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "minigames/framework/effects/black_fader.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/missions/hub/vantrix_minigame.h"
#include "minigames/missions/laser/laser_camera.h"
#include "minigames/missions/laser/laser_droid.h"
#include "minigames/missions/laser/laser_game_manager.h"
#include "minigames/missions/laser/laser_hud.h"
#include "minigames/missions/laser/laser_rooms.h"

LUM_DESCRIBE(Dudu::MissionLaser::PlayerState, Engine::Behaviour)
LUM_DESCRIBE(Dudu::MissionLaser::PlayerStartLevelState, Dudu::MissionLaser::PlayerState)
LUM_DESCRIBE(Dudu::MissionLaser::PlayerActiveState, Dudu::MissionLaser::PlayerState,
             Fields(minMoveDistance),
             Watched(lastTouchPosition, startTouchPosition, touchInvalidCount, passedTime,
                     isTouchHeld))
LUM_DESCRIBE(Dudu::MissionLaser::PlayerRespawnState, Dudu::MissionLaser::PlayerState)
LUM_DESCRIBE(Dudu::MissionLaser::PlayerDataUploadState, Dudu::MissionLaser::PlayerState)
LUM_DESCRIBE(Dudu::MissionLaser::PlayerVictoryState, Dudu::MissionLaser::PlayerState)
LUM_DESCRIBE(Dudu::MissionLaser::Player, Engine::Behaviour,
             Fields(characterType, branchType, canAutoStart, spawnTransform),
             Watched(character, canShowMovementHelpMessage))

namespace Dudu::MissionLaser {

namespace {

namespace VantrixPlayerUtil = Vantrix::VantrixPlayerUtil;

constexpr float LiftWait = 1.5f;
constexpr Vector3 CloseUpPlace{1.7f, 4.2f, -6.7f};
constexpr Vector3 CloseUpTurn{28, -12, 0};
constexpr float CloseUpFov = 35;
constexpr float CloseUpLookFov = 40;
constexpr float CloseUpSpeed = 2;
constexpr float FlyInPositionSpeed = 20;
constexpr float FlyInRotationSpeed = 20;
constexpr float FlyInFovSpeed = 30;
constexpr float FloorLightFadeSeconds = 0.3f;
constexpr float GlossDuringEntry = 0.2f;
constexpr float GlossRiseFrom = 0.3f;
constexpr float GlossRiseSeconds = 0.3f;
constexpr float GlossAtVictory = 0.15f;
const Color EntryShadow = Color::FromRgb(0x666666, 0.6f);
const Color PlayShadow = Color::FromRgb(0x006A3F, 0.6f);
constexpr Vector3 VictoryPlace{-0.3f, 2.7f, -5.6f};
constexpr Vector3 VictoryLookPlace{0.3f, 2.7f, -5.6f};
constexpr Vector3 VictoryTurn{28, -4, 0};
constexpr float VictoryFov = 40;
constexpr float VictoryLookFov = 35;
constexpr float BaseSwipe = 15;
// In screen units: the life is lost once the droid's projected y drops below this.
constexpr float LostMargin = 100;
constexpr float HelpAfterSeconds = 5;
constexpr int TapsBeforeHelp = 4;
constexpr float RespawnFadeDelay = 0.2f;
constexpr float RespawnFadeSeconds = 1;
constexpr std::string_view HelpText = "Swipe to move the droid in this direction";

// Empty when there is no manager. Callers test for that, which lets a room run without one.
Ref<MissionLaserGameManager> Manager() {
    return MissionLaserGameManager::IsAvailable() ? MissionLaserGameManager::Instance()
                                                  : Ref<MissionLaserGameManager>();
}

void CoverAndFade(MissionLaserGameManager& manager, float delay, float seconds) {
    const auto fader = Instantiate<BlackFader>(manager.BlackFaderTemplate, manager.canvasTransform);
    // The fader removes its own object when the fade ends, so callers need not keep it.
    fader->FadeOut(delay, seconds, {fader, [fader] { Destroy(fader->GetObject()); }});
}

}

// The value stays on the material after the state that set it has ended, which is why the start
// and victory states put it back to 1 on leaving.
void SetFloorGloss(float amount) {
    if (const Ref<MissionLaserGameManager> manager = Manager()) {
        if (manager->floorTileMaterial)
            manager->floorTileMaterial->SetFloat("_GlossAmount", amount);
    }
}

void PlayerState::OnCreate() {
    player = GetComponent<Player>();
}

void PlayerStartLevelState::Startup() {
    const Ref<Character> droid = player->character;
    droid->SetState<CharacterIdleState>();
    droid->floorLights->SetAlpha(0);
    SetFloorGloss(GlossDuringEntry);
    const Ref<SceneObject> body = droid->currentTransform;
    // Worked out from the body's pose before it is moved onto the lift below; doing this after the
    // move would give a different close-up.
    const Vector3 closeUp = body->TransformPoint(CloseUpPlace);
    const Quaternion turn = body->GetRotation() * Quaternion::Euler(CloseUpTurn);
    const Ref<GameCamera> camera = FindComponent<GameCamera>();
    camera->SetPosition(closeUp, turn, CloseUpFov);
    camera->LookAtTarget(closeUp + Vector3::Up * 0.8f, body, CloseUpLookFov, CloseUpSpeed,
                         CloseUpSpeed, CloseUpSpeed);
    droid->shadow->SetColor(EntryShadow);
    const Ref<EnterLevelElevator> lift = FindComponent<EnterLevelElevator>();
    // Parented to the lift's floor, at its origin and turned half round, so the droid is carried
    // up with it.
    body->SetParent(lift->floor, false);
    body->SetLocalPosition({});
    body->SetLocalEulerAngles({0, 180, 0});
    // Kept so that Shutdown can stop the wait; otherwise the lift could start after the state has
    // been left.
    m_WaitRoutine =
        ComponentExtensions::DelayAction(this, LiftWait, {this, &PlayerStartLevelState::RideLift});
}

void PlayerStartLevelState::RideLift() {
    const Ref<EnterLevelElevator> lift = FindComponent<EnterLevelElevator>();
    // Hooked up before the lift moves, so its arrival cannot be missed.
    lift->onMoveComplete = {this, &PlayerStartLevelState::OnLiftArrived};
    lift->PlayMoveLiftUp();
}

void PlayerStartLevelState::OnLiftArrived() {
    const Ref<Character> droid = player->character;
    // Taken off the lift first, then set at floor height for the walk.
    droid->currentTransform->SetParent({}, true);
    droid->SnapToFloorPosition();
    const Ref<GameCamera> camera = FindComponent<GameCamera>();
    // Aims at where the camera belongs after the first step: the extra Forward matches the one
    // unit moved below. With the droid at z 4 and a zOffset of -6, z is -1 before the follow
    // offset is added.
    m_CameraTarget = Vector3{camera->originPosition.x, camera->originPosition.y,
                             droid->currentTransform->GetPosition().z + camera->zOffset} +
                     camera->FollowOffsetDelta() + Vector3::Forward;
    camera->MoveTo(m_CameraTarget, camera->originRotation, camera->originFov, FlyInPositionSpeed,
                   FlyInRotationSpeed, FlyInFovSpeed);
    if (const Ref<MissionLaserGameManager> manager = Manager()) {
        auto gloss = MakeMotion<NumberMotion>({GlossRiseSeconds, Linear::easeNone});
        gloss->SetParameters(GlossRiseFrom, 1);
        gloss->onApply.Add(manager, [](float value) { SetFloorGloss(value); });
        // Runs on the manager's MotionManager rather than on this state, raising the gloss from
        // 0.3 to 1 in 0.3 seconds.
        manager->GetOrAddComponent<MotionManager>()->Add(gloss);
    }
    droid->shadow->TransitionShadowColor(PlayShadow);
    // Play begins only through this callback. Move drops the callback if the droid is already
    // moving or may not move, so the droid must be free here.
    player->Move(Vector3::Forward, 1, {this, &PlayerStartLevelState::OnFirstStep});
}

void PlayerStartLevelState::OnFirstStep() {
    const Ref<GameCamera> camera = FindComponent<GameCamera>();
    // Places the camera exactly on its target, even if the flight has not quite got there, before
    // the active state starts following.
    camera->SetPosition(m_CameraTarget, camera->originRotation, camera->originFov);
    player->character->floorLights->FadeIn(FloorLightFadeSeconds);
    player->SetState<PlayerActiveState>();
}

void PlayerStartLevelState::Shutdown() {
    m_WaitRoutine.Stop();
    SetFloorGloss(1);
}

void PlayerActiveState::OnCreate() {
    // Must come first: it sets player, which is used below.
    PlayerState::OnCreate();
    hud = FindComponent<MissionLaserHud>();
    // Never less than 15, but grows with the screen: a ratio of 2 asks for 30, a ratio of 0.5
    // still for 15.
    minMoveDistance = std::max(BaseSwipe, BaseSwipe * GameUtil::GetScreenScaleXRatio());
    if (player->character)
        player->character->SetState<CharacterIdleState>();
    mainCamera = Camera::Main();
}

void PlayerActiveState::Startup() {
    if (const Ref<GameCamera> camera = FindComponent<GameCamera>())
        camera->FollowTarget(player->character->currentTransform);
}

void PlayerActiveState::OnFrame() {
    passedTime += Time::Delta();
    ReadKeys();
    if (Input::IsTouchSupported())
        ReadTouches();
    if (const Ref<MissionLaserGameManager> manager = Manager(); manager && player->character) {
        const Vector3 point =
            mainCamera->WorldToScreenPoint(player->character->currentTransform->GetPosition());
        if (point.y < LostMargin) {
            manager->onLifeLost();
            // Leaves at once, so no help is shown in the frame that loses the life.
            return;
        }
    }
    // True on every later frame too; canShowMovementHelpMessage keeps the help from being added
    // again.
    if (passedTime > HelpAfterSeconds)
        ShowInteractionHelpMessage();
}

void PlayerActiveState::ReadKeys() {
    // The order is the priority: the first key found pressed wins, and a frame makes one move at
    // most.
    static constexpr std::array<std::pair<Key, Vector3>, 8> Keys{{
        {Key::Left, Vector3::Left},
        {Key::A, Vector3::Left},
        {Key::Right, Vector3::Right},
        {Key::D, Vector3::Right},
        {Key::Up, Vector3::Forward},
        {Key::W, Vector3::Forward},
        {Key::Down, Vector3::Back},
        {Key::S, Vector3::Back},
    }};
    for (const auto& [key, direction] : Keys) {
        if (Input::WasPressed(key)) {
            MoveInDirection(direction);
            return;
        }
    }
}

// Follows the first touch only. A swipe is settled as soon as it is long enough, without waiting
// for the finger to lift; a shorter one is settled once no touches are left.
void PlayerActiveState::ReadTouches() {
    const std::span<const Touch> touches = Input::GetTouches();
    if (touches.empty()) {
        if (isTouchHeld)
            HandleTouchMoved();
        return;
    }
    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Began) {
        // HandleTouchMoved clears isTouchHeld, so a finger that stays down after a swipe makes no
        // second move until a new touch begins.
        if (!isTouchHeld) {
            startTouchPosition = lastTouchPosition = touch.position;
            isTouchHeld = true;
        }
    } else if (touch.phase == TouchPhase::Moved) {
        lastTouchPosition = touch.position;
        if (isTouchHeld && Vector2::Distance(touch.position, startTouchPosition) >= minMoveDistance)
            HandleTouchMoved();
    }
}

// Rounds to the nearest 45 degrees, then gives each direction two of the eight steps. The quarters
// are therefore turned about 22.5 degrees clockwise from the axes: 30 degrees rounds to 45 and is
// Forward, 20 rounds to 0 and is Right, -60 rounds to -45 and is also Right. Left takes 135 and
// both 180 and -180 through the default.
Vector3 PlayerActiveState::SwipeDirection(float degrees) {
    const int rounded = 45 * int(std::nearbyint(degrees / 45));
    switch (rounded) {
    case 45:
    case 90:
        return Vector3::Forward;
    case -90:
    case -135:
        return Vector3::Back;
    case -45:
    case 0:
        return Vector3::Right;
    default:
        return Vector3::Left;
    }
}

void PlayerActiveState::HandleTouchMoved() {
    isTouchHeld = false;
    const Vector2 swipe = lastTouchPosition - startTouchPosition;
    if (swipe.Length() < minMoveDistance) {
        // The fourth short touch in a row brings up the help and starts the count again; a proper
        // swipe also resets it.
        if (++touchInvalidCount == TapsBeforeHelp) {
            ShowInteractionHelpMessage();
            touchInvalidCount = 0;
        }
        return;
    }
    touchInvalidCount = 0;
    MoveInDirection(SwipeDirection(std::atan2(swipe.y, swipe.x) * Math::RadToDeg));
    if (infoMessage) {
        infoMessage->AnimateOut(0);
        infoMessage = {};
    }
}

void PlayerActiveState::MoveInDirection(Vector3 direction) {
    // A player who has moved needs no help for now, but nothing is saved, so the help can be
    // offered again when a later Player starts.
    player->canShowMovementHelpMessage = false;
    player->Move(direction, 1, {});
}

void PlayerActiveState::ShowInteractionHelpMessage() {
    if (!player->canShowMovementHelpMessage)
        return;
    infoMessage = hud->infoMessages->AddMessage(std::string(HelpText), 0);
    Vantrix::PlayerGameData& record = VantrixPlayerUtil::GetPlayer();
    // Recorded and saved as shown, so Player::OnStart does not offer it again.
    record.SetMessageShown(Vantrix::PlayerMessageNames::MISSION_LASER_MOVEMENT_HELP);
    VantrixPlayerUtil::SavePlayer(record);
    player->canShowMovementHelpMessage = false;
}

void PlayerRespawnState::Startup() {
    // The camera lets go before the old droid is destroyed below; the active state makes it follow
    // the new one.
    if (const Ref<GameCamera> camera = FindComponent<GameCamera>())
        camera->RemoveState();
    if (const Ref<MissionLaserGameManager> manager = Manager()) {
        const Ref<SceneObject> spawn = manager->RoomSpawnTransform();
        character = player->CreateCharacter(spawn->GetPosition(), spawn->GetRotation());
        // Both marks restart at the spawn point, so nothing is carried over from how far the old
        // droid got.
        character->minZ = character->furthestZ = spawn->GetPosition().z;
        // This also sets going again the lasers that Freeze had stopped.
        for (ISceneResettable* each :
             Vantrix::FindInterfaces<ISceneResettable>(*manager->environmentTransform))
            each->ResetToStart();
        CoverAndFade(*manager, RespawnFadeDelay, RespawnFadeSeconds);
        return;
    }
    // Without a manager the same droid is kept and reset, along with the first room found.
    character = player->character;
    if (character)
        character->ResetToStart();
    if (const Ref<Room> room = FindComponent<Room>()) {
        for (ISceneResettable* each : Vantrix::FindInterfaces<ISceneResettable>(*room->GetObject()))
            each->ResetToStart();
    }
}

// Hands over on the first frame rather than inside Startup, so the reset is finished before play
// starts.
void PlayerRespawnState::OnFrame() {
    player->SetState<PlayerActiveState>();
}

void PlayerDataUploadState::Startup() {
    const Ref<Character> droid = player->character;
    // A droid in mid-step finishes it first. The upload takes over the step's onComplete,
    // replacing any callback it had.
    if (!droid->isMoving) {
        StartUpload();
        return;
    }
    if (const Ref<CharacterMoveState> step = droid->GetStateAs<CharacterMoveState>())
        step->onComplete = {this, &PlayerDataUploadState::StartUpload};
}

void PlayerDataUploadState::StartUpload() {
    player->character->SetState<CharacterDataUploadState>([this](auto& upload) {
        // Captures player rather than this, so the callback does not depend on the upload state
        // still being there.
        upload.onComplete = {player, [player = player] { player->SetState<PlayerVictoryState>(); }};
    });
}

void PlayerVictoryState::Startup() {
    const Ref<MissionLaserGameManager> manager = Manager();
    SetFloorGloss(GlossAtVictory);
    const Ref<Character> droid = player->character;
    const Ref<SceneObject> body = droid->currentTransform;
    const Ref<GameCamera> camera = FindComponent<GameCamera>();
    // Comes before the camera is moved to the close-up, because ResetToOriginPosition returns to
    // this origin when the victory ends.
    camera->UpdateOriginPosition();
    camera->SetPosition(body->TransformPoint(VictoryPlace),
                        body->GetRotation() * Quaternion::Euler(VictoryTurn), VictoryFov);
    camera->LookAtTarget(body->TransformPoint(VictoryLookPlace), body, VictoryLookFov, 2, 5, 5);
    if (const Ref<CharacterVictoryState> victory = droid->SetState<CharacterVictoryState>()) {
        victory->onComplete.Add(camera, [camera] {
            SetFloorGloss(1);
            camera->ResetToOriginPosition();
        });
    }
    if (manager)
        manager->RoomCompleted();
}

void PlayerVictoryState::Shutdown() {
    // Covers leaving the state before the victory's own callback has restored the gloss.
    SetFloorGloss(1);
}

Ref<Character> Player::CreateCharacter(Vector3 position, Quaternion rotation) {
    if (character) {
        // The old droid's state ends first, so that nothing it started plays on.
        character->RemoveState();
        Destroy(character->GetObject());
    }
    const Ref<MissionLaserTemplateManager> templates = MissionLaserTemplateManager::Instance();
    const Ref<SceneObject> droid =
        Instantiate(templates->GetCharacterTemplate(characterType), position, rotation);
    character = droid->GetComponent<Character>();
    character->AddBadge(templates->GetBadgeTemplate(branchType));
    // The floor height is read from the new droid, so its pose is set again after creation: x and
    // z come from the position asked for, y from floorY.
    character->currentTransform->SetPose({position.x, character->floorY, position.z}, rotation);
    return character;
}

Ref<Character> Player::CreateCharacter() {
    return CreateCharacter(spawnTransform->GetPosition(), spawnTransform->GetRotation());
}

void Player::RemoveCharacter() {
    if (character) {
        character->RemoveState();
        Destroy(character->GetObject());
    }
    // Cleared so that later checks of character see that there is none.
    character = {};
}

void Player::Move(Vector3 direction, float distance, Action<> onComplete) {
    // A move asked for in mid-step is dropped, not queued, and its onComplete never runs.
    if (!character || character->isMoving || !character->canMove)
        return;
    character->SetState<CharacterMoveState>([&](auto& step) {
        step.moveDirection = direction;
        step.distance = distance;
        step.onComplete = std::move(onComplete);
    });
}

void Player::OnStart() {
    if (canAutoStart) {
        // A droid that already exists is kept. This path returns before the saved help record is
        // read.
        if (!character)
            CreateCharacter();
        character->SnapToFloorPosition();
        SetState<PlayerActiveState>();
        return;
    }
    canShowMovementHelpMessage = !VantrixPlayerUtil::GetPlayer().HasMessageShown(
        Vantrix::PlayerMessageNames::MISSION_LASER_MOVEMENT_HELP);
}

void Player::OnDestroy() {
    m_State.Remove();
}

void Player::Pause() {
    // Disabling the state rather than removing it keeps its fields, such as a half-made swipe or
    // the help timer, for Resume. With no state set, nothing happens.
    if (const Ref<PlayerState> state = m_State.Get())
        state->SetEnabled(false);
}

void Player::Resume() {
    if (const Ref<PlayerState> state = m_State.Get())
        state->SetEnabled(true);
}

}
