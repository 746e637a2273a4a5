/*
 * Moves and lights a maze's decorative scenery frame by frame: circling rocks, pulsing and
 * spinning lamps, workshop arms, rooftop dishes and wind vanes. Each behaviour works alone:
 * OnCreate finds the object, mesh or animator it drives, and OnFrame relies on that to advance it.
 * The arm, dish and vane alternate between moving and resting for random lengths. The arm's moves
 * are chained by animation events, and its frame code just times the freezes.
 */
#include "minigames/brinkwell/maze/scenery.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/framework/util/random_util.h"

using namespace Brinkwell::MazeNavigation;

LUM_DESCRIBE(Brinkwell::MazeNavigation::SceneEnvironmentFloor, Engine::Behaviour,
             Fields(currentCollider))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MonumentTornadoRock, Engine::Behaviour,
             Fields(anchorTransform, spinSpeed, localSpeedAngles, currentTransform))
LUM_DESCRIBE(Brinkwell::MazeNavigation::LightPulse, Engine::Behaviour,
             Fields(lightOnColor, lightOffColor, pulseSpeed, pulsePosition, materialIndex,
                    meshRenderer))
LUM_DESCRIBE(Brinkwell::MazeNavigation::RoboticArm, Engine::Behaviour,
             Fields(isWaiting, passedTime, waitTime, currentAnimator),
             Methods(OnAnimEventMoveWait, OnAnimEventMoveComplete))
LUM_DESCRIBE(Brinkwell::MazeNavigation::SatelliteDish, Engine::Behaviour,
             Fields(currentAngle, targetAngle, turnVelocity, turnMaxSpeed, turnSpeed, turnMinAmount,
                    turnMaxAmount, turnDirection, turnMinCount, turnMaxCount, isTurning, waitTime,
                    minWaitTime, maxWaitTime, dishTransform))
LUM_DESCRIBE(Brinkwell::MazeNavigation::SpinningLight, Engine::Behaviour,
             Fields(spinSpeed, spinDirection, spinAccel, spinMaxSpeed, currentTransform))
LUM_DESCRIBE(Brinkwell::MazeNavigation::WindVane, Engine::Behaviour,
             Fields(maxSpinSpeed, spinSpeed, spinAccel, spinDecaySpeed, activeTime, passedTime,
                    minWaitTime, maxWaitTime, minSpinTime, maxSpinTime, isSpinning,
                    currentTransform))

