/*
 * Drives the world's bend through global shader values. OnFrame publishes Offset and, at random,
 * starts Rotate routines that change it over many frames; the two rotating flags keep new sweeps
 * from starting until the running ones end. The values are global, so OnDisable has to straighten
 * the world and turn the keyword off for whatever is drawn next.
 */
#include "minigames/arcade_runners/runner/curved_controller.h"

#include "engine/render/material/shader_values.h"
#include "minigames/arcade_runners/runner/player_controller.h"
#include "minigames/arcade_runners/runner/runner_manager.h"

LUM_DESCRIBE_RECORD(ArcadeRunners::KRVRunner::CurvedControllerDefaultData,
                    Fields(m_rotationSpeed, m_rotationChance))
LUM_DESCRIBE(ArcadeRunners::KRVRunner::CurvedController, Engine::Behaviour,
             Fields(m_RotationSpeedX, m_RotationSpeedY, rotationChance, m_YRotationChance,
                    m_XYRotationChance, m_MaxAngleY, m_MinAngleY, m_MinAngleX, m_MaxAngleX,
                    Distance, player, m_Manager),
             Watched(isRotatingX, isRotatingY, Offset))

namespace ArcadeRunners::KRVRunner {
namespace {

constexpr std::string_view CurveKeyword = "QO_MINIGAME_CURVE_ON";
constexpr std::string_view HorizonDistance = "_HorizonDist";
constexpr std::string_view HorizonOffset = "_HorizonOffset";

}

void CurvedController::OnCreate() {
    ShaderGlobals().SetKeyword(CurveKeyword, true);
    // Taken before any run, so ResetInstance can undo later changes to these two values.
    m_DefaultData = CurvedControllerDefaultData{m_RotationSpeedX, rotationChance};
}

void CurvedController::OnDisable() {
    ShaderGlobals().SetVector(HorizonOffset, {});
    ShaderGlobals().SetKeyword(CurveKeyword, false);
}

void CurvedController::ResetInstance() {
    if (m_DefaultData) {
        m_RotationSpeedX = m_DefaultData->m_rotationSpeed;
        rotationChance = m_DefaultData->m_rotationChance;
    }
    StopSweeps();
    Offset = {};
}

// A stopped routine never reaches the line that clears its flag. Without clearing both here,
// IsRotating would stay true and no sweep would start again.
void CurvedController::StopSweeps() {
    StopAllRoutines();
    isRotatingX = isRotatingY = false;
}

void CurvedController::OnFrame() {
    if (!m_Manager || !m_Manager->HasGameStarted())
        return;
    ShaderGlobals().SetKeyword(CurveKeyword, true);
    ShaderGlobals().SetFloat(HorizonDistance, m_Manager->GetGenerationDistance());
    ShaderGlobals().SetVector(HorizonOffset, {Offset.x, Offset.y, 0, 0});
    const bool alive = player && !player->IsDead();
    // Rolled once a frame: at 60 frames a second, 0.005 starts a sweep after about 3.3 s on
    // average. With the default chances, 20% of sweeps use both axes, 60% x alone and 20% y alone.
    if (!IsRotating() && alive && Random::Value() < rotationChance) {
        if (Random::Value() < m_XYRotationChance) {
            RotateOnAxis(true);
            RotateOnAxis(false);
        } else {
            RotateOnAxis(Random::Value() >= m_YRotationChance);
        }
    }
    // Death halts the bend where it is; Offset keeps its value until ResetInstance clears it.
    if (IsRotating() && !alive)
        StopSweeps();
}

void CurvedController::RotateOnAxis(bool isX) {
    float size =
        isX ? Random::Range(m_MinAngleX, m_MaxAngleX) : Random::Range(m_MinAngleY, m_MaxAngleY);
    if (Random::Value() < 0.5f)
        size = -size;
    StartRoutine(Rotate(size, isX));
}

void CurvedController::SetOffsetVal(float value, bool isX) {
    (isX ? Offset.x : Offset.y) = value;
}

// Each routine writes just its own axis, so two can run side by side. The speed is read once, so a
// change to it takes effect from the next sweep.
Routine CurvedController::Rotate(float amount, bool isX) {
    float value = isX ? Offset.x : Offset.y;
    const float speed = isX ? m_RotationSpeedX : m_RotationSpeedY;
    (isX ? isRotatingX : isRotatingY) = true;
    // Multiplying by the sign lets the same loops serve both directions. For -60 at speed 3, value
    // falls to -60 in about 20 s, then climbs back to zero in another 20 s.
    const float out = amount > 0 ? 1.0f : -1.0f;
    // Out to the bend and back to straight, standing still while the game is paused.
    while (value * out < amount * out) {
        while (m_Manager && m_Manager->IsGamePaused())
            co_await NextPhysicsStep();
        value += out * speed * Time::Delta();
        SetOffsetVal(value, isX);
        co_await NextFrame();
    }
    while (value * out > 0) {
        while (m_Manager && m_Manager->IsGamePaused())
            co_await NextPhysicsStep();
        value -= out * speed * Time::Delta();
        SetOffsetVal(value, isX);
        co_await NextFrame();
    }
    (isX ? isRotatingX : isRotatingY) = false;
}

}
