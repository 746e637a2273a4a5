#pragma once

// What crosses the sky over the race: an aeroplane, a glider and a helicopter with a banner, each
// launched by a trigger on the track from its spawner, one at a time with a rest between.

#include "minigames/framework/pauseable.h"
#include "minigames/vornash/vehicle_chase/scene_contracts.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}

namespace Dudu {
class Motion;
}

namespace Vornash::ZoboRacers {

/// Flies across the camera's view from where it was made to a point of the view, and then goes.
class FlyingObject : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onComplete;
    /// Not used in flight.
    float facingDirection = 0;
    Vector3 direction;
    float moveSpeed = 1;
    /// Where in the camera's view the flight ends.
    Vector3 endViewport;
    Vector3 positionOffset;
    Ref<Animator> currentAnimator;
    Vector3 startPosition;
    Ref<SceneObject> currentTransform;

    void Pause() override;
    void Resume() override;

protected:
    void OnStart() override;
    void OnFrame() override;
    /// Faces the way it flies.
    virtual void Face(float facing);

private:
    Vector3 EndPoint() const;

    LUM_TYPE(FlyingObject)
};

class AirPlane : public FlyingObject {
    LUM_TYPE(AirPlane)
};

class Glider : public FlyingObject {
    LUM_TYPE(Glider)
};

/// Its banner is turned back when the helicopter is mirrored, so that it still reads.
class Helicopter : public FlyingObject {
public:
    Ref<SceneObject> labelObject;

protected:
    void Face(float facing) override;

    LUM_TYPE(Helicopter)
};

/// Launches one flying object of its kind at a time, and rests a while after each.
class AircraftSpawner : public Behaviour {
public:
    Ref<FlyingObject> current;
    bool isAvailable = true;

    /// Viewport points, and the distance from the main camera.
    void Create(Vector3 startViewport, Vector3 endViewport, float zDepth, float moveSpeed);

protected:
    virtual Ref<Template> GetFlyingTemplate() const = 0;

private:
    void StartCoolDown();

    LUM_TYPE(AircraftSpawner)
};

class AirPlaneSpawner : public AircraftSpawner {
public:
    Ref<Template> AirPlaneTemplate;

protected:
    Ref<Template> GetFlyingTemplate() const override { return AirPlaneTemplate; }

    LUM_TYPE(AirPlaneSpawner)
};

class GliderSpawner : public AircraftSpawner {
public:
    Ref<Template> GliderTemplate;

protected:
    Ref<Template> GetFlyingTemplate() const override { return GliderTemplate; }

    LUM_TYPE(GliderSpawner)
};

class HelicopterSpawner : public AircraftSpawner {
public:
    Ref<Template> HelicopterTemplate;

protected:
    Ref<Template> GetFlyingTemplate() const override { return HelicopterTemplate; }

    LUM_TYPE(HelicopterSpawner)
};

/// Keeps the spawner on its object resting for `waitTime` seconds, then removes itself.
class SpawnCoolDownTimer : public Behaviour, public Dudu::IPauseable {
public:
    float passedTime = 0;
    float waitTime = 0;
    Ref<AircraftSpawner> spawner;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(SpawnCoolDownTimer)
};

/// A rest for the helicopter that ends once `passedTime` reaches `waitTime`, and then removes
/// itself; as made, that is in its first frame. While it stands on a spawner, the spawner sends
/// nothing; the developer menu puts one on the helicopters' spawner.
class HelicopterSpawnCooldown : public Behaviour, public Dudu::IPauseable {
public:
    float waitTime = 5;
    float passedTime = 5;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnFrame() override;

    LUM_TYPE(HelicopterSpawnCooldown)
};

/// A place on the track that, once the buggy passes, sends a flying object across the sky.
class AircraftTrigger : public Behaviour, public TriggerListener2D, public ISceneResettable {
public:
    Vector3 startViewport{1, 0.8f, 0};
    Vector3 endViewport{0, 0.8f, 0};
    float moveSpeedMin = 0.5f;
    float moveSpeedMax = 1;
    bool isTriggered = false;

    void Spawn();
    void InitialiseReset() override {}
    void ResetToStart() override { isTriggered = false; }

protected:
    virtual Ref<AircraftSpawner> FindSpawner() const = 0;

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(AircraftTrigger)
};

class AirPlaneTrigger : public AircraftTrigger {
protected:
    Ref<AircraftSpawner> FindSpawner() const override;

    LUM_TYPE(AirPlaneTrigger)
};

class GliderTrigger : public AircraftTrigger {
protected:
    Ref<AircraftSpawner> FindSpawner() const override;

    LUM_TYPE(GliderTrigger)
};

class HelicopterTrigger : public AircraftTrigger {
protected:
    Ref<AircraftSpawner> FindSpawner() const override;

    LUM_TYPE(HelicopterTrigger)
};

/// The police car's light, flashing between its two colours.
class CopCarPoliceSirenLight : public Behaviour, public Dudu::IPauseable {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Color color1;
    Color color2;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnCreate() override;
    void OnFrame() override;

    std::shared_ptr<Dudu::Motion> m_LoopMotion;

    LUM_TYPE(CopCarPoliceSirenLight)
};

/// Stands where its target is, after everything else has moved in the frame.
class AnimationFollowTarget : public Behaviour {
public:
    Ref<SceneObject> target;

private:
    void OnLateFrame() override;

    LUM_TYPE(AnimationFollowTarget)
};

/// Shows one of its objects, picked at random, and hides the rest.
class RandomObjectActivatedOnStart : public Behaviour {
public:
    std::vector<Ref<SceneObject>> sceneObjects;

private:
    void OnStart() override;

    LUM_TYPE(RandomObjectActivatedOnStart)
};

}