namespace Brinkwell::MazeNavigation {

namespace RandomUtil = Dudu::RandomUtil;

void MonumentTornadoRock::OnCreate() {
    currentTransform = GetObject();
    if (!anchorTransform) {
        if (const Ref<SceneObject> parent = GetObject()->GetParent())
            anchorTransform = parent->FindChild("center");
    }
    if (!anchorTransform)
        throw std::runtime_error(
            fmt::format("The tornado rock \"{}\" has nothing to circle", GetObject()->GetName()));
}

// At 45 degrees a second a lap takes 8 seconds. The anchor's position is read each frame, so the
// rock follows an anchor that moves.
void MonumentTornadoRock::OnFrame() {
    currentTransform->RotateAround(anchorTransform->GetPosition(), Vector3::Up,
                                   spinSpeed * Time::Delta());
    currentTransform->Rotate(localSpeedAngles * Time::Delta());
}

void LightPulse::OnCreate() {
    if (!meshRenderer)
        meshRenderer = GetComponent<MeshRenderer>();
    currentMaterials = meshRenderer->GetSharedMaterials();
    if (materialIndex < 0 || materialIndex >= int(currentMaterials.size()))
        throw std::out_of_range(fmt::format("\"{}\" has no material {} to pulse",
                                            GetObject()->GetName(), materialIndex));
    // The lamp owns this copy: recolouring it leaves other users of the shared material as they
    // were, and OnDestroy has to destroy it.
    currentMaterial = currentMaterials[materialIndex]->Copy(Ref<LightPulse>(this));
    currentMaterials[materialIndex] = currentMaterial;
    meshRenderer->SetMaterials(currentMaterials);
}

void LightPulse::OnFrame() {
    pulsePosition += pulseSpeed * Time::Delta();
    // The cosine's absolute value runs between 1 and 0: position 0 gives lightOffColor, and a
    // quarter turn, about 1.57, gives lightOnColor. It repeats every half turn, so at 2 radians a
    // second a pulse lasts about 1.57 seconds.
    currentMaterial->SetColor(
        Color::Lerp(lightOnColor, lightOffColor, std::abs(std::cos(pulsePosition))));
    currentMaterials[materialIndex] = currentMaterial;
    meshRenderer->SetMaterials(currentMaterials);
}

void LightPulse::OnDestroy() {
    if (currentMaterial)
        Destroy(currentMaterial);
}

void RoboticArm::OnCreate() {
    if (!currentAnimator)
        currentAnimator = GetComponent<Animator>();
}

void RoboticArm::OnStart() {
    // Later moves are started by the end of the one before, so the first has to be started here.
    // About one arm in four then freezes at once.
    PlayNextAction();
    if (RandomUtil::GetValue(1.0f) <= 0.25f)
        StartWaiting(1);
}

void RoboticArm::PlayNextAction() {
    // The number goes in before the trigger, so that the move it fires is chosen by the new number
    // and not the last.
    currentAnimator->SetInt(AnimatorParameterNames::MOVE_TYPE, RandomUtil::GetRange(0, 4));
    currentAnimator->SetTrigger(AnimatorParameterNames::MOVE_ACTION);
}

// Speed 0 holds the clip where it is, so its completion event, and with it the next move, waits
// too. The length is random around waitAmount: 2 gives 1 to 3 seconds.
void RoboticArm::StartWaiting(float waitAmount) {
    isWaiting = true;
    passedTime = 0;
    waitTime = RandomUtil::GetRange(0.5f, 1.5f) * waitAmount;
    currentAnimator->SetSpeed(0);
}

void RoboticArm::EndWaiting() {
    isWaiting = false;
    // A wait that runs out during a pause leaves the arm still until the game resumes.
    if (!m_Paused)
        currentAnimator->SetSpeed(1);
}

void RoboticArm::OnFrame() {
    if (!isWaiting)
        return;
    // Capping at waitTime makes the equality test exact: 0.9 of 1 second plus a 0.2 second frame
    // gives 1, not 1.1.
    passedTime = std::min(passedTime + Time::Delta(), waitTime);
    if (passedTime == waitTime)
        EndWaiting();
}

// The behaviour stays enabled, so OnFrame goes on counting; m_Paused keeps EndWaiting from
// starting the clip meanwhile.
void RoboticArm::Pause() {
    m_Paused = true;
    currentAnimator->SetSpeed(0);
}

void RoboticArm::Resume() {
    m_Paused = false;
    currentAnimator->SetSpeed(1);
}

void SatelliteDish::OnCreate() {
    if (!dishTransform)
        dishTransform = GetObject();
    const float angle = RandomUtil::GetRange(0.0f, 360.0f);
    currentAngle = targetAngle = angle;
    dishTransform->SetEulerAngles({0, angle, 0});
    turnDirection = RandomUtil::GetDecision() ? -1 : 1;
    if (RandomUtil::GetChance(0.8f))
        StartWaiting();
    else
        StartTurning();
}

void SatelliteDish::StartWaiting() {
    isTurning = false;
    waitTime = RandomUtil::GetRange(minWaitTime, maxWaitTime);
}

// The target builds on the last one and isn't wrapped at 360: from 350, a turn of 60 aims for 410,
// which shows as 50, and the dish carries on forward instead of swinging back through 300 degrees.
void SatelliteDish::StartTurning() {
    float amount = RandomUtil::GetRange(turnMinAmount, turnMaxAmount);
    if (RandomUtil::GetChance(0.4f))
        amount *= float(RandomUtil::GetRange(turnMinCount, turnMaxCount));
    targetAngle += amount * float(turnDirection);
    isTurning = true;
}

void SatelliteDish::OnFrame() {
    if (isTurning) {
        // turnMaxSpeed caps the turn at 10 degrees a second, so 60 degrees takes a little over 6
        // seconds. turnVelocity carries the speed between frames.
        currentAngle = Math::SmoothDamp(currentAngle, targetAngle, turnVelocity,
                                        turnSpeed * Time::Delta(), turnMaxSpeed, Time::Delta());
        dishTransform->SetEulerAngles({0, currentAngle, 0});
        if (Math::Approximately(currentAngle, targetAngle))
            StartWaiting();
        return;
    }
    waitTime -= Time::Delta();
    if (waitTime > 0)
        return;
    waitTime = 0;
    if (RandomUtil::GetChance(0.3f))
        turnDirection = -turnDirection;
    StartTurning();
}

void SpinningLight::OnCreate() {
    currentTransform = GetObject();
}

void SpinningLight::OnFrame() {
    spinSpeed = std::min(spinSpeed + spinAccel * Time::Delta(), spinMaxSpeed);
    // A step each frame, as the lamp was tuned.
    currentTransform->Rotate({0, spinSpeed * spinDirection, 0});
}

void WindVane::OnCreate() {
    currentTransform = GetObject();
    isSpinning = RandomUtil::GetDecision();
    DrawActiveTime();
}

// Reads isSpinning to choose the range, so that flag has to be set first.
void WindVane::DrawActiveTime() {
    activeTime = isSpinning ? RandomUtil::GetRange(minSpinTime, maxSpinTime)
                            : RandomUtil::GetRange(minWaitTime, maxWaitTime);
}

// A gust adds 3 a second up to 10, so one of 3 seconds from rest ends near 9. Afterwards the speed
// shrinks by a share each frame, about 5% at 60 frames a second, and the next gust builds on what
// is left.
void WindVane::OnFrame() {
    if (isSpinning)
        spinSpeed = std::min(spinSpeed + spinAccel * Time::Delta(), maxSpinSpeed);
    else
        spinSpeed = Math::Lerp(spinSpeed, 0.0f, spinDecaySpeed * Time::Delta());
    passedTime += Time::Delta();
    if (passedTime > activeTime) {
        passedTime = 0;
        isSpinning = !isSpinning;
        DrawActiveTime();
    }
    // A step each frame, as the vane was tuned.
    currentTransform->Rotate({0, spinSpeed, 0});
}

}
