#pragma once

#include "minigames/fennick/interaction_areas.h"
#include "minigames/framework/motion/motion.h"

namespace Fennick {

class CannonBallLauncher;
class Car;
class CarPlunger;
class ClawBallLauncher;

/// The cannon's lever: turning it aims the barrel.
class CannonBallLauncherInteractionArea : public FaceDirectionInteractionArea {
public:
    float guideLength = 2;
    Ref<CannonBallLauncher> ballLauncher;
    Ref<SceneObject> handleContainerTransform;

    void InitialiseReset() override;
    void ResetToStart() override;
    void OnContentMoved() override;
    void PlayShake(float startDelay);

protected:
    void OnCreate() override;

private:
    void TurnHandle(float angle);

    LUM_TYPE(CannonBallLauncherInteractionArea)
};

/// The claw's pin: sliding it moves the claw along its rail.
class ClawBallLauncherInteractionArea : public SlideInteractionArea {
public:
    float dragForce = 0.2f;
    Ref<ClawBallLauncher> ballLauncher;
    Ref<SceneObject> handleContainerTransform;

    void ResetToStart() override;
    void OnUpdate() override;
    void OnContentMoved(float dragDelta) override;
    void PlayShake(float startDelay);

private:
    void FollowClaw();

    LUM_TYPE(ClawBallLauncherInteractionArea)
};

/// The car's pull: dragging it back winds the spring.
class CarLauncherInteractionArea : public SlideInteractionArea {
public:
    Ref<CarPlunger> plunger;
    Ref<Car> car;
    Ref<SceneObject> handleContainerTransform;
    Dudu::MotionPtr shakeMotion;

    void InitialiseReset() override;
    void ResetToStart() override;
    void OnContentMoved(float dragDelta) override;
    /// A negative count shakes until `StopShake`.
    void PlayShake(float startDelay, int repeatCount);
    void StopShake();

protected:
    void OnCreate() override;

    LUM_TYPE(CarLauncherInteractionArea)
};

}
