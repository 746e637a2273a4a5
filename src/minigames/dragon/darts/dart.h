#pragma once

#include "engine/engine.h"
#include "engine/physics2d/collider2d.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"

namespace Engine {
class Body2D;
class Particles;
class SpriteRenderer;
}

namespace VenomTargets {

using namespace Lumtree;

class BlowDartArrow;

/// What a dart does: loaded, flying, stuck, or falling loose.
class ArrowState : public Behaviour, public Dudu::IPauseable {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    Ref<BlowDartArrow> arrow;

    LUM_TYPE(ArrowState)
};

/// Flies under drag and gravity, one fixed step a frame, and sticks in the first thing in its way
/// that stops darts, or goes at the play area's border.
class ArrowMovingState : public ArrowState {
public:
    float lookAheadDistance = 0.1f;

    void Startup() override;

private:
    void OnFrame() override;
    /// The hit that stops the dart, if any; otherwise whether it crossed the border.
    void Strike(const RayHit2D& hit, Vector2 direction);

    LUM_TYPE(ArrowMovingState)
};

/// Stuck where it struck.
class ArrowLandedState : public ArrowState, public TriggerListener2D {
public:
    void Startup() override;

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(ArrowLandedState)
};

/// Knocked or dropped: a body of its own, falling and turning.
class ArrowPhysicsState : public ArrowState {
public:
    Vector2 velocity;
    float angularVelocity = 0;

    void Startup() override;
    void Pause() override;
    void Resume() override;

    LUM_TYPE(ArrowPhysicsState)
};

/// The wobble of a dart that has just stuck, fading over `shakeTime`.
class DartImpactShake : public Behaviour, public Dudu::IPauseable {
public:
    /// Degrees.
    float rotateAmount = 10;
    float shakePosition = 0;
    /// Radians per second.
    float shakeSpeed = 15;
    float shakeTime = 3;
    float passedTime = 0;
    Vector3 startAngles;
    Vector3 startPosition;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(DartImpactShake)
};

/// On a loose dart: it breaks on the first thing it touches, or lies still after `aliveTime`.
class ArrowDestroyContactListener : public Behaviour, public TriggerListener2D {
public:
    Ref<BlowDartArrow> arrow;
    float aliveTime = 6;
    float passedTime = 0;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void Break();

    LUM_TYPE(ArrowDestroyContactListener)
};

/// A sleeping dart, from the gun to where it sticks, falls or breaks. What it strikes is known by
/// the names of the scene's objects.
class BlowDartArrow : public Behaviour, public Dudu::IPauseable {
public:
    enum class HitSurfaceType { NONE = 0, GROUND = 1, WOOD = 2, OTHER = 3 };
    enum class StatusType { NORMAL = 0, SPECIAL = 1 };
    enum class HitTargetResultType { NONE = 0, INACTIVE = 1, NORMAL = 2, BULLS_EYE = 3 };

    /// Once, when the flying dart strikes something or leaves the play area.
    Action<> onHitCollideable;
    Ref<Template> DestroyedArrowTemplate;
    Ref<Template> ImpactTemplate;
    Ref<Template> GroundImpactTemplate;
    Ref<Template> NormalTrailTemplate;
    Ref<Template> FireTrailTemplate;
    Ref<Template> FireImpactTemplate;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<BoxCollider2D> boxCollider;
    Ref<Body2D> body;
    Ref<SceneObject> currentTrail;
    Ref<SceneObject> hitObject;
    std::vector<Ref<Collider2D>> ignoreColliders;
    /// World units per second.
    Vector2 velocity;
    HitTargetResultType hitTargetResultType = HitTargetResultType::NONE;
    StatusType statusType = StatusType::NORMAL;
    HitSurfaceType hitSurfaceType = HitSurfaceType::NONE;
    bool isDestroyed = false;

    template <std::derived_from<ArrowState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }

    void SetRenderingLayer(std::string_view name);
    /// Keeps its place in the world.
    void SetParent(Ref<SceneObject> parent);
    /// A wobble as strong as the dart's speed: a tenth of it in degrees, 20 at most.
    void AddImpactShake();
    void RemoveImpactShake();
    void SetNormalTrail();
    void SetSpecialTrail();
    void RemoveCurrentTrail();
    /// A fire dart, once.
    void SetStatusSpecial();
    void EvaluateHitSurface();

    bool HasHitTarget() const { return hitTargetResultType != HitTargetResultType::NONE; }
    bool HasHitTargetBullsEye() const {
        return hitTargetResultType == HitTargetResultType::BULLS_EYE;
    }
    bool IsSpecial() const { return statusType == StatusType::SPECIAL; }
    bool IsLanded() const { return m_State.Is<ArrowLandedState>(); }
    /// Whether the dart has been fired and not yet landed.
    bool IsMoving() const { return m_State.Is<ArrowMovingState>(); }

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

    /// Whether `name` holds a word of the scene's naming, case-sensitively.
    static bool Names(std::string_view name, std::string_view word) {
        return name.find(word) != std::string_view::npos;
    }

private:
    void SetTrail(Ref<Template> trail);

    Dudu::StateSlot<ArrowState> m_State;

    LUM_TYPE(BlowDartArrow)
};

/// The ring that turns a dart flying through it into a fire dart.
class SpecialPickup : public Behaviour, public TriggerListener2D {
private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(SpecialPickup)
};

/// A falling rock, which bursts on the ground and takes a dart stuck in it along.
class VenomTargetsRock : public Behaviour, public ContactListener2D {
public:
    Ref<Particles> explosion;
    float minLifetime = 1.5f;
    float maxLifetime = 2.5f;
    float lifeTime = 0;
    float elapsedtime = 0;
    Ref<SpriteRenderer> sprite;
    Ref<BoxCollider2D> boxCollider;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnContactBegin(const Contact2D& contact) override;

    LUM_TYPE(VenomTargetsRock)
};

/// Drops bursts of rocks every `spawnRate` seconds.
class VenomTargetsRockFall : public Behaviour {
public:
    Ref<Template> rockTemplate;
    float spawnRate = 1.5f;
    int minRocks = 3;
    int maxRocks = 6;
    float maxRotationOffset = 45;
    float maxPositionOffset = 3;
    /// Lowest and highest, seconds.
    Vector2 rockLifetime{1.5f, 2.5f};
    float spawnCooldown = 0;

    /// How many rocks a burst drops for `u` in [0, 1]: the end counts are half as likely.
    int BurstSize(float u) const;

private:
    void OnFrame() override;

    LUM_TYPE(VenomTargetsRockFall)
};

}
