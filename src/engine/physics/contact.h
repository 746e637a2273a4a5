#pragma once

#include "engine/object/ref.h"

#include <vector>

namespace Engine {

template <class Vector>
struct ContactPointOf {
    Vector point;
    /// Away from the other collider.
    Vector normal;
};

/// Two solid colliders that touch, as one of them sees it.
template <class ColliderType, class Vector>
struct ContactOf {
    Ref<ColliderType> other;
    Ref<ColliderType> own;
    /// The other's velocity less the own, where they touch, from before they bounced.
    Vector relativeVelocity;
    /// At least one, except when the contact ends.
    std::vector<ContactPointOf<Vector>> points;
};

// Listeners hear about the colliders of their own object and those joined to its body, once for
// each pair of colliders, after the physics step. Disabled ones hear too. They may create, destroy
// and re-parent freely.

template <class ColliderType, class Vector>
class ContactListenerOf {
public:
    using ContactType = ContactOf<ColliderType, Vector>;

    virtual void OnContactBegin(const ContactType& contact) {}
    /// In every step after the first.
    virtual void OnContactStay(const ContactType& contact) {}
    virtual void OnContactEnd(const ContactType& contact) {}

protected:
    ~ContactListenerOf() = default;
};

/// Hears of overlaps in which either collider is a trigger.
template <class ColliderType>
class TriggerListenerOf {
public:
    virtual void OnOverlapBegin(Ref<ColliderType> other) {}
    /// In every step, the first included.
    virtual void OnOverlapStay(Ref<ColliderType> other) {}
    virtual void OnOverlapEnd(Ref<ColliderType> other) {}

protected:
    ~TriggerListenerOf() = default;
};

/// What a ray or a moving shape met.
template <class ColliderType, class Vector>
struct HitOf {
    Ref<ColliderType> collider;
    Vector point;
    Vector normal;
    float distance = 0;
};

}
