#pragma once

#include "engine/physics/physics_body.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite.h"
#include "minigames/fennick/game_data.h"
#include "minigames/fennick/scene_contracts.h"
#include "minigames/framework/effects/eye_blinker.h"
#include "minigames/framework/motion/motion.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Body2D;
class CircleCollider2D;
class Particles;
class SpriteRenderer;
}

namespace Fennick {

/// A piece whose 2D bodies the game stops, starts and stills between runs.
class IScenePhysicsObject {
public:
    virtual ~IScenePhysicsObject() = default;
    virtual void SetBodyAsKinematic() = 0;
    virtual void SetBodyAsDynamic() = 0;
    virtual void ClearVelocity() = 0;
    virtual void ClearAngularVelocity() = 0;
};

/// A piece whose animation freezes for the rest of the level once the balls have met.
class ISceneAnimator {
public:
    virtual ~ISceneAnimator() = default;
    virtual void SetAnimationPaused() = 0;
};

/// The level's root, which balls return to when a launcher lets go of them: the nearest ancestor
/// named "Environment", or the topmost one.
Ref<SceneObject> EnvironmentRootOf(const SceneObject& object);

/// A ball's blinking eyes, one of its face features.
class CharcterEyes : public Dudu::EyeBlinker {
public:
    Ref<SceneObject> eyeLidsObject;
    Ref<SceneObject> leftEyeObject;
    Ref<SceneObject> rightEyeObject;

    /// Tints every sprite of the lids.
    void SetLidColor(Color color);

protected:
    void ShowEyes(bool open) override;

    LUM_TYPE(CharcterEyes)
};

/// The glow that pulses around a ball when it takes part in a collision.
class CharacterHighlightEffect : public Behaviour {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Color fillColor = Color::White;

    /// Fades the glow out in real time; a new pulse replaces a running one.
    void PlayPulse(float startDelay, float duration);

    LUM_TYPE(CharacterHighlightEffect)
};

/// The burst of a ball that leaves the play area, in the ball's colours.
class CharacterExplodeParticleEffect : public Behaviour {
public:
    Ref<Particles> characterParticleSystem;

    /// Each particle starts with a colour between the two.
    void SetColors(Color colorMin, Color colorMax);

