/*
 * Decides which camera is seen and carries the game through its intro, penalty and game-over
 * sequences. The controller switches cameras and sets an animator trigger; key frames in the clip
 * call the small receiver scripts, which call the controller back to take the next step or to tell
 * Grimbo and the game. A sequence therefore moves on by its clips rather than by a state kept
 * here, and which camera objects are active is what tells the stages apart. Most references are
 * tested before use, so a scene without one of them skips that step.
 */
#include "minigames/arcade_runners/haunted_house/cameras.h"
#include "minigames/arcade_runners/haunted_house/sound_manager.h"

#include "engine/animation/animator/animator.h"
#include "engine/animation/tween/tween.h"
#include "engine/render/camera.h"
#include "engine/render/camera/camera_effect.h"
#include "minigames/arcade_runners/haunted_house/game_controller.h"
#include "minigames/arcade_runners/haunted_house/grimbo.h"
#include "minigames/arcade_runners/haunted_house/ui_canvas.h"
#include "minigames/framework/util/if_present.h"

LUM_DESCRIBE(ArcadeRunners::HauntedHouse::CameraControllerScript, Engine::Behaviour,
             Fields(StaticCamera, ZoomCamera, IntroCamera, EndCamera, penaltyZoomAnimator,
                    EndZoomAnimator, grimboScript, UICanvas, GhostHolder, mangaColor),
             Methods(ResetCameras, FadeEndCamera))
LUM_DESCRIBE(ArcadeRunners::HauntedHouse::GhostScript, Engine::Behaviour, Fields(ghostHolder),
             Methods(EnterGhost))
LUM_DESCRIBE(ArcadeRunners::HauntedHouse::IntroCameraScript, Engine::Behaviour,
             Fields(cameraController, grimbo),
             Methods(ZoomToGrimboReachedEnd, ZoomToCoffinReachedEnd, ZoomToBaseReachedEnd))
LUM_DESCRIBE(ArcadeRunners::HauntedHouse::PenaltyZoomCameraScript, Engine::Behaviour,
             Fields(cameraController, grimbo), Methods(ZoomInReachedEnd, ZoomOutReachedEnd))
LUM_DESCRIBE(ArcadeRunners::HauntedHouse::EndCameraScript, Engine::Behaviour,
             Fields(cameraController, Ghost),
             Methods(ZoomInReachedEnd, ActivateGhost, FadeEndCamera, MoveToGrimboReachedEnd))

