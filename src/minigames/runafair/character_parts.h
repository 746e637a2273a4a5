#pragma once

#include "engine/physics3d/collider.h"
#include "minigames/framework/pauseable.h"
#include "minigames/runafair/runafair_brand.h"

namespace Engine {
class Animator;
class Body3D;
class NavCut;
}

// What the player's and the customers' bodies share.
namespace RunAFair {

class Book;

/// What every body in the shop does with its cut of the walkable ground and its steering entity.
namespace CharacterBody {
/// A forced update applies the cut before the next path request of this frame.
void SetNavCutEnabled(const Ref<NavCut>& cut, bool value, bool forceUpdates);
void ForceNavUpdates(const Ref<NavCut>& cut);
/// Copies the body's place, speed and facing to the entity that the others steer around.
void UpdateSteeringEntity(Dudu::Steering::SteeringEntity& entity, const Ref<Body3D>& body);
/// Puts the object and its rigid body, if any, at once where they are to be.
void Place(SceneObject& object, const Ref<Body3D>& body, Vector3 position, Quaternion rotation);
/// Every renderer beneath the object, hidden ones too.
void SetRenderersEnabled(SceneObject& object, bool value);
/// The body's own collider passes through those given, or stops at them again.
void IgnoreCollisions(const Ref<Collider>& own, const std::vector<Ref<Collider>>& colliders,
                      bool value);
}

/// What a character's body says of itself to what would knock it over.
class ISceneCharacter {
public:
    virtual bool IsAttackable() const = 0;

protected:
    ~ISceneCharacter() = default;
};

/// Passes the events of a body's clips on to the components of the body's root, under the same
/// names; an event that nothing there handles is dropped.
class CharacterAnimatorEventDispatcher : public Behaviour {
public:
    Ref<SceneObject> target;

    void OnAnimEventFallLandedCompleted() { Relay("OnAnimEventFallLandedCompleted"); }
    void OnAnimEventGetUpCompleted() { Relay("OnAnimEventGetUpCompleted"); }
    void OnAnimEventHighFiveInteractionStarted() { Relay("OnAnimEventHighFiveInteractionStarted"); }
    void OnAnimEventHighFiveInteractionEnded() { Relay("OnAnimEventHighFiveInteractionEnded"); }
    void OnAnimEventHighFivePlayCompleted() { Relay("OnAnimEventHighFivePlayCompleted"); }
    void OnAnimEventFrustratedPlayCompleted() { Relay("OnAnimEventFrustratedPlayCompleted"); }
    void OnAnimEventAngryPlayCompleted() { Relay("OnAnimEventAngryPlayCompleted"); }
    /// Which foot.
    void OnAnimEventFootStep(int side) { Relay("OnAnimEventFootStep", side); }
    void OnAnimEventMovementEnded() { Relay("OnAnimEventMovementEnded"); }
    void OnAnimEventHandMovedForward() { Relay("OnAnimEventHandMovedForward"); }
    /// How hard the body met the ground.
    void OnAnimEventLandedGround(float amount) { Relay("OnAnimEventLandedGround", amount); }

private:
    void Relay(std::string_view event, const Argument& argument = {});

    LUM_TYPE(CharacterAnimatorEventDispatcher)
};

/// The pile of books that a character carries before it, a slot a book, bottom first. It follows
/// the character's carry point.
class CharacterPropBookStack : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Collider> currentCollider;
    std::vector<Ref<Book>> books;
    std::vector<Ref<SceneObject>> slots;
    std::unordered_map<Ref<Book>, Ref<SceneObject>> bookSlots;
    Ref<SceneObject> followTransform;
    /// Between two slots.
    float itemHeight = 0.2f;
    Ref<Animator> currentAnimator;
    Ref<SceneObject> contentTransform;

    /// A slot on top for the book, which the caller flies there.
    Ref<SceneObject> CreateSlot(Ref<Book> book);
    /// Takes the book's slot away and the book off the stack; the gap stays until
    /// `InvalidateSlots`.
    void RemoveSlot(Ref<Book> book);
    /// Closes the gaps.
    void InvalidateSlots();
    /// Where the next book goes, in the world.
    Vector3 NextPosition() const;
    int SlotCount() const { return int(slots.size()); }
    Ref<SceneObject> LastSlotTransform() const { return slots.empty() ? nullptr : slots.back(); }
    void SetColliderEnabled(bool value);
    void PlayBounce();
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<SceneObject> Content() const { return contentTransform ? contentTransform : GetObject(); }

    bool m_IsPaused = false;

    LUM_TYPE(CharacterPropBookStack)
};

/// Tells a customer's brain of every bump into another character, and how hard the bumps have
/// been since it last cleared them.
class CharacterCollisionHandlerBehaviour : public Behaviour, public ContactListener {
public:
    Event<const ContactType&> onCollision;
    /// The sum of the bumps' speeds.
    float appliedForce = 0;

    void ClearAppliedForces() { appliedForce = 0; }

private:
    void OnContactBegin(const ContactType& contact) override;

    LUM_TYPE(CharacterCollisionHandlerBehaviour)
};

/// Looks five times a second for other characters about a customer, and counts how long they
/// have stayed near.
class NearbyCharacterHandlerBehaviour : public Behaviour, public Dudu::IPauseable {
public:
    LayerMask layerMask = LayerMask::All;
    float radius = 1;
    /// How long others have been near without a break, in seconds.
    float nearPassedTime = 0;
    float updateWaitTime = 0.2f;
    float updatePassedTime = 0;
    bool hasContacts = false;
    /// Draws the watch, in a developer's run whose game manager shows the watchers: a circle of
    /// `radius`, red while others are near and green otherwise, and a red mark on each of them.
    bool isDrawDebugEnabled = true;
    std::vector<Ref<Collider>> colliders;

    void Pause() override { m_IsPaused = true; }
    void Resume() override { m_IsPaused = false; }

private:
    void OnFrame() override;

    void Search();
    void DrawDebugView() const;

    bool m_IsPaused = false;

    LUM_TYPE(NearbyCharacterHandlerBehaviour)
};

/// Points of interest for a character to look at.
class CharacterLookAtLocation : public Behaviour {
public:
    std::vector<Ref<SceneObject>> lookAtTransforms;

    LUM_TYPE(CharacterLookAtLocation)
};

}
