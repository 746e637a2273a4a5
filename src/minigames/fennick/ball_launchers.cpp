/*
 * Holds a ball still as a kinematic body and lets it go again, either by releasing it after a
 * delay or by driving it off a spring with an impulse. BallLocation hands its ball to the launcher
 * on start and again on reset; Fire later makes the body dynamic, and RemoveBallToScene reparents
 * the ball and forgets it. The plunger's launch runs as a state stepped with physics, which moves
 * spring and pad together. InitialiseReset has to run before ResetToStart, which puts back what it
 * recorded.
 */
#include "minigames/fennick/ball_launchers.h"

#include "engine/physics2d/body2d.h"
#include "minigames/fennick/machines.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/property_motions.h"

LUM_DESCRIBE(Fennick::BallLauncher, Engine::Behaviour)
LUM_DESCRIBE(Fennick::BallActivationLauncher, Fennick::BallLauncher,
             Fields(priority, delayTime, currentBall))
LUM_DESCRIBE(Fennick::BallPlunger::CarPlungerState, Engine::Behaviour)
LUM_DESCRIBE(Fennick::BallPlunger::FiringState, Fennick::BallPlunger::CarPlungerState,
             Watched(hasAppliedForce))
LUM_DESCRIBE(Fennick::BallPlunger, Fennick::BallLauncher,
             Fields(priority, springAnimationCurve, padRigidBody, spring, currentBall, launchForce,
                    launchDuration, guideLength))
LUM_DESCRIBE(Fennick::BallLocation, Engine::Behaviour, Fields(priority, ball, ballLauncher))

