#pragma once

#include "engine/physics3d/collider.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/steering/steering_behaviour.h"
#include "minigames/runafair/book.h"
#include "minigames/runafair/character_parts.h"

namespace Engine {
class Animator;
class Body3D;
class CapsuleCollider;
class NavCut;
}

namespace Dudu {
class LightningLine;
}

namespace Dudu::Paths {
class BezierSpline;
}

namespace RunAFair {

class ShopCharacter;

enum class FallAction { IN_AIR = 0, FALLING = 1, LANDED = 2, GETTING_UP = 3 };

/// The arc along which a knocked body flies: one curve from where it stands to where it lands,
/// lifted by the two tangents, flown in 0.3 s unless it is very short or very long.
struct FallFlight {
    static constexpr float FlightTime = 0.3f;
    static constexpr float SlowestFlight = 5;
    static constexpr float FastestFlight = 30;
    static constexpr float LandingPush = 0.2f;

    Vector3 movementDirection;
    float movementDistance = 0;
    float distance = 0;
    float totalDistance = 0;
    float moveSpeed = 0.8f;
    float moveFactor = 1;
    Ref<Dudu::Paths::BezierSpline> pathSpline;
    Ref<SceneObject> pathObject;

    /// Lays the curve under the shop's root; the flight's speed follows from its length.
    void Build(const ShopCharacter& body, Vector3 target, Vector3 startTangent, Vector3 endTangent);
    /// Moves the body on along the curve by this frame's flight.
    void Fly(SceneObject& body, float deltaTime);
    bool IsOver() const { return distance >= totalDistance; }
    void Remove();
};

/// A short push, with no braking while it lasts.
class MovementForceBehaviour : public Dudu::FlaggedWhilePaused {
public:
    Vector3 direction;
    float forceAmount = 0;
    float passedTime = 0;
    float duration = 0.2f;
    Ref<ShopCharacter> character;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    LUM_TYPE(MovementForceBehaviour)
};

/// How a body shows what it feels, one at a time beside its state. A locked one stays until it
/// ends by itself.
class CharacterEmotionBehaviour : public Behaviour {
public:
    bool isLocked = false;
    Ref<ShopCharacter> character;

    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

    LUM_TYPE(CharacterEmotionBehaviour)
};

/// The steps that keep a body of the shop on its floor, upright and within its speeds: the
/// player's, the customers' and the vacuum robot's. Each takes the body's object and its rigid
/// body, which may be missing.
namespace FloorBody {
/// Back onto the floor, where it has risen off it or sunk below it.
void SnapToFloor(SceneObject& object, const Ref<Body3D>& body);
/// Upright again about its heading, where it has tipped.
void SnapUpright(SceneObject& object, const Ref<Body3D>& body);
/// Its turning dies away by `share`.
void DecayTurn(const Ref<Body3D>& body, float share);
/// Faster than `maxSpeed`, with the allowance, it is held to `maxSpeed`; slower than `minSpeed`,
/// with the allowance, it stops.
void LimitSpeed(const Ref<Body3D>& body, float minSpeed, float maxSpeed, float offset,
                float factor);
}

/// What the player's and the customers' bodies share: an upright capsule on the shop floor that
/// turns by torque towards a heading and is damped, two animators, a stack of carried books and
/// the props in its hands, a cut of the walkable ground and an entity the others steer around.
/// Headings are degrees about the vertical, 0 along +z and 90 along +x.
class ShopCharacter : public Behaviour, public Dudu::IPauseable, public ISceneCharacter {
public:
    static constexpr int UpperBodyLayer = 1;
    static constexpr float CarryBlendTime = 0.3f;

    Ref<Template> HighFiveHandEnergyTemplate;
    Ref<Template> HighFiveHandPowerLineTemplate;
    Ref<Template> KnockedEffectTemplate;
    Ref<Animator> baseAnimator;
    Ref<Animator> poseAnimator;
    /// Torque for each degree of heading error.
    float turnSpeed = 0.4f;
    float moveSpeed = 40;
    float turnDecay = 8;
    float speedDecay = 4;
    float stopSpeed = 0.3f;
    float minSpeed = 0.2f;
    float maxSpeed = 5;
    /// Within this heading error the body is set straight instead of turned, in degrees.
    float turnLimit = 12;
    float targetAngle = 0;
    float moveWithinAngle = 60;
    float decayVelocityFactor = 1;
    float speedLimitOffset = 0;
    float speedLimitFactor = 1;
    float maxAngularVelocity = 10;
    bool isMoving = false;
    std::array<float, 2> animatorLayerWeights{0, 0};
    bool isAnimatorPaused = false;
    float fallOverLimit = 1;
    LayerMask collisionLayerMask = LayerMask::All;
    Ref<NavCut> navMeshCut;
    Ref<Body3D> currentRigidBody;
    Dudu::Steering::EntityPtr steeringEntity = std::make_shared<Dudu::Steering::SteeringEntity>();
    Ref<CapsuleCollider> currentCollider;
    Ref<SceneObject> bookStackTargetTransform;
    Ref<SceneObject> highFiveHandTargetTransform;
    float footStepVolume = 0.5f;
    float fallVolume = 1;
    Ref<Dudu::AudioPlayer> audioPlayer;
    std::vector<Ref<Book>> books;
    Ref<CharacterPropBookStack> bookStack;
    std::vector<Ref<SceneObject>> handPropObjects;
    float lastFootStepPassedTime = 1;
    Ref<CharacterEmotionBehaviour> emotionBehaviour;

    static float HeadingOf(Vector3 direction);
    static Vector3 DirectionOf(float heading);

