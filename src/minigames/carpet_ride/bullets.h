#pragma once

#include "engine/physics2d/collider2d.h"
#include "minigames/carpet_ride/scene_contracts.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/math_util.h"

namespace Engine {
class Body2D;
class SpriteRenderer;
}

namespace Tellmoor::MagicCarpetRide {

class BulletSpawnerOrbitPatternController;
class BulletSpawnerWavePatternController;

/// A glowing hazard that a spawner fires. It explodes on anything whose name lacks "Bullet", so
/// bullets pass through one another; its movement behaviours fly it.
class Bullet : public Behaviour, public ContactListener2D, public Dudu::IPauseable {
public:
    Ref<Template> ExplodeEffectTemplate;
    /// A unit vector.
    Vector2 direction{1, 0};
    bool hasTargetSpeed = false;
    float waveOffset = 0;
    float orbitAngle = 0;
    float targetLinearSpeed = 0;
    float linearSpeed = 5;
    /// How fast the speed nears its target.
    float moveVelocity = 5;
    bool isMoving = true;
    Ref<Body2D> currentRigidBody;
    Ref<SpriteRenderer> centerRenderer;
    Ref<SpriteRenderer> glowRenderer;
    Color fillColor = Color::Red;
    Color glowColor = Color::Red;

    void SetCollidersIgnored(bool value, const std::vector<Ref<Collider2D>>& colliders);
    void SetBodyAsKinemtic();
    void ClearVelocity();
    void SetPosition(Vector3 position);
    void SetColors(Color fill, Color glow);
    void Explode();
    /// Radians.
    float DirectionAngle() const { return std::atan2(direction.y, direction.x); }
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnCreate() override;
    void OnContactBegin(const ContactType& contact) override;

    bool m_HasExploded = false;

    LUM_TYPE(Bullet)
};

/// The base of the ways a bullet moves, at the room's speed.
class BulletBehaviour : public Dudu::DisabledWhilePaused, public ISceneTimeSpeedUpdateable {
public:
    Ref<Bullet> bullet;
    float timeFactor = 1;

    void SetTimeSpeedFactor(float value) override { timeFactor = value; }
    float CalculatedTimeFactor() const;

protected:
    void OnCreate() override;
    /// Eases the bullet's speed toward its target, while it moves.
    void EaseSpeed(float deltaTime) const;

    LUM_TYPE(BulletBehaviour)
};

/// Straight ahead at its speed.
class BulletLinearMoveBehaviour : public BulletBehaviour {
private:
    void OnFrame() override;
    void OnPhysicsStep() override;

    LUM_TYPE(BulletLinearMoveBehaviour)
};

/// Round an orbit controller's anchor, turning to face away from it.
class BulletOrbitMoveBehaviour : public BulletBehaviour {
public:
    std::string patternId = "default";
    float speed = 3;
    float factor = 1;
    /// How fast the direction turns to the outward one.
    float directionSpeed = 20;
    /// The angular step of this frame, in radians.
    float angle = 0;
    Ref<SceneObject> anchorTransform;
    bool applyAtStart = true;
    bool isControllerSynched = true;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    Ref<BulletSpawnerOrbitPatternController> m_Controller;

    LUM_TYPE(BulletOrbitMoveBehaviour)
};

/// Weaves to either side of its direction, in step with a wave controller if it is synched.
class BulletWaveMoveBehaviour : public BulletBehaviour {
public:
    std::string patternId = "default";
    float speed = 3;
    float factor = 1;
    float height = 0.3f;
    float position = 0;
    float offset = 0;
    bool applyAtStart = true;
    bool isControllerSynched = true;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    Ref<BulletSpawnerWavePatternController> m_Controller;

    LUM_TYPE(BulletWaveMoveBehaviour)
};

/// Sways the bullet's picture to either side; the body flies on straight.
class BulletWaveAffector : public Dudu::DisabledWhilePaused, public ISceneTimeSpeedUpdateable {
public:
    Ref<SceneObject> contentTransform;
    float height = 0.3f;
    float factor = 1;
    float position = 0;
    float speed = 3;
    float timeFactor = 1;

    void SetTimeSpeedFactor(float value) override { timeFactor = value; }

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Bullet> m_Bullet;

    LUM_TYPE(BulletWaveAffector)
};

/// Makes the bullet's glow breathe.
class BulletGlow : public Dudu::DisabledWhilePaused {
public:
    float position = 0;
    float speed = 5;
    float timeFactor = 1;
    Dudu::MinMaxRange alphaRange{0.4f, 1};
    Ref<SpriteRenderer> spriteRenderer;

private:
    void OnFrame() override;

    LUM_TYPE(BulletGlow)
};

/// A bomb that starts to flash when a rider comes near, flashes faster near the end and bursts
/// into a ring of bullets.
class BulletExplodeTrigger : public Dudu::DisabledWhilePaused,
                             public TriggerListener2D,
                             public ISceneTimeSpeedUpdateable {
public:
    Ref<Template> BulletTemplate;
    bool isRandomCount = false;
    int count = 6;
    Dudu::MinMaxRange countRange;
    float linearSpeed = 20;
    bool hasTargetSpeed = false;
    float targetLinearSpeed = 0;
    float velocity = 5;
    /// Degrees: the direction of the first fragment.
    float angleOffset = 0;
    bool hasNearCharacter = false;
    bool isExploding = false;
    float pulsePosition = 0;
    float pulseSpeed = 4;
    float passedTime = 0;
    /// The time left at which it starts exploding.
    float triggerTime = 1;
    float explodeTime = 3;
    float timeFactor = 1;
    Ref<Bullet> bullet;

    void SetTimeSpeedFactor(float value) override { timeFactor = value; }
    void Explode();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnOverlapStay(Ref<Collider2D> other) override { OnOverlapBegin(other); }
    void OnOverlapEnd(Ref<Collider2D> other) override;

    std::vector<Ref<SceneObject>> m_ContactObjects;
    std::vector<std::pair<Ref<SpriteRenderer>, Color>> m_SpriteColors;
    bool m_HasExploded = false;

    LUM_TYPE(BulletExplodeTrigger)
};

/// Makes a bullet from a template under `parent`, flying at `degrees`, in the given colours,
/// blind to the room's spawners.
Ref<Bullet> MakeBullet(Ref<Template> bulletTemplate, Ref<SceneObject> parent, Vector3 position,
                       float degrees, Color fill, Color glow);

}
