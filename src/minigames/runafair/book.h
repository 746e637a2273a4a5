#pragma once

#include "engine/physics/physics_body.h"
#include "engine/physics3d/collider.h"
#include "minigames/framework/pauseable.h"
#include "minigames/runafair/runafair_brand.h"

namespace Engine {
class Body3D;
}

namespace Dudu {
class AudioPlayer;
}

namespace Dudu::Paths {
class BezierSpline;
}

namespace RunAFair {

class BookLocationMarker;
class BookMoveToTarget;
class ItemSelectionHighlight;

/// What the player's controller can choose to use next; it pulses while chosen.
class ISceneInteractable {
public:
    virtual void Selected() = 0;
    virtual void Unselected() = 0;

protected:
    ~ISceneInteractable() = default;
};

/// A book of one brand: ordered at a counter, carried in a stack, put on a stand or the desk,
/// taken by a customer, or lying on the floor until the robot eats it. Whoever makes one claims it
/// (`isUsed`) and lets it go when it is ready.
class Book : public Behaviour,
             public ISceneInteractable,
             public Dudu::IPauseable,
             public ContactListener {
public:
    static constexpr float Drag = 0.7f;
    static constexpr float AngularDrag = 3;
    static constexpr float Mass = 5;
    /// How long a book lies outside a stack before a hidden one is marked.
    static constexpr float MarkerDelay = 2;

    Ref<Template> LocationMarkerTemplate;
    BookType bookType = BookType::VORNASH;
    Ref<Body3D> currentRigidBody;
    Ref<Collider> currentCollider;
    Ref<ItemSelectionHighlight> selectionHighlight;
    Ref<Dudu::AudioPlayer> audioPlayer;
    /// Outside a stack since it was made or last put in or taken out of one, in seconds.
    float droppedTime = 0;
    bool isInteractable = true;
    bool isVisible = true;
    /// Claimed by something under way: a flight, its making, its taking.
    bool isUsed = true;
    bool isMoving = false;
    /// In a character's stack.
    bool isCollected = false;
    /// False once it is being destroyed.
    bool isActive = true;
    /// The floors that it touches now.
    std::vector<Ref<SceneObject>> collidedFloorObjects;
    /// What can hide it from the camera.
    LayerMask visibleHitLayerMask = LayerMask::All;
    Ref<BookLocationMarker> locationMarker;

    Vector3 Position() const { return GetObject()->GetPosition(); }
    bool HasRigidBody() const { return bool(currentRigidBody); }
    bool HasLocationMarker() const { return bool(locationMarker); }
    bool IsAvailable() const { return isActive && !isUsed && isInteractable; }
    bool IsPickupable() const { return IsAvailable() && !isCollected; }
    bool IsOnFloor() const { return !collidedFloorObjects.empty(); }

    void SetPickedUp();
    void SetDropped();
    void SetParent(Ref<SceneObject> parent);
    void RemoveFromParent();
    void RemoveFromScene();
    void SetCollidersEnabled(bool value);
    void SetCollisionColliderEnabled(bool value);
    void SetIgnoreCollision(bool value, const std::vector<Ref<Collider>>& colliders);
    void SetBodyAsKinematic(bool value);
    void SetRenderersEnabled(bool value);
    Ref<Body3D> AddRigidBody();
    void RemoveRigidBody();
    void AddForce(Vector3 velocityForce, Vector3 torqueForce, ForceMode forceMode);
    /// Take away this share of the speed each second.
    void DecayVelocity(float forceAmount);
    void DecayAngularVelocity(float forceAmount);
    /// Flies to a pose relative to `target`: a position in its space, a turn in degrees on top of
    /// its rotation, and a local scale. A flight under way stops without its callbacks.
    Ref<BookMoveToTarget> MoveTo(Ref<SceneObject> target, Vector3 targetPosition,
                                 Vector3 targetAngle, Vector3 targetScale, float startDelay,
                                 float moveFactor, Action<> onStart, Action<> onComplete);
    void StopMovement();
    void DisableInteractionFor(float waitTime);
    void RemoveInteractionWaitEnabler();
    void ShowLocationMarker();
    void RemoveLocationMarker();

    void Selected() override;
    void Unselected() override;
    void Pause() override { m_IsPaused = true; }
    void Resume() override { m_IsPaused = false; }

    void PlayAudioMoved();
    void PlayAudioPlacedOnShelf();
    void PlayAudioPlacedOnDesk();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnContactBegin(const ContactType& contact) override;
    void OnContactEnd(const ContactType& contact) override;

    bool IsHidden() const;
    void PlayAudio(const char* name, float quietest, float loudest);

    bool m_IsPaused = false;

    LUM_TYPE(Book)
};

/// Carries a book along an arc to its target, which may move on the way. It rises from the start
/// and comes in from the target's front; most flights take 0.3 s.
class BookMoveToTarget : public Behaviour, public Dudu::IPauseable {
public:
    static constexpr float LeastSpeed = 5;
    static constexpr float MostSpeed = 30;
    static constexpr float UsualFlightTime = 0.3f;

    Action<> onStart;
    Action<> onComplete;
    Ref<Book> book;
    float startDelay = 0;
    float passedTime = 0;
    Ref<SceneObject> target;
    /// In the target's space.
    Vector3 targetPosition;
    /// On top of the target's rotation.
    Quaternion targetRotation;
    Vector3 targetScale = Vector3::One;
    float distance = 0;
    float totalDistance = 0;
    float moveSpeed = 0.8f;
    float moveFactor = 1;
    bool isStarted = false;
    bool isCompleted = false;
    Ref<Dudu::Paths::BezierSpline> pathSpline;
    Ref<SceneObject> pathObject;
    Vector3 startPoint;
    Quaternion startRotation;
    Vector3 startScale;

    void Startup();
    /// Ends the flight where it is, without its callbacks.
    void Shutdown();
    void Pause() override { m_IsPaused = true; }
    void Resume() override { m_IsPaused = false; }

private:
    void OnFrame() override;
    void OnDestroy() override;

    void Begin();
    void Fly(float seconds);

    bool m_IsPaused = false;

    LUM_TYPE(BookMoveToTarget)
};

struct BookTemplateItem {
    BookType bookType = BookType::VORNASH;
    Ref<Template> Template;

    LUM_RECORD(BookTemplateItem)
};

/// Floats over a book that something hides from the camera, with its brand's picture, facing the
/// camera.
class BookLocationMarker : public Behaviour, public Dudu::IPauseable {
public:
    std::vector<BookTemplateItem> BookTemplates;
    Ref<Book> target;
    Vector3 targetPositionOffset{0, 1, 0};
    Vector3 anglesOffset;
    Ref<SceneObject> bookContainerTransform;

    void RemoveFromScene() { Destroy(GetObject()); }
    void Pause() override { m_IsPaused = true; }
    void Resume() override { m_IsPaused = false; }

private:
    void OnStart() override;
    void OnLateFrame() override;

    bool m_IsPaused = false;

    LUM_TYPE(BookLocationMarker)
};

/// Lets a book be taken again after a while.
class BookInteractionEnabler : public Dudu::FlaggedWhilePaused {
public:
    float passedTime = 0;
    float waitTime = 0.5f;
    Ref<Book> book;

private:
    void OnFrame() override;

    LUM_TYPE(BookInteractionEnabler)
};

}