    LUM_TYPE(CharacterExplodeParticleEffect)
};

/// One of the two balls: a round 2D body with a face, which reports meeting the other ball.
class Character : public Behaviour,
                  public IScenePhysicsObject,
                  public ISceneResettable,
                  public ContactListener2D {
public:
    /// Raised by both balls when they start to touch.
    Event<const Contact2D&> onCharacterCollided;
    int priority = 100;
    CharacterBallType characterType = CharacterBallType::RED;
    bool isWithinBounds = true;
    Color fillColor = Color::White;
    Ref<SceneObject> faceTransform;
    Ref<SceneObject> eyesFeatureTransform;
    Ref<SceneObject> mouthFeatureTransform;
    Ref<SceneObject> otherFeatureTransform;
    Ref<CharacterHighlightEffect> highlightEffect;
    Ref<CharcterEyes> eyes;
    Ref<CircleCollider2D> currentCollider;
    Ref<Body2D> currentRigidBody;

    int ResetPriority() const override { return priority; }
    void InitialiseReset() override {}
    /// Back within bounds, visible and solid, and out of any launcher.
    void ResetToStart() override;

    void SetBodyAsKinematic() override;
    void SetBodyAsDynamic() override;
    void ClearVelocity() override;
    void ClearAngularVelocity() override;
    void SetBodyType(BodyType type);
    void SetBodySleepMode(SleepMode mode);
    void SetBodyWakup();
    void SetVelocity(Vector2 velocity);
    void SetAngularVelcoity(float degreesPerSecond);
    void AddForce(Vector2 force, ForceMode mode);
    /// The transform and then the body.
    void SetPosition(Vector3 position, Quaternion rotation);
    void SetAngle(float degrees);
    /// Keeps the world pose; the scale becomes 1.
    void SetParent(Ref<SceneObject> parent);
    void SetParentToScene();
    void SetColliderEnabled(bool value);
    /// Every renderer of the ball, hidden ones too.
    void SetRendersEnabled(bool value);
    void SetIgnoreCollision(const std::vector<Ref<Collider2D>>& colliders, bool value);
    void SetChildrenToLayer(std::string_view layerName);

    void SetFeature(CharacterFeatureType featureType, const std::string& id);
    void SetEyesFeature(const std::string& id);
    void SetMouthFeature(const std::string& id);
    void SetOtherFeature(const std::string& id);

    /// The first exit after a reset: a shake, a shockwave, a sound, and the ball vanishes.
    void SetIsOutOfBounds();
    void PlayHighlight(float startDelay, float duration);

    float CurrentSpeed() const;
    float Velocity() const { return CurrentSpeed(); }
    Vector3 Position() const;
    Vector2 BodyVelocity() const;

protected:
    void OnCreate() override;
    void OnContactBegin(const Contact2D& contact) override;

private:
    void PlayExitEffects();
    Ref<SceneObject> ReplaceFeature(Ref<SceneObject> slot, CharacterFeatureType featureType,
                                    const std::string& id);

    LUM_TYPE(Character)
};

/// Marks a component that changes how fast game time runs; removing them all ends the effect.
class GameTimeSpeedBehaviour : public Behaviour {
    LUM_TYPE(GameTimeSpeedBehaviour)
};

/// Slows game time from `startTimescale` to `targetTimeScale` after the balls meet, in real time,
/// and gives normal speed back when it goes.
class SlowMoCollisionBehaviour : public GameTimeSpeedBehaviour, public Dudu::IPauseable {
public:
    float startTimescale = 1;
    float targetTimeScale = 1;
    float passedTime = 0;
    float duration = 0.5f;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnFrame() override;
    void OnDestroy() override;

    LUM_TYPE(SlowMoCollisionBehaviour)
};

/// A ring that grows and fades where a ball met the other or left the play area.
class Shockwave : public Behaviour, public Dudu::IPauseable {
public:
    Ref<SpriteRenderer> spriteRenderer;

    void SetColor(Color color);
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Dudu::MotionPtr m_Motion;

    LUM_TYPE(Shockwave)
};

/// The mark left where the balls met, with one of several borders.
class SmashImpactMark : public Behaviour {
public:
    std::vector<Ref<Sprite>> spriteBorders;
    Ref<SpriteRenderer> borderSpriteRenderer;

    /// Tints every sprite of the mark.
    void SetBackgroundColor(Color color);

protected:
    void OnCreate() override;

    LUM_TYPE(SmashImpactMark)
};

/// One dot of a ball's trail; a dot that is not kept fades after a while.
class BallMotionTrailPoint : public Behaviour, public Dudu::IPauseable {
public:
    Ref<SpriteRenderer> backgroundRenderer;
    bool isPersistent = false;
    float waitTime = 10;
    float passedTime = 0;

    void SetPosition(Vector3 position);
    void SetBackgroundColor(Color color);
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnFrame() override;

    LUM_TYPE(BallMotionTrailPoint)
};

/// The dotted path a ball leaves behind it during a run.
class BallMotionTrail : public Behaviour {
public:
    Ref<Template> PointTemplate;
    Ref<Template> StartPointTemplate;
    Ref<Template> EndPointTemplate;
    Ref<SceneObject> ballTransform;
    std::vector<Ref<BallMotionTrailPoint>> trailPoints;
    Color lineColor = Color::White;
    float minDistance = 0.2f;
    bool isDrawing = true;
    int maxTrailLength = 40;
    Vector3 lastPosition;

    void SetStarted();
    void SetEnded();
    void SetAllPointsToPersistant();

protected:
    void OnPhysicsStep() override;

private:
    Ref<BallMotionTrailPoint> AddPoint(Ref<Template> pointTemplate);

    LUM_TYPE(BallMotionTrail)
};

}
