#pragma once

// The track's loose and breakable props: obstacles that fall and roll, crates the bike smashes,
// belts that push more onto the track, areas that clear away what fell out of play, death areas
// and the cogs that turn with a moving part.

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "minigames/escape_ride/body_group.h"
#include "minigames/escape_ride/scene_contracts.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class Sprite;
class SpriteRenderer;
class Text;
}

namespace Dudu::Gorvane::EscapeQuelmont {

/// A loose thing on the track that may be thrown in as it starts and comes back at a new start.
class Obstacle : public Behaviour, public ISceneResettable, public IPauseable {
public:
    bool isResettable = true;
    bool isDestroying = false;
    float destroyWaitTime = 3;
    float passedTime = 0;
    bool hasStartVelocity = false;
    Vector2 startForce;
    float forceFactor = 1;
    ForceMode startForceMode = ForceMode::Force;
    float startTorque = 0;
    float torqueFactor = 1;
    ForceMode startTorqueMode = ForceMode::Force;

    void InitialiseReset() override;
    void ResetToStart() override;
    void Pause() override;
    void Resume() override;
    /// For laying out a track: sets the obstacle down on the ground below it, upright on it.
    void SnapToGround();

private:
    void OnCreate() override { hasAwoken = true; }
    void OnStart() override;
    void OnFrame() override;

    BodyGroup::Origins rigidBodyOriginInfos;
    std::vector<std::pair<Ref<Body2D>, bool>> wasPaused;
    bool hasAwoken = false;

    LUM_TYPE(Obstacle)
};

/// A prop that cracks as the bike rams it and smashes into flying pieces.
class ObjectDamage : public Behaviour, public ISceneDamageable, public ContactListener2D {
public:
    std::vector<Ref<Template>> SmashImpactMessageTemplates;
    Ref<Template> SmashedParticlesTemplate;
    Ref<SpriteRenderer> spriteRenderer;
    /// From whole to most damaged.
    std::vector<Ref<Sprite>> damageSprites;
    Ref<SceneObject> contentTransform;
    float damageVelocityMin = 2;
    float damageVelocityMax = 6;
    float contactDamageMin = 0.1f;
    float contactDamageMax = 0.5f;
    float health = 1;
    float healthTotal = 1;
    float scaleOutAmount = 0.6f;
    bool isPlayerContactable = true;
    bool isBumped = false;
    bool isBroken = false;

    void AddDamage(Vector2 relativeVelocity) override;
    void Break();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactStay(const Contact2D& contact) override;
    Ref<MotionManager> Motions();
    void Jolt(Vector2 relativeVelocity, float share);
    void ShowDamageStage();
    void Smash();
    void ScatterPiece(const Ref<Body2D>& piece, const Ref<SceneObject>& parent);

    Vector3 contentOriginPosition;
    bool isSettling = false;
    bool isSmashDue = false;

    LUM_TYPE(ObjectDamage)
};

/// "BANG!" or "SMASH!" where a prop broke, upright whatever the prop's tilt.
class DamageImpact : public Behaviour, public IPauseable {
public:
    static const std::vector<std::string>& LabelValues();

    Ref<Text> labelTextField;
    Ref<Animator> currentAnimtor;

    void Pause() override;
    void Resume() override;
    void OnAnimEventPlayCompleted();

private:
    void OnCreate() override;
    void OnLateFrame() override;

    LUM_TYPE(DamageImpact)
};

/// A belt that keeps pushing obstacles onto the track, stopped while the systems are down.
/// Sends new things onto the track now and then, at its spawn point, each with a push; what it
/// sent goes again at every reset.
class TrackSpawner : public RestoredAfterPause, public ISceneResettable {
public:
    float minWaitTime = 1;
    float maxWaitTime = 2;
    /// Seconds to the next one.
    float waitTime = 0;
    float forceMin = 0;
    float forceMax = 0;
    int spawnCount = 0;
    int spawnMax = 0;
    bool isLimited = false;
    Ref<SceneObject> spawnTransform;
    std::vector<Ref<SceneObject>> spawnedObjects;

    void InitialiseReset() override {}
    void ResetToStart() override;

protected:
    void OnCreate() override;
    /// Whether a limited spawner has sent all it may.
    bool IsSpent() const { return isLimited && spawnCount >= spawnMax; }
    /// Counts the wait down; true when it ran out, with the next wait drawn.
    bool IsDue();
    /// Sends one from `from`, pushed along the spawn point's right (`side` 1) or left (-1).
    void Spawn(const Ref<Template>& from, float side);

private:
    bool hasAwoken = false;

    LUM_TYPE(TrackSpawner)
};

/// A belt that keeps pushing obstacles onto the track; it stops while the systems are offline.
class ObjectSpawner : public TrackSpawner, public ISceneSystemShutdownable {
public:
    Ref<Template> SpawnTemplate;
    bool isActivated = true;
    /// Units a frame.
    float trackSpeed = 0.1f;
    float trackRepeatWidth = 2;
    Ref<SceneObject> trackTransform;

    void ShutdownActionStart() override { isActivated = false; }
    void ShutdownActionEnd() override { isActivated = true; }

private:
    void OnFrame() override;

    LUM_TYPE(ObjectSpawner)
};

/// Clears away the obstacles that stay in it, a while after they came.
class ObjectDestroyArea : public Behaviour, public TriggerListener2D {
private:
    void OnOverlapStay(Ref<Collider2D> other) override;

    LUM_TYPE(ObjectDestroyArea)
};

/// A drop or a pit: the bike that falls in crashes.
class DeathAreaTrigger : public Behaviour, public TriggerListener2D {
private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(DeathAreaTrigger)
};

/// A cog that turns with a moving part of the track.
class RotatingGroundCog : public RestoredAfterPause {
public:
    Ref<SceneObject> refTransform;
    float spinAmount = 0.2f;
    float spinFactor = 1;

private:
    void OnCreate() override;
    void OnFrame() override;

    Quaternion lastRotation;

    LUM_TYPE(RotatingGroundCog)
};

}