namespace Fennick {
namespace {

constexpr float PlungerForceMin = 100;
constexpr float PlungerForceMax = 200;
constexpr float PlungerVolumeMin = 0.2f;
constexpr float PlungerVolumeMax = 1.4f;

}

// Volume and pitch rise together with the force's share of its range. A plunger force of 150
// between 100 and 200 gives a share of 0.5, so volume 0.8 and pitch 1.0.
LaunchSound LaunchSound::ForForce(float force, float forceMin, float forceMax, float volumeMin,
                                  float volumeMax) {
    constexpr float PitchMin = 0.9f;
    constexpr float PitchMax = 1.1f;
    const float share = Math::InverseLerp(forceMin, forceMax, force);
    return {Math::Lerp(volumeMin, volumeMax, share), Math::Lerp(PitchMin, PitchMax, share)};
}

void MovePadBody(const Ref<Body2D>& padRigidBody) {
    if (!padRigidBody)
        return;
    const Ref<SceneObject> pad = padRigidBody->GetObject();
    padRigidBody->MoveTo(pad->GetPosition().XY());
    padRigidBody->TurnTo(pad->GetEulerAngles().z);
}

// Firing again during the delay restarts the wait, and the onComplete of the replaced call never
// runs.
void BallActivationLauncher::Fire(Action<> onComplete) {
    if (delayFireCallback)
        Destroy(delayFireCallback);
    delayFireCallback = AddComponent<Dudu::DelayedCallbackBehaviour>();
    delayFireCallback->waitTime = delayTime;
    delayFireCallback->onComplete = Action<>(this, [this, onComplete]() { Release(onComplete); });
}

void BallActivationLauncher::Release(Action<> onComplete) {
    // Cleared before onComplete, so a callback that calls Fire again finds no old delay to
    // destroy.
    delayFireCallback = {};
    // The ball starts from rest. It stays in currentBall until RemoveBallToScene, and onComplete
    // runs even when there is no ball.
    if (currentBall) {
        currentBall->ClearVelocity();
        currentBall->ClearAngularVelocity();
        currentBall->SetBodyAsDynamic();
    }
    if (onComplete)
        onComplete();
}

void BallActivationLauncher::AddBallToContainer(Ref<Character> ball) {
    currentBall = ball;
    if (currentBall)
        currentBall->SetBodyAsKinematic();
}

void BallActivationLauncher::RemoveBallToScene() {
    if (!currentBall)
        return;
    currentBall->SetParentToScene();
    currentBall = {};
}

// Cancels a pending release without calling its onComplete; the held ball is kept.
void BallActivationLauncher::ResetToStart() {
    if (delayFireCallback)
        Destroy(delayFireCallback);
    delayFireCallback = {};
}

void BallPlunger::FiringState::OnCreate() {
    characterPlunger = GetComponent<BallPlunger>();
    fireMotion = std::make_shared<Dudu::AnimationCurveMotion>();
    fireMotion->SetParameters(characterPlunger->springAnimationCurve, 0, 1);
    fireMotion->ease = Dudu::Quadratic::easeOut;
    fireMotion->duration = characterPlunger->launchDuration;
}

void BallPlunger::FiringState::Startup() {
    const LaunchSound sound =
        LaunchSound::ForForce(characterPlunger->launchForce, PlungerForceMin, PlungerForceMax,
                              PlungerVolumeMin, PlungerVolumeMax);
    if (const Ref<Dudu::AudioPlayer> player = GetComponent<Dudu::AudioPlayer>())
        player->PlayAudio("fire", sound.volume, Dudu::AudioLayerType::SFX, sound.pitch);
}

void BallPlunger::FiringState::OnPhysicsStep() {
    fireMotion->Update(Time::Delta());
    const float value = fireMotion->currentValue;
    characterPlunger->SetSpringPosition(value);
    MovePadBody(characterPlunger->padRigidBody);
    // The flag limits the impulse to one per launch, as the value can stay at 1 or above for
    // several steps. The curve must bring a sampled value to 1: if it peaks at 0.9, the motion
    // still completes but the ball stays kinematic.
    if (value >= 1 && !hasAppliedForce) {
        if (const Ref<Character> ball = characterPlunger->currentBall) {
            // Dynamic first, since an impulse does not move a kinematic body; old velocity is
            // cleared so that it does not add to the launch.
            ball->SetBodyAsDynamic();
            ball->ClearVelocity();
            ball->ClearAngularVelocity();
            ball->AddForce(characterPlunger->ForceDirection() * characterPlunger->launchForce,
                           ForceMode::Impulse);
        }
        hasAppliedForce = true;
        // Completion waits for a later step, so onComplete never runs in the step that applies the
        // impulse.
        return;
    }
    if (fireMotion->IsComplete()) {
        // Copied out because it belongs to the state being removed. Calling it last lets it start
        // a new launch that RemoveState would otherwise cancel.
        const Action<> callback = onComplete;
        characterPlunger->RemoveState();
        if (callback)
            callback();
    }
}

void BallPlunger::Fire(Action<> onComplete) {
    SetState<FiringState>([&](FiringState& state) { state.onComplete = onComplete; });
}

void BallPlunger::AddBallToContainer(Ref<Character> ball) {
    currentBall = ball;
    if (currentBall)
        currentBall->SetBodyAsKinematic();
}

void BallPlunger::RemoveBallToScene() {
    if (!currentBall)
        return;
    currentBall->SetParentToScene();
    currentBall = {};
}

void BallPlunger::InitialiseReset() {
    if (spring)
        startSpringPosition = spring->position;
}

void BallPlunger::ResetToStart() {
    // Goes first, or a running launch would move the spring again on the next physics step. The
    // interrupted launch's onComplete is not called.
    RemoveState();
    SetSpringPosition(startSpringPosition);
    MovePadBody(padRigidBody);
}

void BallPlunger::SetSpringPosition(float value) {
    if (spring)
        spring->SetPosition(value);
}

float BallPlunger::LaunchAngle() const {
    return GetObject()->GetEulerAngles().z;
}

// Unit vector along the object's z rotation: 0 degrees gives (1, 0), and 90 degrees gives about
// (0, 1).
Vector2 BallPlunger::ForceDirection() const {
    const float radians = LaunchAngle() * Math::DegToRad;
    return {std::cos(radians), std::sin(radians)};
}

void BallLocation::OnStart() {
    if (ballLauncher && ball)
        ballLauncher->AddBallToContainer(ball);
}

void BallLocation::InitialiseReset() {
    if (!ball)
        return;
    startPosition = ball->GetObject()->GetPosition();
    startRotation = ball->GetObject()->GetRotation();
    if (ball->currentRigidBody) {
        startRigidBodyType = ball->currentRigidBody->GetBodyType();
        startSleepMode = ball->currentRigidBody->GetSleepMode();
    }
}

void BallLocation::ResetToStart() {
    if (!ball)
        return;
    ball->SetPosition(startPosition, startRotation);
    ball->SetBodyType(startRigidBodyType);
    ball->SetBodySleepMode(startSleepMode);
    ball->ClearVelocity();
    ball->ClearAngularVelocity();
    // Comes after SetBodyType, which would otherwise undo the kinematic hold set here.
    if (ballLauncher)
        ballLauncher->AddBallToContainer(ball);
}

// With a launcher that can parent the ball, ball and marker both snap to its container, or stay
// put if it has none. Otherwise the marker follows the ball.
void BallLocation::Invalidate() {
    if (!ball)
        return;
    if (ballLauncher && ballLauncher->CanParentBallToContainer()) {
        if (const Ref<SceneObject> container = ballLauncher->BallContainerTransform()) {
            ball->SetPosition(container->GetPosition(), container->GetRotation());
            GetObject()->SetPose(container->GetPosition(), container->GetRotation());
        }
        return;
    }
    GetObject()->SetPose(ball->GetObject()->GetPosition(), ball->GetObject()->GetRotation());
}

}