    // Placement and facing.
    void SetPosition(Vector3 position, Quaternion rotation);
    void SetAngle(float value);
    float FaceTowardsPosition(Vector3 targetPosition, float turnAmount);
    /// Turns towards the direction and returns the heading error; within `turnLimit` at once.
    float FaceTowardsDirection(Vector3 direction, float turnAmount);
    float FacingAngleBetween(Vector3 direction) const;
    Vector3 Position() const { return GetObject()->GetPosition(); }
    float FacingAngle() const;
    Vector3 FacingDirection() const { return GetObject()->GetForward(); }
    Vector3 MovementDirection() const;
    float MovementVelocitySpeed() const;
    float ColliderRadius() const;
    std::vector<Ref<Collider>> AllColliders() const;

    // Driving and damping, a physics step at a time.
    void AddMovementForce(Vector3 direction, float forceAmount);
    void DecayVelocity(float factor);
    void DecayAngularVelocity(float factor);
    virtual void ClampVelocity() = 0;
    void AddForce(Vector3 force, ForceMode forceMode);
    void SetBodyAsKinematic(bool value);
    /// Keeps the body on the floor and upright.
    void ApplyPositionSnapping();
    void ApplyAngleSnapping();
    void ApplyAnimatorValues();

    // What it feels.
    template <std::derived_from<CharacterEmotionBehaviour> T>
    Ref<T> SetEmotionBehaviour(const std::function<void(T&)>& onBeforeStartup = {}) {
        RemoveEmotionBehaviour();
        const Ref<T> behaviour = GetObject()->AddComponent<T>();
        behaviour->character = this;
        emotionBehaviour = behaviour;
        if (onBeforeStartup)
            onBeforeStartup(*behaviour);
        behaviour->Startup();
        return behaviour;
    }
    /// Unless it is locked.
    void RemoveEmotionBehaviour();
    /// Forgets the emotion without shutting it down, when it is `value`.
    void ClearEmotionBehahviour(const Ref<CharacterEmotionBehaviour>& value);

    // Animation.
    void SetAnimatorTrigger(const std::string& name);
    void SetBaseAniamatorTrigger(const std::string& name);
    void PlayBounce() { SetBaseAniamatorTrigger("Bounce"); }
    void SetPoseAnimatorTrigger(const std::string& name);
    void SetPoseAnimatorFloat(std::string_view name, float value);
    void SetPoseAnimatorBool(std::string_view name, bool value);
    void SetPoseAnimatorInteger(std::string_view name, int value);
    virtual void ResetPoseAnimatorTriggers() = 0;
    void SetPoseAnimatorLayerWeight(int index, float value);
    void BlendPoseAnimatorLayerWeight(int layer, float target, float duration);
    void StopBlendingAnimatorLayerWeights(int layer);
    void PauseAnimator(bool value);

    // Carried books.
    void AddBook(Ref<Book> book);
    void RemoveBook(Ref<Book> book);
    /// Off to the body's right, spinning, free on the shop floor.
    void ThrowBook(Ref<Book> book, float forceAmount, bool invalidate);
    void ThrowBooks();
    void ThrowLastBook();
    bool HasBooks() const { return !books.empty(); }
    int BookCount() const { return int(books.size()); }
    void SetInHandObjectsVisible(bool value);

    // Physics and the walkable ground.
    virtual void SetIgnoreCollision(bool value, const std::vector<Ref<Collider>>& colliders);
    /// The hits of a capsule of the body's height swept from `position`, that `onValidate` keeps.
    bool CastCollider(Vector3 position, Vector3 direction, float distance, float radius,
                      LayerMask layerMask, const std::function<bool(const RayHit&)>& onValidate,
                      std::vector<RayHit>& rayHits) const;
    bool CastCollider(Vector3 startPosition, Vector3 endPosition, float radius, LayerMask layerMask,
                      const std::function<bool(const RayHit&)>& onValidate,
                      std::vector<RayHit>& rayHits) const;
    /// A forced update applies the cut before the next path request of this frame.
    void SetNavMeshCutEnabled(bool value, bool forceUpdates);
    void ForceNavMeshUpdates();
    void UpdateSteeringEntity();

    // A fall's steps, the same for everybody who is knocked over.
    static constexpr float FallDistance = 1.5f;
    static constexpr float ShortestFall = 0.5f;
    static constexpr float LongestFall = 1;
    /// Kept clear of what the fall would hit, beyond the body's radius.
    static constexpr float FallClearance = 0.3f;
    /// What is smaller than this, in cubic metres, does not stop a fall.
    static constexpr float SmallestObstacle = 0.05f;
    /// How far a knocked body falls from `from` along `direction`, which turns to face off a
    /// wall close by.
    float FindFallDistance(Vector3 from, Vector3& direction) const;
    void StartFall(FallFlight& flight, Vector3 target, Vector3 startTangent, Vector3 endTangent);
    void LandFall(const FallFlight& flight);
    /// The arms go back to the carrying pose when `carries`.
    void StartGettingUp(bool carries);

    // A high five's spark between the hands.
    Ref<SceneObject> HighFiveHand() const;
    /// The energy in the own hand and a line of the given width from it to the partner's hand.
    Ref<Dudu::LightningLine> StartHighFiveLine(const ShopCharacter& partner, float width);
    static void FollowHighFivePartner(const Ref<Dudu::LightningLine>& line,
                                      const ShopCharacter& partner);

    void OnAnimEventLandedGround(float amount);
    void PlayAudio(const char* name, float volume, float pitch);
    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    bool m_IsPaused = false;

    LUM_TYPE(ShopCharacter)
};

}
