#pragma once

#include "engine/engine.h"

namespace Engine {
class Animator;
class Camera;
}

namespace ArcadeRunners::HauntedHouse {

using namespace Lumtree;

class GrimboCharacterScript;
class UICanvasScript;

/// The catching game's four cameras: the fixed one for play, and the intro, zoom and end cameras
/// whose clips carry the intro, Grimbo's penalty presentations and the game-over sequence. The
/// clips' key frames reach it through the receivers below, which move the game on.
class CameraControllerScript : public Behaviour {
public:
    void ResetCameras();
    static void SwitchToCameraFromCamera(const Ref<Camera>& to, const Ref<Camera>& from);
    void ActivateEndZoomCamera(bool active);
    void IntroCamZoomToGrimbo();
    void IntroCamZooomToCoffin();
    void IntroCamZoomToBase();
    void PresentAvatar();
    void IntroDonePlaying();
    void RestartGame(Ref<Camera> camera);
    void ZoomIntoScene();
    void ZoomOutOfScene();
    void CameraFinishedZooming();
    void ShockwaveHit(Vector3 avatarPosition);
    void GlorpSplash();
    void GlorpCameraFX(bool bloodOn);
    void StartEndCameraZoom();
    void FadeEndCamera() {}
    void EndGameCameraFinishedZooming();
    void EndGameActivateGrimbo();
    void SwitchToStaticFromGameOver();

    // For the receivers of the intro camera's clips.
    void IntroReachedGrimbo();
    void IntroReachedCoffin();
    Ref<Camera> GetZoomCamera() const { return ZoomCamera; }
    Ref<Camera> GetStaticCamera() const { return StaticCamera; }
    /// The room's own view is on, where the heads-up display belongs: the other cameras' flights
    /// put it away and bring it back themselves.
    bool IsOnTheRoom() const { return StaticCamera && StaticCamera->GetObject()->IsActive(); }

private:
    void OnStart() override;
    static void Play(const Ref<Animator>& animator, const std::string& state);

    Ref<Camera> StaticCamera;
    Ref<Camera> ZoomCamera;
    Ref<Camera> IntroCamera;
    Ref<Camera> EndCamera;
    Ref<Animator> IntroAnimator;
    Ref<Animator> penaltyZoomAnimator;
    Ref<Animator> EndZoomAnimator;
    Ref<GrimboCharacterScript> grimboScript;
    Ref<UICanvasScript> UICanvas;
    Ref<SceneObject> GhostHolder;
    Color mangaColor = Color::White;

    LUM_TYPE(CameraControllerScript)
};

/// The ghost that rises from the coffin as the game ends.
class GhostScript : public Behaviour {
public:
    void EnterGhost();

private:
    Ref<SceneObject> ghostHolder;

    LUM_TYPE(GhostScript)
};

/// The key frames of the intro camera's clips.
class IntroCameraScript : public Behaviour {
public:
    void ZoomToGrimboReachedEnd();
    void ZoomToCoffinReachedEnd();
    void ZoomToBaseReachedEnd();

private:
    Ref<CameraControllerScript> cameraController;
    Ref<GrimboCharacterScript> grimbo;

    LUM_TYPE(IntroCameraScript)
};

/// The key frames of the zoom camera's clips.
class PenaltyZoomCameraScript : public Behaviour {
public:
    void ZoomInReachedEnd();
    void ZoomOutReachedEnd();

private:
    Ref<CameraControllerScript> cameraController;
    Ref<GrimboCharacterScript> grimbo;

    LUM_TYPE(PenaltyZoomCameraScript)
};

/// The key frames of the end camera's clips.
class EndCameraScript : public Behaviour {
public:
    void ZoomInReachedEnd();
    void ActivateGhost();
    void FadeEndCamera();
    void MoveToGrimboReachedEnd();

private:
    Ref<CameraControllerScript> cameraController;
    Ref<GhostScript> Ghost;

    LUM_TYPE(EndCameraScript)
};

}
