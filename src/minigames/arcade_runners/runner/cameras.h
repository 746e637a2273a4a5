#pragma once

#include "minigames/arcade_runners/runner/track_pieces.h"

namespace Engine {
class Animator;
class Viewpoint;
}

namespace ArcadeRunners::KRVRunner {

class KRVPlayerController;

/// Chooses which of five virtual cameras films the run: the opening flight, the chase camera, the
/// one overhead when obstacles crowd the chase camera, the boost camera while sprinting, and the
/// game-over camera. All five share one priority, so the one switched on last shows. It also
/// shakes them after a crash.
class KRVCameraController : public Behaviour {
public:
    void HardResetCameras();
    void ResetNonPrimaryCameras();
    void OnGameOver();
    void CameraShake();
    void ApplyShakeToAllCams(float amplitude, float frequency);
    static void ApplyShakeToVCam(const Ref<Viewpoint>& camera, float amplitude, float frequency);

private:
    void OnFrame() override;
    bool IsPrimaryCrowded() const;
    static void Switch(const Ref<Viewpoint>& camera, bool on);
    Routine FinishStartAnimation();
    Routine Shake();

    Ref<Viewpoint> m_PrimaryCamera;
    Ref<Viewpoint> m_OverheadCamera;
    Ref<Viewpoint> m_BoostCamera;
    Ref<Viewpoint> m_GameOverCamera;
    Ref<Viewpoint> m_StartCamera;
    Ref<Animator> m_StartCameraAnimator;
    Ref<KRVPlayerController> m_Player;
    float m_StartAnimationDuration = 4.667f;
    float m_ForwardTestDistance = 16;
    float m_RearTestDistance = 4;
    float m_CameraTestRadius = 1;
    bool m_EnableCameraAvoidance = false;
    float m_ShakeAmplitude = 1;
    float m_ShakeFrequency = 1;
    float m_ShakeDuration = 1;

    LUM_TYPE(KRVCameraController)
};

/// A plain follow camera: it keeps behind the runner and rises over an obstacle ahead, or dips
/// under one that is to be dived under.
class CameraFollow : public Behaviour {
public:
    void ResetInstance();
    float FindClearHeight(float direction);

private:
    void OnStart() override;
    void OnLateFrame() override;
    std::optional<RayHit> CastAhead(float height) const;

    Ref<KRVPlayerController> target;
    Ref<SceneObject> m_SecondTarget;
    float Distance = 3;
    float Height = 6;
    float m_ForwardTestDistance = 8;
    float m_RearTestDistance = 4;
    float m_HeightTestStep = 2;
    float m_MinHeightClearance = 1;
    float heightDamping = 3;
    float m_DesiredHeight = 6;
    float m_CurrentHeight = 6;

    LUM_TYPE(CameraFollow)
};

}
