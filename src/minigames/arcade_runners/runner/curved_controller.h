#pragma once

#include "minigames/arcade_runners/runner/track_pieces.h"

namespace ArcadeRunners {
class KRVRunnerManager;
}

namespace ArcadeRunners::KRVRunner {

class KRVPlayerController;

/// What the bend sweeps went back to at each run.
struct CurvedControllerDefaultData {
    float m_rotationSpeed = 0;
    float m_rotationChance = 0;

    LUM_RECORD(CurvedControllerDefaultData)
};

/// Bends the world away into the distance: it feeds the surface shader the bend and now and then
/// sweeps it out to one side, up or down and back, so that the track seems to curve.
class CurvedController : public Behaviour {
public:
    void ResetInstance();
    bool IsRotating() const { return isRotatingX || isRotatingY; }
    void RotateOnAxis(bool isX);
    void SetOffsetVal(float value, bool isX);
    Vector2 GetOffset() const { return Offset; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;
    Routine Rotate(float amount, bool isX);
    void StopSweeps();

    float m_RotationSpeedX = 3;
    float m_RotationSpeedY = 1;
    float rotationChance = 0.005f;
    float m_YRotationChance = 0.25f;
    float m_XYRotationChance = 0.2f;
    float m_MaxAngleY = 30;
    float m_MinAngleY = 10;
    float m_MinAngleX = 30;
    float m_MaxAngleX = 90;
    bool isRotatingX = false;
    bool isRotatingY = false;
    Vector2 Offset;
    float Distance = 200;
    Ref<KRVPlayerController> player;
    Ref<KRVRunnerManager> m_Manager;
    std::optional<CurvedControllerDefaultData> m_DefaultData;

    LUM_TYPE(CurvedController)
};

}