namespace ArcadeRunners::HauntedHouse {
namespace {

/// The avatar is presented this long after the intro camera starts back.
constexpr float PresentDelay = 1;
constexpr float GhostGrowSeconds = 0.3f;
constexpr float PlayingSongVolume = 0.5f;
// For the penalty presentation and the game-over sequence; ZoomOutOfScene fades the song back to
// PlayingSongVolume.
constexpr float QuietSongVolume = 0.1f;

// Switches the whole object, not just the camera component, so an animator on the same object
// stops with it.
void TurnOn(const Ref<Camera>& camera, bool on) {
    if (camera)
        camera->GetObject()->SetActive(on);
}

// Adds the effects component the first time it is asked for. A null camera gives null, so callers
// test the camera before they use the result.
Ref<ScreenEffects> EffectsOf(const Ref<Camera>& camera) {
    return camera ? camera->GetObject()->GetOrAddComponent<ScreenEffects>() : nullptr;
}

}

void CameraControllerScript::OnStart() {
    // Unlike the other two animators, this one is not a described field but is taken from the
    // intro camera. ResetCameras uses it, so it has to be found first.
    if (IntroCamera)
        IntroAnimator = IntroCamera->GetComponent<Animator>();
    ResetCameras();
}

// Skips an animator whose object is off, as the camera objects are for much of the game.
void CameraControllerScript::Play(const Ref<Animator>& animator, const std::string& state) {
    if (animator && animator->GetObject()->IsActive())
        animator->Play(state);
}

// The idle states are played before the cameras go off, because Play passes over an inactive
// object. The fixed camera comes on first, so there is a view throughout.
void CameraControllerScript::ResetCameras() {
    TurnOn(StaticCamera, true);
    Play(IntroAnimator, "IntroCamIdle");
    Play(penaltyZoomAnimator, "PenaltyZoomIdle");
    Play(EndZoomAnimator, "EndZoomIdle");
    TurnOn(ZoomCamera, false);
    TurnOn(IntroCamera, false);
    TurnOn(EndCamera, false);
}

// The new camera comes on before the old one goes off, so no moment is left without a view. The
// two must differ: the same camera given twice would end up off. Either may be null.
void CameraControllerScript::SwitchToCameraFromCamera(const Ref<Camera>& to,
                                                      const Ref<Camera>& from) {
    TurnOn(to, true);
    TurnOn(from, false);
}

void CameraControllerScript::ActivateEndZoomCamera(bool active) {
    if (EndCamera)
        EndCamera->GetObject()->SetActive(active);
}

// First leg of the intro. The animator sits on the intro camera, so the camera is switched on
// before the trigger is set. The clip's end comes back through IntroReachedGrimbo.
void CameraControllerScript::IntroCamZoomToGrimbo() {
    if (UICanvas)
        UICanvas->ShowGameUI(false);
    SwitchToCameraFromCamera(IntroCamera, StaticCamera);
    Dudu::IfPresent::SetTrigger(IntroAnimator, "ZoomToGrimbo");
}

void CameraControllerScript::IntroCamZooomToCoffin() {
    Dudu::IfPresent::SetTrigger(IntroAnimator, "ZoomToCoffin");
}

// Last leg of the intro. The avatar is presented by a timer that runs beside the clip, while the
// clip's own end leads to IntroDonePlaying.
void CameraControllerScript::IntroCamZoomToBase() {
    if (const Ref<GameController> game = GameController::Current())
        Dudu::IfPresent::SetTrigger(game->GetCoffinAnimation(), "shake2");
    SoundManagerScript::Play(SoundManagerScript::List::Anims, 2);
    Dudu::IfPresent::SetTrigger(IntroAnimator, "ZoomToBase");
    CallLater(PresentDelay, {this, &CameraControllerScript::PresentAvatar});
}

void CameraControllerScript::PresentAvatar() {
    // The game is looked up afresh, since a second has passed since the timer was set.
    if (const Ref<GameController> game = GameController::Current())
        game->PresentAvatarOnGameStart();
}

// The game's intro flag and Grimbo's intro are both ended before RestartGame, which starts the
// next level and sends Grimbo on patrol.
void CameraControllerScript::IntroDonePlaying() {
    if (const Ref<GameController> game = GameController::Current())
        game->SetIntroRunning(false);
    if (grimboScript)
        grimboScript->EndIntro();
    if (UICanvas)
        UICanvas->ShowGameUI(true);
    RestartGame(IntroCamera);
}

// Shared end of the intro and of a penalty presentation. The argument is the camera to leave: the
// intro camera in the first case, the zoom camera in the second. Grimbo is back on patrol before
// the level starts.
void CameraControllerScript::RestartGame(Ref<Camera> camera) {
    SwitchToCameraFromCamera(StaticCamera, camera);
    if (grimboScript)
        grimboScript->ReturnToPatrol();
    if (const Ref<GameController> game = GameController::Current())
        game->StartNextLevel();
}

// The zoom camera is on before its trigger is set. The end of the clip reaches Grimbo through
// CameraFinishedZooming.
void CameraControllerScript::ZoomIntoScene() {
    if (const Ref<SoundManagerScript> sounds = SoundManagerScript::Current())
        sounds->FadeBackgroundSongRelative(0, QuietSongVolume);
    SwitchToCameraFromCamera(ZoomCamera, StaticCamera);
    Dudu::IfPresent::SetTrigger(penaltyZoomAnimator, "ZoomIntoGrimbo");
    if (UICanvas)
        UICanvas->ShowGameUI(false);
}

// After ZoomIntoScene the fixed camera is off, so the trigger is set and the zoom camera stays in
// view while its clip flies back. The fixed camera returns only at that clip's end, when
// ZoomOutReachedEnd calls RestartGame.
void CameraControllerScript::ZoomOutOfScene() {
    if (const Ref<SoundManagerScript> sounds = SoundManagerScript::Current())
        sounds->FadeBackgroundSongRelative(0, PlayingSongVolume);
    if (StaticCamera && StaticCamera->GetObject()->IsActive())
        SwitchToCameraFromCamera(ZoomCamera, StaticCamera);
    else
        Dudu::IfPresent::SetTrigger(penaltyZoomAnimator, "ZoomOutOfGrimbo");
    if (UICanvas)
        UICanvas->ShowGameUI(true);
}

void CameraControllerScript::CameraFinishedZooming() {
    if (grimboScript)
        grimboScript->ZoomArrived();
}

void CameraControllerScript::ShockwaveHit(Vector3 avatarPosition) {
    if (!StaticCamera)
        return;
    const Vector3 screen = StaticCamera->WorldToScreenPoint(avatarPosition);
    const Vector2 size = Screen::GetSize();
    // The effect takes its centre as fractions of the screen: an avatar at pixel (960, 270) of a
    // 1920 by 1080 screen gives (0.5, 0.25).
    EffectsOf(StaticCamera)->Shockwave({screen.x / size.x, screen.y / size.y}, 1, 0.5f);
}

void CameraControllerScript::GlorpSplash() {
    if (StaticCamera)
        EffectsOf(StaticCamera)->Splash(Color::FromRgb(0x6CCB3C), 2, 0.5f);
}

void CameraControllerScript::GlorpCameraFX(bool bloodOn) {
    if (StaticCamera)
        EffectsOf(StaticCamera)->SetDizzy(bloodOn);
}

// Starts the game-over sequence, which then runs on key frames: the zoom's end sets GoToGrimbo,
// and the end of that move lets Grimbo comment. The ghost enters on a key frame of its own.
void CameraControllerScript::StartEndCameraZoom() {
    if (UICanvas)
        UICanvas->ShowGameUI(false);
    if (EndCamera && !EndCamera->GetObject()->IsActiveSelf())
        EndCamera->GetObject()->SetActive(true);
    SwitchToCameraFromCamera(EndCamera, StaticCamera);
    if (EndCamera) {
        // The effects belong to the end camera because it is the one now in view; on the fixed
        // camera, just switched off, they would not be seen.
        const Ref<ScreenEffects> effects = EffectsOf(EndCamera);
        effects->Shake(3, 15, 2);
        effects->Flash({0.5f, 0.5f}, 2, 15, mangaColor);
    }
    if (EndZoomAnimator) {
        EndZoomAnimator->ResetTrigger("StartEndZoom");
        EndZoomAnimator->SetTrigger("StartEndZoom");
    }
    SoundManagerScript::Play(SoundManagerScript::List::Ghost, 0);
    if (const Ref<SoundManagerScript> sounds = SoundManagerScript::Current())
        sounds->FadeBackgroundSongRelative(0, QuietSongVolume);
}

void CameraControllerScript::EndGameCameraFinishedZooming() {
    Dudu::IfPresent::SetTrigger(EndZoomAnimator, "GoToGrimbo");
}

void CameraControllerScript::EndGameActivateGrimbo() {
    if (grimboScript)
        grimboScript->PlayGrimboGameOverComment();
}

// The ghost is hidden and the return to idle is set while the end camera is still on; only then
// does the view go back to the room.
void CameraControllerScript::SwitchToStaticFromGameOver() {
    if (GhostHolder)
        GhostHolder->SetActive(false);
    Dudu::IfPresent::SetTrigger(EndZoomAnimator, "ReturnToIdle");
    SwitchToCameraFromCamera(StaticCamera, EndCamera);
}

void CameraControllerScript::IntroReachedGrimbo() {
    if (grimboScript)
        grimboScript->IntroCameraArrived();
}

// The coffin shakes and sounds as the camera arrives, and Grimbo is told last. IntroCamZoomToBase
// uses the second shake and the second sound of the pair.
void CameraControllerScript::IntroReachedCoffin() {
    if (const Ref<GameController> game = GameController::Current())
        Dudu::IfPresent::SetTrigger(game->GetCoffinAnimation(), "shake1");
    SoundManagerScript::Play(SoundManagerScript::List::Anims, 1);
    if (grimboScript)
        grimboScript->IntroCoffinShown();
}

// Grows the ghost from nothing to the size it had. That size is read before the scale is set to
// zero, since it is the tween's target.
void GhostScript::EnterGhost() {
    if (!ghostHolder)
        return;
    ghostHolder->SetActive(true);
    const Vector3 size = GetObject()->GetLocalScale();
    GetObject()->SetLocalScale({});
    Tween::Scale(GetObject(), size, GhostGrowSeconds).SetEase(Ease::OutQuad);
}

void IntroCameraScript::ZoomToGrimboReachedEnd() {
    if (cameraController)
        cameraController->IntroReachedGrimbo();
}

void IntroCameraScript::ZoomToCoffinReachedEnd() {
    if (cameraController)
        cameraController->IntroReachedCoffin();
}

// The end of the intro's last clip, and so the point where the first level starts.
void IntroCameraScript::ZoomToBaseReachedEnd() {
    if (cameraController)
        cameraController->IntroDonePlaying();
}

void PenaltyZoomCameraScript::ZoomInReachedEnd() {
    if (cameraController)
        cameraController->CameraFinishedZooming();
}

// Hands over the zoom camera as the one to leave, so RestartGame turns it off, brings back the
// fixed view and starts the next level.
void PenaltyZoomCameraScript::ZoomOutReachedEnd() {
    if (cameraController)
        cameraController->RestartGame(cameraController->GetZoomCamera());
}

void EndCameraScript::ZoomInReachedEnd() {
    if (cameraController)
        cameraController->EndGameCameraFinishedZooming();
}

// Goes straight to the ghost, without the controller.
void EndCameraScript::ActivateGhost() {
    if (Ghost)
        Ghost->EnterGhost();
}

void EndCameraScript::FadeEndCamera() {
    if (cameraController)
        cameraController->FadeEndCamera();
}

void EndCameraScript::MoveToGrimboReachedEnd() {
    if (cameraController)
        cameraController->EndGameActivateGrimbo();
}

}
