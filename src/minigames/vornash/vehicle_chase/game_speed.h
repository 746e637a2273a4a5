#pragma once

// Slow motion: a track zone slows the whole game to a crawl and greys the picture while the
// vehicle passes through, and the speed comes back when it leaves.

#include "minigames/framework/pauseable.h"
#include "minigames/vornash/vehicle_chase/scene_contracts.h"

namespace Hub {
class GrayscalePostprocessor;
}

namespace Vornash::ZoboRacers {

/// At most one of its kinds sits on the game manager's object at a time.
class GameTimeSpeedBehaviour : public Dudu::DisabledWhilePaused {
public:
    float startTimescale = 1;
    float targetTimeScale = 1;
    float passedTime = 0;
    float duration = 0.5f;
    Ref<Hub::GrayscalePostprocessor> grayscalePostprocessor;

protected:
    void OnCreate() override;
    /// Steps the time scale toward the target in real time; the physics step follows it.
    float StepTimeScale();
    void SetMusicPitch(float pitch) const;

    LUM_TYPE(GameTimeSpeedBehaviour)
};

/// Slows the game down, and holds it slow until it is removed.
class SlowMoGameSpeedBehaviour : public GameTimeSpeedBehaviour {
private:
    void OnStart() override;
    void OnFrame() override;

    LUM_TYPE(SlowMoGameSpeedBehaviour)
};

/// Brings the speed back to normal and then goes.
class ResumeGameSpeedBehaviour : public GameTimeSpeedBehaviour {
private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    LUM_TYPE(ResumeGameSpeedBehaviour)
};

/// Ends a running slow motion over `duration`, as leaving the zone or a crash does. Whether one
/// was running.
bool ResumeGameSpeed(Ref<SceneObject> manager, float duration);

/// A zone of slow motion on the track; a vehicle whose several colliders enter slows down once,
/// and speeds up when the last has left.
class SlowMoTrigger : public Behaviour,
                      public TriggerListener2D,
                      public ISceneActivatable,
                      public ISceneResettable {
public:
    bool isAvailable = true;
    std::vector<Ref<SceneObject>> collidedObjects;

    void SetIsAvailable(bool value) override { isAvailable = value; }
    void InitialiseReset() override {}
    void ResetToStart() override { collidedObjects.clear(); }

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnOverlapEnd(Ref<Collider2D> other) override;

    LUM_TYPE(SlowMoTrigger)
};

}
